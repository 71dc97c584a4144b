#pragma once

#include "cli/working_folder.h"
#include "core/school/school.h"
#include "core/teachers/teacher_weeks.h"

#include <QList>
#include <QString>

class QTextStream;

// The school of the working folder with its teachers' tables, for the
// commands that show teachers.
struct SchoolTeachers {
    School school;
    TeacherTables tables = {};
    bool tablesRead = true; // both files could be read (or are not there)
};

// The school as readWorkingFolder reads it, and the tables of its PLAN
// (nauczyciele.txt, przydzial.txt), each problem with them told on `err`,
// as an unreadable plan is.
SchoolTeachers readSchoolTeachers(const QString &folder, QTextStream &err, Unreadable unreadable);

// Done: 0 only when every plan and both tables' files were read.
int doneCode(const SchoolTeachers &read);

// The week of the teacher of that short name (letter case and blanks at the
// ends aside); a short name the teachers' table lacks ends the command as a
// wrong command line.
const TeacherWeek &teacherWeekOf(const QList<TeacherWeek> &weeks, const QString &shortName);
