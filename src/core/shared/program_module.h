#pragma once

#include "core/shared/io_error.h"

#include <QObject>
#include <QString>

// The folder that the modules installed with the program lie in, found from
// the program's own.
QString installedModuleFolder();

// The root object of the module `name` in `folder` (the platform adds its
// prefix and suffix to the name), loaded once for the program's life. A
// module that is not there fails with the input/output error of a file not
// found; one that is not a module of this program's Qt, with a general
// failure.
QObject &loadModule(const QString &folder, const QString &name);

// The same module's root as the interface it was built for; a module of
// another kind fails with a general failure.
template<class Interface>
Interface &loadModule(const QString &folder, const QString &name)
{
    auto *module = qobject_cast<Interface *>(&loadModule(folder, name));
    if (!module)
        throw IoError(IoError::GeneralFailure);
    return *module;
}
