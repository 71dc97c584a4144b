/*
 * A temporary working folder that is the current directory while it lives, with helpers for its
 * fixture files, and a tmpfs disk of a given size mounted at a folder for full-disk tests.
 */
#include "support/working_folder.h"

#include <QDir>
#include <QFile>
#include <QProcess>

WorkingFolder::WorkingFolder(const QStringList &folders)
    : m_previous(QDir::currentPath())
{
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
    return relative.isEmpty() ? m_dir.path() : m_dir.filePath(relative);
}

void WorkingFolder::writeFile(const QString &relative, const QByteArray &content) const
{
    QFile file(path(relative));
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write the fixture %s", qPrintable(relative));
}

QByteArray WorkingFolder::readFile(const QString &relative) const
{
    QFile file(path(relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WorkingFolder::makeReadOnly(const QString &relative) const
{
    QFile::setPermissions(path(relative), QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

SmallDisk::SmallDisk(const QString &folder, int kilobytes)
    : m_folder(folder)
{
    // The folder is made first because mount needs an existing mount point.
    QDir().mkpath(folder);
    // When mount fails, for example without the rights, m_mounted stays false and the destructor
    // unmounts nothing.
    m_mounted = QProcess::execute("mount", {"-t", "tmpfs", "-o", QStringLiteral("size=%1k").arg(kilobytes), "tmpfs",
                                            folder})
        == 0;
}

SmallDisk::~SmallDisk()
{
    if (m_mounted)
        QProcess::execute("umount", {m_folder});
}

void SmallDisk::fill() const
{
    QFile filler(m_folder + "/filler");
    // Unbuffered, so each block reaches the file at once and the first short write shows at its
    // block.
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    const QByteArray block(1024, 'x');
    // Writes 1 KiB blocks until one falls short; the filler file stays, so the disk stays full.
    while (filler.write(block) == block.size()) {
    }
}
