#include "core/school/class_calendar.h"
#include "core/year/public_holidays.h"
#include "support/core/school_builder.h"

#include <QTest>

namespace {

// Each event's lines of the property, unfolded, by the event's summary.
QStringList eventLines(const QByteArray &ics, const QString &summary, const QString &property)
{
    QString text = QString::fromUtf8(ics);
    text.replace("\r\n ", "");
    QStringList found;
    for (const QString &event : text.split("BEGIN:VEVENT\r\n").mid(1)) {
        if (!event.contains("\r\nSUMMARY:" + summary + "\r\n"))
            continue;
        for (const QString &line : event.split("\r\n")) {
            if (line.startsWith(property + ":") || line.startsWith(property + ";"))
                found << line;
        }
    }
    return found;
}

} // namespace

class YearCalendarTest : public QObject {
    Q_OBJECT
private slots:
    void daysOff_leftOutOfEachLesson_data();
    void daysOff_leftOutOfEachLesson();
    void everyDayOff_noEvent();
};

void YearCalendarTest::daysOff_leftOutOfEachLesson_data()
{
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QStringList>("lines");
    // Weekly lessons of November and December 2026 (winter time) with the
    // days off: the school's free day on Monday 2 November and its retreat
    // from Monday 16 to Wednesday 18, 11 November a Wednesday, the winter
    // break from Wednesday 23 December with the holidays in it.
    QTest::newRow("on Wednesdays, 11 and 18 November left out, and the break")
        << "Fizyka"
        << QStringList{"DTSTART;TZID=Europe/Warsaw:20261104T102000", "RRULE:FREQ=WEEKLY;UNTIL=20261216T092000Z",
                       "EXDATE;TZID=Europe/Warsaw:20261111T102000", "EXDATE;TZID=Europe/Warsaw:20261118T102000"};
    QTest::newRow("on Mondays, beginning after the free day")
        << "Matematyka"
        << QStringList{"DTSTART;TZID=Europe/Warsaw:20261109T080000", "RRULE:FREQ=WEEKLY;UNTIL=20261221T070000Z",
                       "EXDATE;TZID=Europe/Warsaw:20261116T080000"};
    QTest::newRow("on Thursdays, 24 and 31 December past the last lesson")
        << "Chemia"
        << QStringList{"DTSTART;TZID=Europe/Warsaw:20261105T080000", "RRULE:FREQ=WEEKLY;UNTIL=20261217T070000Z"};
    QTest::newRow("on Saturdays, ending before 26 December")
        << "Rysunek"
        << QStringList{"DTSTART;TZID=Europe/Warsaw:20261107T080000", "RRULE:FREQ=WEEKLY;UNTIL=20261219T070000Z"};
}

void YearCalendarTest::daysOff_leftOutOfEachLesson()
{
    QFETCH(QString, subject);
    QFETCH(QStringList, lines);
    const SchoolClass schoolClass = ::schoolClass(
        {"1A", {"0/1 Matematyka", "2/3 Fizyka", "3/1 Chemia", "5/1 Rysunek"}, {"8:00-8:45", "", "10:20-11:05"}});
    const CalendarTerm term = withStatutoryDaysOff(
        {QDate(2026, 11, 2),
         QDate(2026, 12, 31),
         {{QDate(2026, 11, 2), QDate(2026, 11, 2), DayOff::Kind::FreeDay, "Dzień dyrektorski"},
          {QDate(2026, 11, 16), QDate(2026, 11, 18), DayOff::Kind::FreeDay, "Rekolekcje"}}});
    const QByteArray ics = classCalendar(schoolClass, term, {}).ics;
    QStringList found;
    for (const char *property : {"DTSTART", "RRULE", "EXDATE"})
        found += eventLines(ics, subject, property);
    QCOMPARE(found, lines);
}

// A lesson whose every day is off has no event at all: an event's first day
// is one of its lessons.
void YearCalendarTest::everyDayOff_noEvent()
{
    const SchoolClass schoolClass = ::schoolClass({"1A", {"2/1 Fizyka", "3/1 Chemia"}, {"8:00-8:45"}});
    const CalendarTerm term = withStatutoryDaysOff({QDate(2026, 11, 9), QDate(2026, 11, 13)});
    const QByteArray ics = classCalendar(schoolClass, term, {}).ics;
    QCOMPARE(eventLines(ics, "Fizyka", "DTSTART"), QStringList());
    QCOMPARE(eventLines(ics, "Chemia", "DTSTART"), QStringList{"DTSTART;TZID=Europe/Warsaw:20261112T080000"});
}

QTEST_APPLESS_MAIN(YearCalendarTest)
#include "tst_year_calendar.moc"
