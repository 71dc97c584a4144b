/*
 * Finds a companion program in the editor's folder or, failing that, through
 * QStandardPaths::findExecutable with its default search paths, and starts it detached when found.
 */
#include "companions/companion_programs.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

QString findCompanion(const QString &name, const QString &editorFolder)
{
    const QFileInfo beside(QDir(editorFolder).filePath(name));
    if (beside.isFile() && beside.isExecutable())
        return beside.absoluteFilePath();
    return QStandardPaths::findExecutable(name);
}

void startCompanion(const QString &name, const QStringList &arguments, const QString &editorFolder)
{
    const QString program = findCompanion(name, editorFolder);
    // An empty result means not found, so nothing is started; the result of startDetached is not
    // looked at.
    if (!program.isEmpty())
        QProcess::startDetached(program, arguments);
}
