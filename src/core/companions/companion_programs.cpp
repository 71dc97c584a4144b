#include "core/companions/companion_programs.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

// The search path's folders that name a place of their own: an empty or
// relative entry (".", as Windows also searches by itself) would be the
// current folder.
QStringList absoluteSearchFolders()
{
    QStringList folders;
    const QString path = qEnvironmentVariable("PATH");
    for (const QString &folder : path.split(QDir::listSeparator(), Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(folder))
            folders << folder;
    }
    return folders;
}

} // namespace

QString findCompanion(const QString &name, const QString &editorFolder)
{
    const QFileInfo beside(QDir(editorFolder).filePath(name));
    if (beside.isFile() && beside.isExecutable())
        return beside.absoluteFilePath();
    const QStringList folders = absoluteSearchFolders();
    return folders.isEmpty() ? QString() : QStandardPaths::findExecutable(name, folders);
}

void startCompanion(const QString &name, const QStringList &arguments, const QString &editorFolder)
{
    const QString program = findCompanion(name, editorFolder);
    if (!program.isEmpty())
        QProcess::startDetached(program, arguments);
}
