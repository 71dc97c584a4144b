#include "core/shared/record_file.h"

#include "core/shared/io_error.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace recordfile {
namespace {

// The code of a failed open: a missing folder on the path is "Invalid
// filename", a folder at the path is "File access denied", as the program has
// always reported them.
int openFailureCode(const QFileDevice &file)
{
    // Taken first: looking at the path may replace the system's error.
    const int code = IoError::codeForFailure(file, IoError::GeneralFailure);
    const QFileInfo entry(file.fileName());
    if (!QFileInfo(entry.absolutePath()).isDir())
        return IoError::InvalidFilename;
    if (entry.isDir())
        return IoError::AccessDenied;
    return code;
}

void refuseReadOnly(const QString &path)
{
    if (isReadOnly(path))
        throw IoError(IoError::AccessDenied);
}

} // namespace

bool isReadOnly(const QString &path)
{
    const QFileInfo entry(path);
    return entry.isFile() && !(entry.permissions() & QFileDevice::WriteOwner);
}

bool entryExists(const QString &path)
{
    const QFileInfo entry(path);
    return entry.exists() || entry.isSymLink();
}

namespace {

QByteArray readOpened(const QString &path, qsizetype size, QIODevice::OpenMode mode)
{
    QFile file(path);
    // Unbuffered: a buffered device would read ahead past the record.
    if (!file.open(mode | QIODevice::ExistingOnly | QIODevice::Unbuffered))
        throw IoError(openFailureCode(file));
    QByteArray record = file.read(size);
    if (record.size() < size)
        throw IoError(IoError::codeForFailure(file, IoError::ReadBeyondEnd));
    return record;
}

} // namespace

QByteArray read(const QString &path, qsizetype size)
{
    refuseReadOnly(path);
    return readOpened(path, size, QIODevice::ReadWrite);
}

QByteArray readOnly(const QString &path, qsizetype size)
{
    return readOpened(path, size, QIODevice::ReadOnly);
}

QByteArray readOrCreate(const QString &path, QByteArrayView emptyRecord)
{
    if (!entryExists(path))
        write(path, emptyRecord);
    return read(path, emptyRecord.size());
}

void write(const QString &path, QByteArrayView record, const SaveWatcher &watcher)
{
    refuseReadOnly(path);
    if (QFileInfo(path).isDir())
        throw IoError(IoError::AccessDenied);
    QSaveFile file(path);
    // A user who may write the file but not create files beside it can still
    // save, though not crash-safe then. Qt writes in place so only on Unix,
    // where it tells that case by EACCES from the temporary file.
    file.setDirectWriteFallback(true);
    // Unbuffered, so that a write that falls short fails here and the commit
    // refuses to replace the file (a buffered one would fail only inside the
    // commit, which then puts the short file in place all the same).
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw IoError(openFailureCode(file));
    if (watcher)
        watcher(SaveStep::Opened, file);
    if (file.write(record.data(), record.size()) != record.size())
        throw IoError(IoError::codeForFailure(file, IoError::DiskFull));
    if (watcher)
        watcher(SaveStep::Written, file);
    if (!file.commit())
        throw IoError(IoError::codeForFailure(file, IoError::GeneralFailure));
}

} // namespace recordfile
