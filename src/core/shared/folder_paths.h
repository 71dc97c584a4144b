#pragma once

#include <QString>

// Where a folder dialog opens and where it goes back to: paths looked at,
// nothing made or opened.

// Whether a folder is there at the path (a link to one counts).
bool isExistingFolder(const QString &path);

// The folder when it exists, else its nearest parent that does, else the
// user's home folder.
QString nearestExistingFolder(const QString &folder);

// The folder that holds it; the root is its own.
QString parentFolder(const QString &folder);
