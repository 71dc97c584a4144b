#include "core/shared/io_error.h"

#include <QFileDevice>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#endif

namespace {

// The code of the operating system's error of the step that just failed: the
// one place that knows the platform. Windows's own codes are the table's
// (2 file not found, 3 path not found, 4, 5, 32 sharing violation...), bar a
// full disk; errno values become the Windows code of the same meaning, so a
// message reads the same on every platform.
int systemErrorCode()
{
#ifdef Q_OS_WIN
    switch (const DWORD error = GetLastError()) {
    case ERROR_SUCCESS:
        return IoError::GeneralFailure;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return IoError::DiskFull;
    default:
        return static_cast<int>(error);
    }
#else
    switch (errno) {
    case ENOENT:
        return IoError::FileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL:
        return IoError::InvalidFilename;
    case EMFILE:
    case ENFILE:
        return IoError::TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EBUSY:
    case ETXTBSY:
        return IoError::AccessDenied;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
    case EFBIG:
        return IoError::DiskFull;
    case EIO:
        return IoError::DeviceError;
    case ENXIO: // an open that does not wait, at a FIFO that nobody reads
        return IoError::PipeNotConnected;
    default:
        return IoError::GeneralFailure;
    }
#endif
}

} // namespace

IoError::IoError(int code)
    : IoError(code, messageFor(code))
{
}

IoError::IoError(int code, const QString &message)
    : m_code(code)
    , m_message(message)
    , m_what(message.toUtf8())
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
    // Windows's own words for its codes that the program meets most.
    case GeneralFailure:
        return QStringLiteral("General failure");
    case PipeNotConnected:
        return QStringLiteral("No process is on the other end of the pipe");
    case DeviceError:
        return QStringLiteral("I/O device error");
    default:
        return QStringLiteral("I/O error %1").arg(code);
    }
}

int IoError::codeForFailure(const QFileDevice &file, int shortfall)
{
    return file.error() == QFileDevice::NoError ? shortfall : systemErrorCode();
}

int IoError::codeForSystemError()
{
    return systemErrorCode();
}
