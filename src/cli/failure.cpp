/*
 * Turns thrown failures into messages and exit codes. Commands run inside guarded, which catches a
 * Failure, tells its message on err after the program's name, and returns its code. fileStep wraps
 * a file step so that its IoError becomes a Failure with ExitFiles and reaches guarded the same
 * way. Exceptions of any other type pass through both uncaught.
 */
#include "cli/failure.h"

#include "core/shared/io_error.h"

#include <QTextStream>

void tell(QTextStream &err, const QString &message)
{
    // Qt::endl also flushes, so each line reaches err at once.
    err << Program << ": " << message << Qt::endl;
}

int failed(QTextStream &err, const Failure &failure)
{
    tell(err, failure.message);
    return failure.code;
}

// Only a Failure is caught here. Any other exception leaves guarded unchanged.
int guarded(QTextStream &err, const std::function<int()> &command)
{
    try {
        return command();
    } catch (const Failure &failure) {
        return failed(err, failure);
    }
}

int usageError(QTextStream &err, const QString &message)
{
    return failed(err, usageFailure(message));
}

Failure usageFailure(const QString &message)
{
    // Adds a pointer to the help to the message and gives ExitUsage.
    return {ExitUsage, message + ". Pomoc: " + Program + " --help"};
}

void fileStep(const QString &what, const std::function<void()> &step)
{
    try {
        step();
    } catch (const IoError &error) {
        throw Failure{ExitFiles, what + ": " + error.message()};
    }
}
