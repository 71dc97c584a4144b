#pragma once

#include "cli/plan_options.h"

#include <QString>

class QTextStream;

// The commands' work with the school's teachers, callable without a command
// line, as plan_commands.h tells of the others. Each reads the working
// folder's plans and its teachers' tables (readSchoolTeachers), the plans
// that cannot be read left out and named; each problem with the tables is
// named on `err`, and a table's file that cannot be read gives 3, as a plan
// does. A teacher's short name that the
// table lacks is a wrong command line (2).

// nauczyciel: the teacher's week as teacherWeekBlock gives it,
// tab-separated; without a short name (or with a blank one) the teachers,
// one a line: the short name, the full name and the load.
int writeTeacherWeek(const QString &shortName, const QString &folder, QTextStream &out, QTextStream &err);

// godziny --nauczyciele: each teacher's lessons a week against the load, as
// teacherHoursText writes them.
int writeTeacherHours(const QString &folder, QTextStream &out, QTextStream &err);

// ics --nauczyciel: the teacher's lessons as teacherCalendar writes them,
// into the output at `icsPath` (see outputfile::write) or to `out`'s device
// for "-"; each lesson left out for its hours is named on `err`, and the
// code is 3 then.
int writeTeacherCalendar(const QString &shortName, const QString &icsPath, const QString &folder, QTextStream &out,
                         QTextStream &err, const PlanOptions &options);
