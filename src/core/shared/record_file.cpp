#include "core/shared/record_file.h"

#include "core/shared/io_error.h"
#include "core/shared/shared_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace recordfile {
namespace {

// The code of a failed open, given the system's (taken first: looking at
// the path may replace it): a missing folder on the path is "Invalid
// filename", a folder at the path is "File access denied", as the program has
// always reported them.
int openFailureCode(int code, const QString &path)
{
    const QFileInfo entry(path);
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
    // Unbuffered (as sharedfile opens it): a buffered device would read
    // ahead past the record.
    if (const int code = sharedfile::open(file, mode))
        throw IoError(openFailureCode(code, path));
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

namespace {

// The record into the file just opened, the watcher told before and after.
void writeRecord(QFileDevice &file, QByteArrayView record, const SaveWatcher &watcher)
{
    if (watcher)
        watcher(SaveStep::Opened, file);
    if (file.write(record.data(), record.size()) != record.size())
        throw IoError(IoError::codeForFailure(file, IoError::DiskFull));
    if (watcher)
        watcher(SaveStep::Written, file);
}

} // namespace

void writeInPlace(const QString &path, QByteArrayView record, const SaveWatcher &watcher)
{
    QFile file(path);
    // Never cut first: whatever stops the save, the file keeps its length,
    // each byte the old record's or the new one's.
    if (const int code = sharedfile::open(file, QIODevice::ReadWrite))
        throw IoError(openFailureCode(code, path));
    writeRecord(file, record, watcher);
    if (!sharedfile::syncToDisk(file))
        throw IoError(IoError::codeForSystemError());
    if (watcher)
        watcher(SaveStep::Flushed, file);
    // Only once the record is on the disk: a longer file ends as a replaced
    // one would, with the record. Readers read the record alone, so a save
    // stopped before this leaves a file they read as saved.
    if (file.size() > record.size() && !file.resize(record.size()))
        throw IoError(IoError::codeForFailure(file, IoError::GeneralFailure));
}

void write(const QString &path, QByteArrayView record, const SaveWatcher &watcher)
{
    refuseReadOnly(path);
    if (QFileInfo(path).isDir())
        throw IoError(IoError::AccessDenied);
    QSaveFile file(path);
    // Unbuffered, so that a write that falls short fails here and the commit
    // refuses to replace the file (a buffered one would fail only inside the
    // commit, which then puts the short file in place all the same).
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const int code = openFailureCode(IoError::codeForFailure(file, IoError::GeneralFailure), path);
        // A user who may write the file but not create files beside it can
        // still save, though not crash-safely then.
        if (code == IoError::AccessDenied && QFileInfo(path).isFile())
            return writeInPlace(path, record, watcher);
        throw IoError(code);
    }
    writeRecord(file, record, watcher);
    if (!file.commit())
        throw IoError(IoError::codeForFailure(file, IoError::GeneralFailure));
}

} // namespace recordfile
