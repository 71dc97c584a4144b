#include "core/shared/open_folder.h"

#include "core/shared/io_error.h"

#include <QFile>
#include <QRandomGenerator>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

[[noreturn]] void raiseSystemError()
{
    throw IoError(IoError::codeForSystemError());
}

// Closes the handle when it goes out of scope.
class Handle {
public:
    explicit Handle(int handle)
        : m_handle(handle)
    {
    }
    ~Handle()
    {
        if (m_handle != -1)
            ::close(m_handle);
    }
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;
    int get() const { return m_handle; }

private:
    int m_handle;
};

QByteArray encoded(const QString &name)
{
    return QFile::encodeName(name);
}

void writeAll(int handle, QByteArrayView bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(handle, bytes.data() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            raiseSystemError();
        if (written == 0)
            throw IoError(IoError::DiskFull);
        done += written;
    }
}

// The file's old bytes written over from its start, then what is left of
// them cut off: never cut first, so a crash leaves no empty file.
void writeOver(int handle, QByteArrayView bytes)
{
    if (::lseek(handle, 0, SEEK_SET) != 0)
        raiseSystemError();
    writeAll(handle, bytes);
    if (::ftruncate(handle, bytes.size()) != 0 || ::fsync(handle) != 0)
        raiseSystemError();
}

bool isStream(mode_t mode)
{
    return S_ISCHR(mode) || S_ISFIFO(mode);
}

// A temporary file of the folder, made new (never an entry already there).
int createTemporary(int folder, const QString &name, QByteArray &temporary)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        // Joined, not filled in: a page's name holds "%2B" and the like.
        temporary = encoded(u'.' + name + u'.'
                            + QString::number(QRandomGenerator::global()->generate(), 16).rightJustified(8, u'0'));
        const int handle = ::openat(folder, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                    0666);
        if (handle != -1 || errno != EEXIST)
            return handle;
    }
    return -1;
}

} // namespace

OpenFolder::OpenFolder(const QString &path, AtLink atLink)
    : m_path(path)
{
    const int noLink = atLink == AtLink::Refuse ? O_NOFOLLOW : 0;
    m_handle = ::open(encoded(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | noLink);
    if (m_handle == -1)
        throw IoError(errno == ELOOP || errno == ENOTDIR ? int(IoError::AccessDenied) : IoError::codeForSystemError());
}

OpenFolder::~OpenFolder()
{
    ::close(m_handle);
}

OpenFolder::Entry OpenFolder::entry(const QString &name) const
{
    struct stat status {};
    if (::fstatat(m_handle, encoded(name).constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT)
            return {};
        raiseSystemError();
    }
    if (S_ISLNK(status.st_mode))
        return {Kind::Link};
    if (S_ISDIR(status.st_mode))
        return {Kind::Folder};
    if (!S_ISREG(status.st_mode))
        return {Kind::Other};
    return {Kind::File, !(status.st_mode & S_IWUSR)};
}

QStringList OpenFolder::entryNames() const
{
    // The listing reads from a handle of its own, of the same folder.
    const int listed = ::openat(m_handle, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *folder = listed == -1 ? nullptr : ::fdopendir(listed);
    if (!folder) {
        if (listed != -1)
            ::close(listed);
        raiseSystemError();
    }
    QStringList names;
    while (const dirent *item = ::readdir(folder)) {
        const QString name = QFile::decodeName(item->d_name);
        if (name != QStringLiteral(".") && name != QStringLiteral(".."))
            names << name;
    }
    ::closedir(folder);
    return names;
}

QByteArray OpenFolder::read(const QString &name) const
{
    const Handle file(::openat(m_handle, encoded(name).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (file.get() == -1 || ::fstat(file.get(), &status) != 0)
        raiseSystemError();
    if (!S_ISREG(status.st_mode))
        throw IoError(IoError::AccessDenied);
    QByteArray bytes;
    char block[65536];
    for (;;) {
        const ssize_t got = ::read(file.get(), block, sizeof block);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            raiseSystemError();
        if (got == 0)
            return bytes;
        bytes.append(block, got);
    }
}

void OpenFolder::replace(const QString &name, QByteArrayView bytes) const
{
    const Entry before = entry(name);
    if (before.kind == Kind::Folder || (before.kind == Kind::File && before.readOnly))
        throw IoError(IoError::AccessDenied);
    QByteArray temporary;
    const Handle file(createTemporary(m_handle, name, temporary));
    if (file.get() == -1) {
        // A user who may write the file but not create files beside it.
        if (errno == EACCES && before.kind == Kind::File) {
            const Handle existing(::openat(m_handle, encoded(name).constData(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC));
            struct stat status {};
            if (existing.get() == -1 || ::fstat(existing.get(), &status) != 0)
                raiseSystemError();
            if (!S_ISREG(status.st_mode))
                throw IoError(IoError::AccessDenied);
            writeOver(existing.get(), bytes);
            return;
        }
        raiseSystemError();
    }
    try {
        struct stat status {};
        // The file keeps the permissions it had.
        if (before.kind == Kind::File
            && ::fstatat(m_handle, encoded(name).constData(), &status, AT_SYMLINK_NOFOLLOW) == 0
            && S_ISREG(status.st_mode))
            ::fchmod(file.get(), status.st_mode & 07777);
        writeAll(file.get(), bytes);
        if (::fsync(file.get()) != 0
            || ::renameat(m_handle, temporary.constData(), m_handle, encoded(name).constData()) != 0)
            raiseSystemError();
    } catch (const IoError &) {
        ::unlinkat(m_handle, temporary.constData(), 0);
        throw;
    }
}

bool OpenFolder::removeFile(const QString &name) const
{
    if (entry(name).kind != Kind::File)
        return false;
    // Should a link take the file's place meanwhile, the link is what goes.
    if (::unlinkat(m_handle, encoded(name).constData(), 0) != 0) {
        if (errno == ENOENT)
            return false;
        raiseSystemError();
    }
    return true;
}

void OpenFolder::writeInto(const QString &name, QByteArrayView bytes) const
{
    // The open does not wait: a FIFO that nobody reads fails it at once
    // (ENXIO) instead of holding the program; the writes then wait for the
    // reader.
    const Handle file(::openat(m_handle, encoded(name).constData(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (file.get() == -1 || ::fcntl(file.get(), F_SETFL, 0) != 0 || ::fstat(file.get(), &status) != 0)
        raiseSystemError();
    if (S_ISREG(status.st_mode) && !(status.st_mode & S_IWUSR))
        throw IoError(IoError::AccessDenied);
    if (!S_ISREG(status.st_mode) && !isStream(status.st_mode))
        throw IoError(IoError::AccessDenied);
    if (S_ISREG(status.st_mode))
        writeOver(file.get(), bytes);
    else
        writeAll(file.get(), bytes);
}
