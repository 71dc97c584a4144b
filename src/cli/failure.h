#pragma once

#include <QDir>
#include <QString>

#include <functional>

class QTextStream;

// The exit codes of tabulo-plan.
enum PlanExitCode {
    ExitDone = 0,        // done, and every plan was read
    ExitRoomClashes = 1, // sale or kolizje found clashes, every plan read
    ExitUsage = 2,       // a wrong command line
    ExitFiles = 3,       // a plan that cannot be read, or a folder or file that cannot be read or written
};

// The name every line on standard error begins with.
inline const QString Program = QStringLiteral("tabulo-plan");

// What ends a command, with its exit code and the line that tells why.
struct Failure {
    int code;
    QString message;
};

// Tells one line on `err`, after the program's name.
void tell(QTextStream &err, const QString &message);

// Tells the failure and gives its code.
int failed(QTextStream &err, const Failure &failure);

// Runs the command; a Failure it throws is told and its code returned.
int guarded(QTextStream &err, const std::function<int()> &command);

// A wrong command line, told with where the help is.
int usageError(QTextStream &err, const QString &message);
// The same as a Failure, for a command line found wrong inside a command.
Failure usageFailure(const QString &message);

// Runs a step on files; its IoError ends the command, told as `what` failing.
void fileStep(const QString &what, const std::function<void()> &step);

// A path as the messages show it, in the system's own form.
inline QString shownPath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}
