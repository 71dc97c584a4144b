#include "cli/command_output.h"

#include "cli/failure.h"
#include "cli/standard_streams.h"
#include "core/school/school_texts.h"
#include "core/shared/io_error.h"
#include "core/shared/output_file.h"

#include <QFileDevice>
#include <QTextStream>

namespace {

// What fails, as the messages name it.
QString notWritten(const QString &path)
{
    return path == StandardOutput ? QStringLiteral("nie można zapisać na standardowe wyjście")
                                  : "nie można zapisać " + shownPath(path);
}

// The reason a closed standard output is told with.
const QString Closed = QStringLiteral("jest zamknięte");

void requireDevice(const QString &path, QTextStream &out)
{
    if (path != StandardOutput)
        return;
    if (!out.device())
        throw Failure{ExitFiles, notWritten(path)};
    if (standardOutputClosed())
        throw Failure{ExitFiles, notWritten(path) + ": " + Closed};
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

namespace {

// Why the text did not reach a device that failed.
int failureCode(const QIODevice *device)
{
    const auto *file = qobject_cast<const QFileDevice *>(device);
    if (!file)
        return IoError::DeviceError;
    // The stream stops at its first failed write; one that a full disk cut
    // short is no error to Qt.
    if (file->error() == QFileDevice::NoError || file->error() == QFileDevice::ResourceError)
        return IoError::DiskFull;
    return IoError::codeForFailure(*file, IoError::DiskFull);
}

} // namespace

void finishOutput(QTextStream &out)
{
    out.flush();
    if (out.status() == QTextStream::Ok)
        return;
    const QString reason = standardOutputClosed() ? Closed : IoError::messageFor(failureCode(out.device()));
    // Told once: a later check finds only what is written after it.
    out.resetStatus();
    throw Failure{ExitFiles, notWritten(StandardOutput) + ": " + reason};
}

QString visibleBlockText(CellBlock block)
{
    for (QStringList &row : block) {
        for (QString &cell : row)
            cell = visibleText(cell);
    }
    return cellBlockToText(block);
}
