#pragma once

#include "core/school/school.h"
#include "core/teachers/teacher_tables.h"

#include <QList>
#include <QString>

// Every class and subject that the plans hold and the assignment does not,
// as rows with an empty teacher for the user to fill: each once, subjects
// matched as the school's texts are, in class order and then in the order
// the subjects first come in the class's week (day by day, lesson by lesson).
QList<AssignmentRow> proposedAssignment(const School &school, const TeacherTables &tables);

// Renames a teacher's short name in both tables at once, letter case
// included. Refused (false, nothing changed) for a blank old or new name
// and for a new name another teacher of the table has.
bool renameTeacher(TeacherTables &tables, const QString &oldName, const QString &newName);
