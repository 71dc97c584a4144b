#include "core/teachers/teacher_calendar.h"

#include <QUrl>

ClassCalendar teacherCalendar(const TeacherWeek &week, const QStringList &hours, const CalendarTerm &term,
                              const QDateTime &stamp)
{
    // The key percent-encoded with its hyphens, so that the hyphens that
    // follow it tell it apart; the domain from the classes' events.
    const QString teacherId = QString::fromLatin1(QUrl::toPercentEncoding(teacherKey(week.teacher.shortName), {}, "-"));
    QList<CalendarLesson> lessons;
    for (int day = 0; day < DaysInWeek; ++day) {
        for (int lesson = 1; lesson <= TPlanRecord::Rows; ++lesson) {
            const QList<QList<TeacherLesson>> given = lessonsGiven(week.at(day, lesson));
            for (qsizetype i = 0; i < given.size(); ++i) {
                const QString uid = teacherId + u'-' + dayLessonCode(day, lesson) + u'-' + QString::number(i + 1)
                                    + QStringLiteral("@nauczyciel.tabulo");
                lessons.append(
                    {day, lesson, hours.value(lesson - 1), uid, lessonGivenText(given[i]), given[i].first().room});
            }
        }
    }
    return lessonCalendar("Plan lekcji: " + teacherTitle(week.teacher), lessons, term, stamp);
}
