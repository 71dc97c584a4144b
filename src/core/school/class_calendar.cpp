#include "core/school/class_calendar.h"

#include "core/school/lesson_times.h"
#include "core/school/room_weeks.h"
#include "core/school/school_texts.h"
#include "core/shared/version.h"

#include <QHash>
#include <QUrl>

namespace {

// Its definition as calendar programs know it, by the rules in force since
// 1996: the offsets from the time each change happens at, in local time.
const char WarsawZone[] = "BEGIN:VTIMEZONE\r\n"
                          "TZID:Europe/Warsaw\r\n"
                          "BEGIN:DAYLIGHT\r\n"
                          "TZOFFSETFROM:+0100\r\n"
                          "TZOFFSETTO:+0200\r\n"
                          "TZNAME:CEST\r\n"
                          "DTSTART:19700329T020000\r\n"
                          "RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\r\n"
                          "END:DAYLIGHT\r\n"
                          "BEGIN:STANDARD\r\n"
                          "TZOFFSETFROM:+0200\r\n"
                          "TZOFFSETTO:+0100\r\n"
                          "TZNAME:CET\r\n"
                          "DTSTART:19701025T030000\r\n"
                          "RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\n"
                          "END:STANDARD\r\n"
                          "END:VTIMEZONE\r\n";

QDate lastSunday(int year, int month)
{
    QDate day = QDate(year, month, 1).addMonths(1).addDays(-1);
    return day.addDays(-(day.dayOfWeek() % 7));
}

// Backslash, semicolon and comma escaped, as text values are. A text value
// may hold no control but the tab; here none, as no output shows them
// (visibleText), so that no line break of a cell splits the summary.
QString calendarText(const QString &text)
{
    QString escaped;
    for (const QChar c : visibleText(text)) {
        if (c == u'\\' || c == u';' || c == u',')
            escaped += u'\\';
        escaped += c;
    }
    return escaped;
}

// A content line in UTF-8, folded into lines of at most 75 octets, a
// character never split.
QByteArray contentLine(const QString &line)
{
    QByteArray folded;
    int octets = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const qsizetype length = line[i].isHighSurrogate() && i + 1 < line.size() ? 2 : 1;
        const QByteArray character = line.mid(i, length).toUtf8();
        i += length - 1;
        if (octets + character.size() > 75) {
            folded += "\r\n ";
            octets = 1;
        }
        folded += character;
        octets += int(character.size());
    }
    return folded + "\r\n";
}

QString localStamp(QDate date, QTime time)
{
    return date.toString(QStringLiteral("yyyyMMdd")) + u'T' + time.toString(QStringLiteral("HHmmss"));
}

QString utcStamp(const QDateTime &moment)
{
    return moment.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
}

// An event's lines from its identifier to its location, at the date and
// hours; `extra` (whole lines) follow DTEND.
QByteArray eventLines(const QString &uid, const QDateTime &stamp, QDate date, const LessonTime &hours,
                      const QString &summary, const QString &room, const QByteArray &extra)
{
    QByteArray lines = contentLine("UID:" + uid);
    lines += contentLine("DTSTAMP:" + utcStamp(stamp));
    lines += contentLine("DTSTART;TZID=Europe/Warsaw:" + localStamp(date, hours.start));
    lines += contentLine("DTEND;TZID=Europe/Warsaw:" + localStamp(date, hours.end));
    lines += extra;
    lines += contentLine("SUMMARY:" + calendarText(summary));
    if (!room.isEmpty())
        lines += contentLine("LOCATION:" + calendarText(roomTitle(room)));
    return lines;
}

const char *const DayCodes[DaysInWeek] = {"pn", "wt", "sr", "cz", "pt", "so", "nd"};

// The days of a weekly lesson over the term: its first and last day with
// lessons, and the days off between them.
struct LessonDays {
    QDate first;
    QDate last;
    QList<QDate> leftOut;
};

// None when no day of the term has the lesson.
std::optional<LessonDays> lessonDays(int day, const CalendarTerm &term)
{
    LessonDays days;
    for (QDate date = term.first.addDays((day + 1 - term.first.dayOfWeek() + 7) % 7); date <= term.last;
         date = date.addDays(7)) {
        if (term.isDayOff(date)) {
            days.leftOut << date;
        } else {
            if (!days.first.isValid())
                days.first = date;
            days.last = date;
        }
    }
    if (!days.first.isValid())
        return std::nullopt;
    // The event begins and ends on lessons: a day off before the first or
    // after the last is no day of the event.
    days.leftOut.removeIf([&days](QDate date) { return date < days.first || date > days.last; });
    return days;
}

} // namespace

int polandUtcOffset(QDate date, QTime time)
{
    const QDateTime local(date, time, Qt::UTC);
    const QDateTime summerFrom(lastSunday(date.year(), 3), QTime(2, 0), Qt::UTC);
    const QDateTime summerTo(lastSunday(date.year(), 10), QTime(3, 0), Qt::UTC);
    return local >= summerFrom && local < summerTo ? 7200 : 3600;
}

