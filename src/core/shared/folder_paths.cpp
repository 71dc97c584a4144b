/*
 * Path checks for folder dialogs, made on cleaned absolute paths.
 */
#include "core/shared/folder_paths.h"

#include <QDir>
#include <QFileInfo>

bool isExistingFolder(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

QString nearestExistingFolder(const QString &folder)
{
    if (!folder.isEmpty()) {
        // A relative path resolves against the current directory. The walk stops at the root,
        // whose parent is itself.
        for (QString place = QDir::cleanPath(QDir(folder).absolutePath());; place = parentFolder(place)) {
            if (isExistingFolder(place))
                return place;
            if (parentFolder(place) == place)
                break;
        }
    }
    return QDir::homePath();
}

QString parentFolder(const QString &folder)
{
    return QFileInfo(QDir::cleanPath(QDir(folder).absolutePath())).absolutePath();
}
