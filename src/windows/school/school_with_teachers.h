#pragma once

#include "core/school/school.h"
#include "core/teachers/teacher_tables.h"
#include "core/teachers/teacher_weeks.h"

#include <QList>
#include <QStringList>

class QLabel;
struct SchoolCommandContext;

// The school as the teachers' commands take it: every class, the class on
// screen as the grid holds it, and the teachers' tables as their files hold
// them, with what could not be read of either.
struct SchoolWithTeachers {
    School school;
    TeacherTables tables;
    QStringList problems; // of the teachers' files, each naming its file and line

    // Every teacher's week, in the teachers' table's order.
    QList<TeacherWeek> weeks() const { return teacherWeeks(school.classes, TeacherAssignment(tables)); }
};
SchoolWithTeachers readSchoolWithTeachers(const SchoolCommandContext &context);

// Lists the plan files that could not be read and the problems of the
// teachers' files, each under its heading, the label hidden when there are
// none.
void showReadProblems(QLabel *list, const QList<UnreadableFile> &unreadable, const QStringList &problems);
