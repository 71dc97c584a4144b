/*
 * Answers who is absent or away at a lesson by comparing keys rather than names as typed. It also
 * turns a date and a cover into the words of the day's list.
 */
#include "core/substitutions/substitution_day.h"

#include "core/teachers/teacher_tables.h"

#include <algorithm>

bool LessonToCover::sameLesson(const LessonToCover &other) const
{
    return lesson == other.lesson && teacherKey(absentTeacher) == teacherKey(other.absentTeacher)
           && std::ranges::any_of(classes, [&](const QString &name) { return other.classes.contains(name); });
}

bool SubstitutionDay::absent(QStringView teacher, int lesson) const
{
    const QString key = teacherKey(teacher);
    return std::ranges::any_of(absences, [&](const TeacherAbsence &absence) {
        return teacherKey(absence.teacher) == key && absence.at(lesson);
    });
}

bool SubstitutionDay::away(QStringView className, int lesson) const
{
    const QString key = classKey(className);
    return std::ranges::any_of(
        classesAway, [&](const ClassAway &away) { return classKey(away.className) == key && away.at(lesson); });
}

QString substitutionsTitle(QDate date)
{
    // The day as "na" takes it.
    static const QString days[] = {"poniedziałek", "wtorek", "środę", "czwartek", "piątek", "sobotę", "niedzielę"};
    return QStringLiteral("Zastępstwa na ") + days[date.dayOfWeek() - 1] + u' '
           + date.toString(QStringLiteral("dd.MM.yyyy"));
}

QString coverText(const Cover &cover)
{
    switch (cover.kind) {
    case Cover::Kind::Substitute:
        return cover.teacher;
    case Cover::Kind::Cancelled:
        return CancelledCover;
    case Cover::Kind::Joined:
        return JoinedCoverPrefix + cover.joinedWith;
    // Open breaks out of the switch and gives the empty text.
    case Cover::Kind::Open:
        break;
    }
    return {};
}
