/*
 * Opens an existing file unbuffered for record reads and writes and flushes it to disk, returning
 * an IoError code, 0 on success, instead of throwing. On Windows, CreateFileW opens it with every
 * sharing flag, so other processes may read, write or delete it meanwhile, and the handle becomes
 * a binary C descriptor that the QFile then owns.
 */
#include "core/shared/shared_file.h"

#include "core/shared/io_error.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace sharedfile {

int open(QFile &file, QIODevice::OpenMode mode)
{
#ifdef Q_OS_WIN
    const bool writing = mode & QIODevice::WriteOnly;
    const std::wstring path = QDir::toNativeSeparators(file.fileName()).toStdWString();
    const HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ | (writing ? GENERIC_WRITE : 0),
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return IoError::codeForSystemError();
    // Binary: a record is bytes, no line ends to translate.
    const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_BINARY | (writing ? 0 : _O_RDONLY));
    if (descriptor == -1) {
        // The descriptor was not made, so the handle is still ours to close.
        CloseHandle(handle);
        return IoError::GeneralFailure;
    }
    if (!file.open(descriptor, mode | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        // The descriptor owns the handle, so closing it closes both.
        _close(descriptor);
        return IoError::GeneralFailure;
    }
    return 0;
#else
    if (file.open(mode | QIODevice::ExistingOnly | QIODevice::Unbuffered))
        return 0;
    return IoError::codeForFailure(file, IoError::GeneralFailure);
#endif
}

bool syncToDisk(QFile &file)
{
#ifdef Q_OS_WIN
    return FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(file.handle())));
#else
    return ::fsync(file.handle()) == 0;
#endif
}

} // namespace sharedfile
