#include "core/shared/open_folder.h"

#include "core/shared/io_error.h"
#include "core/shared/record_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// Windows gives no handle to open entries relative to, so each step names
// the entry by its path again: links (symbolic ones and junctions) are
// refused where they are seen, but one put in place between a look and the
// step that follows it is not guarded against here.

namespace {

bool isLink(const QFileInfo &entry)
{
    return entry.isSymbolicLink() || entry.isJunction();
}

} // namespace

OpenFolder::OpenFolder(const QString &path, AtLink atLink)
    : m_path(path)
{
    const QFileInfo folder(path);
    if (!folder.isDir() || (atLink == AtLink::Refuse && isLink(folder)))
        throw IoError(folder.exists() ? IoError::AccessDenied : IoError::FileNotFound);
}

OpenFolder::~OpenFolder() = default;

OpenFolder::Entry OpenFolder::entry(const QString &name) const
{
    const QFileInfo entry(QDir(m_path).filePath(name));
    if (isLink(entry))
        return {Kind::Link};
    if (entry.isDir())
        return {Kind::Folder};
    if (entry.isFile())
        return {Kind::File, recordfile::isReadOnly(entry.filePath())};
    return {entry.exists() ? Kind::Other : Kind::Missing};
}

QStringList OpenFolder::entryNames() const
{
    return QDir(m_path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

QByteArray OpenFolder::read(const QString &name) const
{
    if (entry(name).kind != Kind::File)
        throw IoError(IoError::AccessDenied);
    QFile file(QDir(m_path).filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        throw IoError(IoError::codeForFailure(file, IoError::GeneralFailure));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw IoError(IoError::codeForFailure(file, IoError::GeneralFailure));
    return bytes;
}

void OpenFolder::replace(const QString &name, QByteArrayView bytes) const
{
    const Kind kind = entry(name).kind;
    if (kind == Kind::Folder)
        throw IoError(IoError::AccessDenied);
    // QSaveFile would write through a link to where it leads.
    if (kind == Kind::Link && !QFile::remove(QDir(m_path).filePath(name)))
        throw IoError(IoError::AccessDenied);
    recordfile::write(QDir(m_path).filePath(name), bytes);
}

bool OpenFolder::removeFile(const QString &name) const
{
    if (entry(name).kind != Kind::File)
        return false;
    QFile file(QDir(m_path).filePath(name));
    if (!file.remove())
        throw IoError(IoError::codeForFailure(file, IoError::GeneralFailure));
    return true;
}

// Windows has no streams at a path that a program writes its output into,
// and a link is not followed for an output.
void OpenFolder::writeInto(const QString &, QByteArrayView) const
{
    throw IoError(IoError::AccessDenied);
}
