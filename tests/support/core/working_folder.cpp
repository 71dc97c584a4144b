/*
 * Test fixtures on disk: files written whole or made read-only, a temporary working folder that is
 * the current directory while it lives, and on Unix a resource limit of this process lowered for a
 * scope. ProcessLimit reads the limit before lowering it and restores it, together with the
 * SIGXFSZ handler, only when its own change took.
 */
#include "support/core/working_folder.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

void writeFixture(const QString &path, const QByteArray &content)
{
    QFile file(path);
    // A short write is a failure too, so no test goes on with a partial fixture.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write the fixture %s", qPrintable(path));
}

void makeFileReadOnly(const QString &path)
{
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

WorkingFolder::WorkingFolder(const QStringList &folders)
    : m_previous(QDir::currentPath())
{
    // mkpath also makes nested paths such as "a/b" with their parents.
    for (const QString &folder : folders)
        QDir(m_dir.path()).mkpath(folder);
    QDir::setCurrent(m_dir.path());
}

WorkingFolder::~WorkingFolder()
{
    QDir::setCurrent(m_previous);
}

QString WorkingFolder::path(const QString &relative) const
{
    if (relative.isEmpty())
        return m_dir.path();
    // "PLAN/1A" becomes the temporary folder's PLAN/1A; an absolute path is returned unchanged.
    return QDir::isAbsolutePath(relative) ? relative : m_dir.filePath(relative);
}

void WorkingFolder::writeFile(const QString &relative, const QByteArray &content) const
{
    writeFixture(path(relative), content);
}

QByteArray WorkingFolder::readFile(const QString &relative) const
{
    QFile file(path(relative));
    // A missing or unreadable file reads as empty bytes, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WorkingFolder::makeReadOnly(const QString &relative) const
{
    makeFileReadOnly(path(relative));
}

#ifdef Q_OS_UNIX

namespace {

auto limitOf(ProcessLimit::Resource resource)
{
    // Only two resources exist, so anything other than FileSize means open files.
    return resource == ProcessLimit::FileSize ? RLIMIT_FSIZE : RLIMIT_NOFILE;
}

quint64 currentLimit(ProcessLimit::Resource resource)
{
    rlimit limit{};
    getrlimit(limitOf(resource), &limit);
    return limit.rlim_cur;
}

// Fails above the hard limit, which only a privileged process may raise.
bool setCurrentLimit(ProcessLimit::Resource resource, quint64 value)
{
    rlimit limit{};
    getrlimit(limitOf(resource), &limit);
    // Only the soft limit changes; the hard limit is kept as read.
    limit.rlim_cur = value;
    return setrlimit(limitOf(resource), &limit) == 0;
}

} // namespace

// Members start in declaration order, so m_previous is read before setCurrentLimit changes the
// limit.
ProcessLimit::ProcessLimit(Resource resource, quint64 value)
    : m_resource(resource)
    , m_previous(currentLimit(resource))
    , m_applied(setCurrentLimit(resource, value))
{
    // Past the file size limit, a write would end the process; ignored, it fails.
    if (m_applied && resource == FileSize)
        m_previousSignalHandler = std::signal(SIGXFSZ, SIG_IGN);
}

ProcessLimit::~ProcessLimit()
{
    // Nothing was changed, and the signal handler was never replaced.
    if (!m_applied)
        return;
    setCurrentLimit(m_resource, m_previous);
    if (m_resource == FileSize)
        std::signal(SIGXFSZ, m_previousSignalHandler);
}

#else

// m_applied stays false here, so applied() tells a test to skip.
ProcessLimit::ProcessLimit(Resource resource, quint64)
    : m_resource(resource)
{
}

ProcessLimit::~ProcessLimit() = default;

#endif
