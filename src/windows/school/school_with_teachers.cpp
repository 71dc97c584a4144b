/*
 * Reads the school and then the teachers' tables for the teacher commands, and lists problems from
 * both reads in one label.
 */
#include "windows/school/school_with_teachers.h"

#include "core/school/school_model.h"
#include "windows/school/school_commands.h"

#include <QLabel>

SchoolWithTeachers readSchoolWithTeachers(const SchoolCommandContext &context)
{
    // The school is read first because readTeachers takes it.
    School school = context.school.read(context.classOnScreen);
    TeacherTablesRead teachers = context.school.readTeachers(school);
    return {std::move(school), std::move(teachers.tables), std::move(teachers.problems)};
}

void showReadProblems(QLabel *list, const QList<UnreadableFile> &unreadable, const QStringList &problems)
{
    QStringList parts;
    if (!unreadable.isEmpty())
        parts << "Nie odczytano planów:\n" + unreadableText(unreadable);
    if (!problems.isEmpty())
        parts << "Błędy w plikach nauczycieli:\n" + problems.join(u'\n');
    // The parts are separated by a blank line; with neither part, the text is empty and the label
    // hidden.
    list->setText(parts.join("\n\n"));
    list->setVisible(!parts.isEmpty());
}
