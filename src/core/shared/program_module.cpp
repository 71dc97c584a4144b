/*
 * Finds the module folder beside the program's executable and loads a module through
 * QPluginLoader, turning a failed load into an IoError.
 */
#include "core/shared/program_module.h"

#include "core/shared/io_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

QString installedModuleFolder()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(TABULO_MODULE_FOLDER));
}

QObject &loadModule(const QString &folder, const QString &name)
{
    // The loader leaves the module loaded when it goes.
    QPluginLoader loader(QDir(folder).filePath(name));
    QObject *root = loader.instance();
    // An empty file name means no file was found for the name; a file that exists but won't load
    // is a general failure.
    if (!root)
        throw IoError(loader.fileName().isEmpty() ? IoError::FileNotFound : IoError::GeneralFailure);
    return *root;
}
