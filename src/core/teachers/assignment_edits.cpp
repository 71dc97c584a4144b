/*
 * Fills gaps in the teachers' assignment from the plans and renames a short name in every table
 * row that carries it.
 */
#include "core/teachers/assignment_edits.h"

#include "core/school/school_texts.h"

#include <QSet>

QList<AssignmentRow> proposedAssignment(const School &school, const TeacherTables &tables)
{
    QSet<QString> given;
    // Seeding the set with assigned pairs keeps them out of the proposal. Inserting each proposed
    // pair as well stops a subject that repeats in the week from being proposed twice.
    for (const AssignmentRow &row : tables.assignment)
        given.insert(lessonKey(row.className, row.subject));
    QList<AssignmentRow> proposed;
    for (const SchoolClass *schoolClass : eachClassOnce(school.classes)) {
        for (int day = 0; day < DaysInWeek; ++day) {
            for (int lesson = 1; lesson <= TPlanRecord::Rows; ++lesson) {
                const QString subject = schoolClass->plan.cell(subjectColumn(day), lesson).trimmed();
                // Cells that are blank once reduced to their key are not subjects.
                if (schoolTextKey(subject).isEmpty())
                    continue;
                const QString key = lessonKey(schoolClass->name, subject);
                if (!given.contains(key)) {
                    given.insert(key);
                    proposed.append({schoolClass->name, subject, QString()});
                }
            }
        }
    }
    return proposed;
}

bool renameTeacher(TeacherTables &tables, const QString &oldName, const QString &newName)
{
    const QString oldKey = teacherKey(oldName);
    const QString newKey = teacherKey(newName);
    if (oldKey.isEmpty() || newKey.isEmpty())
        return false;
    for (const Teacher &teacher : std::as_const(tables.teachers)) {
        const QString key = teacherKey(teacher.shortName);
        // A teacher whose key equals the old one is allowed through, so a case-only rename such as
        // "kw" to "KW" succeeds.
        if (key == newKey && key != oldKey)
            return false;
    }
    // The trimmed new name is stored in every teacher and assignment row whose key matches the old
    // one.
    const QString renamed = newName.trimmed();
    for (Teacher &teacher : tables.teachers) {
        if (teacherKey(teacher.shortName) == oldKey)
            teacher.shortName = renamed;
    }
    for (AssignmentRow &row : tables.assignment) {
        if (teacherKey(row.teacher) == oldKey)
            row.teacher = renamed;
    }
    return true;
}
