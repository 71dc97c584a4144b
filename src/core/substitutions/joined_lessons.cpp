/*
 * Finds the classes that a lesson's classes could be joined with. Each class's plan is read at the
 * subject column for the date's weekday and the lesson's row.
 */
#include "core/substitutions/joined_lessons.h"

#include "core/school/school_texts.h"
#include "core/teachers/teacher_tables.h"

#include <algorithm>

namespace {

// A class counts as cancelled when any of the day's lessons at that time is Cancelled and lists
// it, whichever teacher's lesson that is.
bool cancelledFor(const SubstitutionDay &day, int lesson, const QString &className)
{
    const QString key = classKey(className);
    return std::ranges::any_of(day.lessons, [&](const LessonToCover &other) {
        return other.lesson == lesson && other.cover.kind == Cover::Kind::Cancelled
               && std::ranges::any_of(other.classes, [&](const QString &name) { return classKey(name) == key; });
    });
}

} // namespace

QStringList joinableClasses(const QList<SchoolClass> &classes, const SubstitutionDay &day, qsizetype index)
{
    const LessonToCover &due = day.lessons[index];
    const int column = subjectColumn(day.date.dayOfWeek() - 1);
    QStringList joinable;
    for (const SchoolClass *schoolClass : eachClassOnce(classes)) {
        const QString &name = schoolClass->name;
        const bool own = std::ranges::any_of(due.classes,
                                             [&](const QString &listed) { return classKey(listed) == classKey(name); });
        // Classes are matched by classKey. A plan cell whose schoolTextKey is empty counts as no
        // lesson then.
        if (!own && !schoolTextKey(schoolClass->plan.cell(column, due.lesson)).isEmpty() && !day.away(name, due.lesson)
            && !cancelledFor(day, due.lesson, name))
            joinable << name;
    }
    return joinable;
}