QString dayLessonCode(int day, int lesson)
{
    return QLatin1StringView(DayCodes[day]) + u'-' + QString::number(lesson);
}

ClassCalendar lessonCalendar(const QString &title, const QList<CalendarLesson> &lessons, const CalendarTerm &term,
                             const QDateTime &stamp, const QList<CalendarDayLesson> &dayLessons)
{
    QHash<QString, std::pair<QDate, QDate>> weeklyDays; // each weekly event's first and last day
    ClassCalendar calendar;
    QByteArray &ics = calendar.ics;
    ics += "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nCALSCALE:GREGORIAN\r\n";
    ics += contentLine(QStringLiteral("PRODID:-//Tabulo//Tabulo %1//PL").arg(QString::fromLatin1(TabuloVersion)));
    ics += contentLine("X-WR-CALNAME:" + calendarText(title));
    ics += WarsawZone;
    for (const CalendarLesson &lesson : lessons) {
        const std::optional<LessonDays> days = lessonDays(lesson.day, term);
        if (!days)
            continue;
        const auto hours = readLessonTime(lesson.hours);
        if (!hours) {
            // Several lessons of one time share its hours, and are named once.
            const std::pair<int, int> time(lesson.day, lesson.lesson);
            if (calendar.unreadableHours.isEmpty() || calendar.unreadableHours.last() != time)
                calendar.unreadableHours.append(time);
            continue;
        }
        const QDateTime lastStart(days->last, hours->start, Qt::OffsetFromUTC,
                                  polandUtcOffset(days->last, hours->start));
        ics += "BEGIN:VEVENT\r\n";
        // One EXDATE a day: the left-out lesson's local start, as DTSTART
        // gives the lessons' starts.
        QByteArray recurrence = contentLine("RRULE:FREQ=WEEKLY;UNTIL=" + utcStamp(lastStart));
        for (const QDate date : days->leftOut)
            recurrence += contentLine("EXDATE;TZID=Europe/Warsaw:" + localStamp(date, hours->start));
        ics += eventLines(lesson.uid, stamp, days->first, *hours, lesson.summary, lesson.room, recurrence);
        ics += "END:VEVENT\r\n";
        weeklyDays.insert(lesson.uid, {days->first, days->last});
    }
    for (const CalendarDayLesson &lesson : dayLessons) {
        const auto hours = readLessonTime(lesson.hours);
        const auto weekly = weeklyDays.constFind(lesson.uid);
        const bool held = !term.isDayOff(lesson.date)
                          && (lesson.cancelled
                                  ? weekly != weeklyDays.cend() && lesson.date >= weekly->first
                                        && lesson.date <= weekly->second && weekly->first.daysTo(lesson.date) % 7 == 0
                                  : lesson.date >= term.first && lesson.date <= term.last);
        if (!hours || !held)
            continue;
        // An occurrence is named by its start as the weekly event has it.
        const QByteArray cancelled = lesson.cancelled ? contentLine("RECURRENCE-ID;TZID=Europe/Warsaw:"
                                                                    + localStamp(lesson.date, hours->start))
                                                            + "STATUS:CANCELLED\r\n"
                                                      : QByteArray();
        ics += "BEGIN:VEVENT\r\n";
        ics += eventLines(lesson.uid, stamp, lesson.date, *hours, lesson.summary, lesson.room, cancelled);
        ics += "END:VEVENT\r\n";
    }
    ics += "END:VCALENDAR\r\n";
    return calendar;
}

ClassCalendar classCalendar(const SchoolClass &schoolClass, const CalendarTerm &term, const QDateTime &stamp)
{
    const TPlanRecord &plan = schoolClass.plan;
    const QString classId = QString::fromLatin1(QUrl::toPercentEncoding(schoolClass.name));
    QList<CalendarLesson> lessons;
    for (int day = 0; day < DaysInWeek; ++day) {
        for (int lesson = 1; lesson <= TPlanRecord::Rows; ++lesson) {
            const QString subject = plan.cell(subjectColumn(day), lesson).trimmed();
            const QString room = plan.cell(roomColumn(day), lesson).trimmed();
            if (subject.isEmpty() && room.isEmpty())
                continue;
            // Joined, not filled in: a class's percent-encoded name holds
            // "%2B" and the like, which arg() would take for its own.
            lessons.append({day, lesson, plan.cell(0, lesson),
                            classId + u'-' + dayLessonCode(day, lesson) + QStringLiteral("@tabulo"),
                            subject.isEmpty() ? QStringLiteral("Lekcja") : subject, room});
        }
    }
    return lessonCalendar("Plan lekcji klasy " + schoolClass.name, lessons, term, stamp);
}
