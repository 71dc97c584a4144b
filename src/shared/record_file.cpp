#include "shared/record_file.h"

#include "shared/io_error.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace recordfile {
namespace {

// The code of a failed open: a missing folder on the path is "Invalid
// filename", a folder at the path is "File access denied", as the program has
// always reported them.
int openFailureCode(const QString &path, int error)
{
    const QFileInfo entry(path);
    if (!QFileInfo(entry.absolutePath()).isDir())
        return IoError::InvalidFilename;
    if (entry.isDir())
        return IoError::AccessDenied;
    return IoError::codeForErrno(error);
}

void refuseReadOnly(const QString &path)
{
    if (isReadOnly(path))
        throw IoError(IoError::AccessDenied);
}

int lastErrorOr(int fallback)
{
    return errno != 0 ? IoError::codeForErrno(errno) : fallback;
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

QByteArray read(const QString &path, qsizetype size)
{
    refuseReadOnly(path);
    QFile file(path);
    errno = 0;
    // Unbuffered: a buffered device would read ahead past the record.
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered))
        throw IoError(openFailureCode(path, errno));
    errno = 0;
    QByteArray record = file.read(size);
    if (file.error() == QFileDevice::ReadError)
        throw IoError(lastErrorOr(IoError::DeviceError));
    if (record.size() < size)
        throw IoError(IoError::ReadBeyondEnd);
    return record;
}

void write(const QString &path, QByteArrayView record)
{
    refuseReadOnly(path);
    if (QFileInfo(path).isDir())
        throw IoError(IoError::AccessDenied);
    QSaveFile file(path);
    // A user who may write the file but not create files beside it can still
    // save, though not crash-safe then. Qt writes in place so only on Unix,
    // where it tells that case by EACCES from the temporary file.
    file.setDirectWriteFallback(true);
    errno = 0;
    // Unbuffered, so that a write that falls short fails here and the commit
    // refuses to replace the file (a buffered one would fail only inside the
    // commit, which then puts the short file in place all the same).
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw IoError(openFailureCode(path, errno));
    errno = 0;
    if (file.write(record.data(), record.size()) != record.size())
        throw IoError(lastErrorOr(IoError::DiskFull));
    errno = 0;
    if (!file.commit())
        throw IoError(lastErrorOr(IoError::GeneralFailure));
}

} // namespace recordfile
