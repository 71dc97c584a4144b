#pragma once

#include "core/school/school.h"
#include "core/teachers/teacher_tables.h"

#include <QString>
#include <QStringList>

// The teachers' tables of a working folder, as the commands that look at
// the whole school read them beside its plans.
struct SchoolTeachers {
    TeacherTables tables;
    QStringList problems; // what in the tables could not be read, in Polish, one a line
};

// The tables beside the school's plans in the working folder, read with read
// permission only; none when the folder has none.
SchoolTeachers readSchoolTeachers(const QString &workingFolder, const School &school);
