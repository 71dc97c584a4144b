/*
 * Builds IoError values from the program's run-time error table. The constructor stores the code
 * and a UTF-8 copy of its message, so what() returns a pointer that lives as long as the
 * exception. messageFor turns a code into text. codeForErrno turns an operating-system errno into
 * a code of that table.
 */
#include "shared/io_error.h"

#include <cerrno>

IoError::IoError(int code)
    : m_code(code)
    , m_what(messageFor(code).toUtf8())
{
}

QString IoError::messageFor(int code)
{
    switch (code) {
    case FileNotFound:
        return QStringLiteral("File not found");
    case InvalidFilename:
        return QStringLiteral("Invalid filename");
    case TooManyOpenFiles:
        return QStringLiteral("Too many open files");
    case AccessDenied:
        return QStringLiteral("File access denied");
    case ReadBeyondEnd:
        return QStringLiteral("Read beyond end of file");
    case DiskFull:
        return QStringLiteral("Disk full");
    case InvalidNumericInput:
        return QStringLiteral("Invalid numeric input");
    default:
        // Codes without their own text fall here, e.g. DeviceError gives "I/O error 1117" and
        // GeneralFailure "I/O error 31".
        return QStringLiteral("I/O error %1").arg(code);
    }
}

int IoError::codeForErrno(int error)
{
    switch (error) {
    case ENOENT:
        return FileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL:
        return InvalidFilename;
    case EMFILE:
    case ENFILE:
        return TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    // A folder, a busy file or a read-only file system all report as access denied.
    case EISDIR:
    case EBUSY:
    case ETXTBSY:
        return AccessDenied;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
    // A file grown past its size limit is reported as a full disk.
    case EFBIG:
        return DiskFull;
    case EIO:
        return DeviceError;
    default:
        return GeneralFailure;
    }
}
