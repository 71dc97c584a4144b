#pragma once

#include "core/school/school.h"

#include <QString>

// The school's timetable as static web pages in `folder` (made if missing):
// index.html with the classes by level, one page per class with its week,
// and the shared stylesheet styl.css. Only files of those names are
// replaced, each whole or not at all; a failing step raises IoError.
void writeSchoolSite(const School &school, const QString &folder);

// The file name of a class's page: the name and ".html", but never the
// index's name, and two classes never share one.
QString classPageFileName(const QString &className);
