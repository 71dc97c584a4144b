#include "cli/command_output.h"

#include "cli/failure.h"
#include "core/shared/output_file.h"

#include <QTextStream>

namespace {

// What fails, as the messages name it.
QString notWritten(const QString &path)
{
    return path == StandardOutput ? QStringLiteral("nie można zapisać na standardowe wyjście")
                                  : "nie można zapisać " + shownPath(path);
}

void requireDevice(const QString &path, QTextStream &out)
{
    if (path == StandardOutput && !out.device())
        throw Failure{ExitFiles, notWritten(path)};
}

} // namespace

void checkOutput(const QString &path, QTextStream &out)
{
    requireDevice(path, out);
    if (path == StandardOutput)
        return;
    const outputfile::Target target = outputfile::examine(path);
    if (target.place == outputfile::Place::Refused)
        throw Failure{ExitFiles, notWritten(path) + ": " + target.refusal};
}

void writeOutput(const QString &path, const QByteArray &bytes, QTextStream &out)
{
    requireDevice(path, out);
    fileStep(notWritten(path), [&] {
        if (path != StandardOutput) {
            outputfile::write(path, bytes);
            return;
        }
        out.flush();
        outputfile::writeTo(*out.device(), bytes);
    });
}
