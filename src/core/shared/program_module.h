#pragma once

#include <QString>

class QObject;

// The folder that the modules installed with the program lie in, found from
// the program's own.
QString installedModuleFolder();

// The root object of the module `name` in `folder` (the platform adds its
// prefix and suffix to the name), loaded once for the program's life. A
// module that is not there fails with the input/output error of a file not
// found; one that is not a module of this program's Qt, with a general
// failure.
QObject &loadModule(const QString &folder, const QString &name);
