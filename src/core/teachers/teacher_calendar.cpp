#include "core/teachers/teacher_calendar.h"

#include <QHash>
#include <QUrl>

#include <algorithm>

namespace {

// The weekly event of the lessons given at the day and lesson, the index-th
// of them.
QString weeklyUid(const QString &teacherId, int day, int lesson, qsizetype index)
{
    return teacherId + u'-' + dayLessonCode(day, lesson) + u'-' + QString::number(index + 1)
           + QStringLiteral("@nauczyciel.tabulo");
}

// What the days change for the teacher: each lesson missed, the weekly
// lesson's occurrence cancelled, and each lesson taken for another, an event
// of its own named by the teacher, date, lesson and how many the teacher
// takes then, in a domain no weekly event has.
QList<CalendarDayLesson> substitutionLessons(const TeacherWeek &week, const QString &teacherId,
                                             const QStringList &hours, const QList<SubstitutionDay> &days)
{
    const QString key = teacherKey(week.teacher.shortName);
    QList<CalendarDayLesson> changes;
    for (const SubstitutionDay &day : days) {
        const int weekday = day.date.dayOfWeek() - 1;
        QHash<int, int> taken; // lessons taken, by lesson
        for (const LessonToCover &lesson : day.lessons) {
            const QString lessonHours = hours.value(lesson.lesson - 1);
            if (teacherKey(lesson.absentTeacher) == key) {
                const QList<QList<TeacherLesson>> given = lessonsGiven(week.at(weekday, lesson.lesson));
                const auto missed = std::ranges::find_if(given, [&](const QList<TeacherLesson> &group) {
                    return std::ranges::any_of(
                        group, [&](const TeacherLesson &one) { return lesson.classes.contains(one.className); });
                });
                if (missed != given.end())
                    changes.append({day.date, lesson.lesson, lessonHours,
                                    weeklyUid(teacherId, weekday, lesson.lesson, missed - given.begin()),
                                    lessonGivenText(*missed), missed->first().room, true});
            }
            if (lesson.cover.kind == Cover::Kind::Substitute && teacherKey(lesson.cover.teacher) == key) {
                const QString uid = teacherId + u'-' + day.date.toString(QStringLiteral("yyyyMMdd")) + u'-'
                                    + QString::number(lesson.lesson) + u'-' + QString::number(++taken[lesson.lesson])
                                    + QStringLiteral("@zastepstwo.tabulo");
                changes.append({day.date, lesson.lesson, lessonHours, uid,
                                "Zastępstwo: " + lesson.classes.join(QStringLiteral(", ")) + u' ' + lesson.subject,
                                lesson.room, false});
            }
        }
    }
    return changes;
}

} // namespace

ClassCalendar teacherCalendar(const TeacherWeek &week, const QStringList &hours, const CalendarTerm &term,
                              const QDateTime &stamp, const QList<SubstitutionDay> &days)
{
    // The key percent-encoded with its hyphens, so that the hyphens that
    // follow it tell it apart; the domain from the classes' events.
    const QString teacherId = QString::fromLatin1(QUrl::toPercentEncoding(teacherKey(week.teacher.shortName), {}, "-"));
    QList<CalendarLesson> lessons;
    for (int day = 0; day < DaysInWeek; ++day) {
        for (int lesson = 1; lesson <= TPlanRecord::Rows; ++lesson) {
            const QList<QList<TeacherLesson>> given = lessonsGiven(week.at(day, lesson));
            for (qsizetype i = 0; i < given.size(); ++i)
                lessons.append({day, lesson, hours.value(lesson - 1), weeklyUid(teacherId, day, lesson, i),
                                lessonGivenText(given[i]), given[i].first().room});
        }
    }
    return lessonCalendar("Plan lekcji: " + teacherTitle(week.teacher), lessons, term, stamp,
                          substitutionLessons(week, teacherId, hours, days));
}
