/*
 * Tests teacherCalendar, which writes a teacher's week as iCalendar text: weekly events for the
 * lessons within the term and, when substitution days are given, changes on those days only. A
 * two-class school gives AB two Wednesday lessons and BF none. Three substitution days are laid
 * over it, and events reduces the produced text to one line per event for comparison.
 */
#include "core/teachers/teacher_calendar.h"
#include "core/teachers/teacher_tables.h"
#include "support/core/school_builder.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// AB teaches 1A's physics at Wednesday's first lesson and 1A's and 1B's
// religion together at the second; BF teaches nothing on Wednesdays.
QList<TeacherWeek> testWeeks()
{
    const School school = schoolOf(
        {{"1A", {"2/1 Fizyka@12", "2/2 Religia@5"}, {"8:00-8:45", "8:55-9:40", "9:50-10:35"}},
         {"1B", {"2/2 Religia@5"}}});
    TeacherTables tables;
    tables.teachers = {{"AB", "Anna Bąk"}, {"BF", "Barbara Fik"}};
    tables.assignment = {{"1A", "Fizyka", "AB"}, {"1A", "Religia", "AB"}, {"1B", "Religia", "AB"}};
    // The data rows take AB's week as index 0 and BF's as index 1.
    return teacherWeeks(school.classes, TeacherAssignment(tables));
}

// AB away on Wednesday 16 December: BF takes physics, religion is
// cancelled. A week before, BF ("bf") took a lesson the plan no longer
// holds; a week after lies beyond the term.
QList<SubstitutionDay> testDays()
{
    SubstitutionDay before{QDate(2026, 12, 9), {{"AB", {3}}}, {}, {}};
    // The chemistry at lesson 3 exists only on this day, not in the plan, and its teacher is
    // written in lower case.
    before.lessons = {{3, "AB", {"1A"}, "Chemia", "13", {Cover::Kind::Substitute, "bf", {}}}};
    SubstitutionDay day{QDate(2026, 12, 16), {{"AB", {}}}, {}, {}};
    day.lessons = {{1, "AB", {"1A"}, "Fizyka", "12", {Cover::Kind::Substitute, "BF", {}}},
                   {2, "AB", {"1A", "1B"}, "Religia", "5", {Cover::Kind::Cancelled, {}, {}}}};
    // 23 December lies past the term's end on the 18th, so this day must add no events.
    SubstitutionDay after{QDate(2026, 12, 23), {{"AB", {}}}, {}, {}};
    after.lessons = {{1, "AB", {"1A"}, "Fizyka", "12", {Cover::Kind::Substitute, "BF", {}}}};
    return {before, day, after};
}

// Each event as "UID; RECURRENCE-ID; DTSTART; SUMMARY; STATUS", the times
// local.
QStringList events(const QByteArray &ics)
{
    QStringList found;
    // Splitting at each event's start and dropping the first piece leaves one piece per event,
    // without the calendar header.
    for (const QString &event : QString::fromUtf8(ics).split("BEGIN:VEVENT\r\n").mid(1)) {
        QStringList fields;
        for (const QString name :
             {"UID:", "RECURRENCE-ID;TZID=Europe/Warsaw:", "DTSTART;TZID=Europe/Warsaw:", "SUMMARY:", "STATUS:"}) {
            // MultilineOption lets ^ and $ match at every line, and the \r of each CR LF ending is
            // kept out of the capture.
            const QRegularExpression line("^" + QRegularExpression::escape(name) + "(.*)\r$",
                                          QRegularExpression::MultilineOption);
            // A missing field gives an empty capture, so weekly events show an empty RECURRENCE-ID
            // and STATUS.
            fields << line.match(event).captured(1);
        }
        found << fields.join("; ");
    }
    return found;
}

} // namespace

class TeacherCalendarTest : public QObject {
    Q_OBJECT
private slots:
    void substitutions_changeTheirDaysOnly_data();
    void substitutions_changeTheirDaysOnly();
};

void TeacherCalendarTest::substitutions_changeTheirDaysOnly_data()
{
    QTest::addColumn<int>("teacher");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("the absent teacher's lessons kept, cancelled that day")
        << 0
        << QStringList{"ab-sr-1-1@nauczyciel.tabulo; ; 20261202T080000; 1A Fizyka; ",
                       "ab-sr-2-1@nauczyciel.tabulo; ; 20261202T085500; 1A\\, 1B Religia; ",
                       "ab-sr-1-1@nauczyciel.tabulo; 20261216T080000; 20261216T080000; 1A Fizyka; CANCELLED",
                       "ab-sr-2-1@nauczyciel.tabulo; 20261216T085500; 20261216T085500; 1A\\, 1B Religia; CANCELLED"};
    QTest::newRow("the substitute's lessons of their own")
        << 1
        << QStringList{"bf-20261209-3-1@zastepstwo.tabulo; ; 20261209T095000; Zastępstwo: 1A Chemia; ",
                       "bf-20261216-1-1@zastepstwo.tabulo; ; 20261216T080000; Zastępstwo: 1A Fizyka; "};
}

void TeacherCalendarTest::substitutions_changeTheirDaysOnly()
{
    QFETCH(int, teacher);
    QFETCH(QStringList, expected);
    const TeacherWeek week = testWeeks()[teacher];
    const QDateTime stamp(QDate(2026, 12, 1), QTime(0, 0), Qt::UTC);

    const ClassCalendar calendar = teacherCalendar(week, {"8:00-8:45", "8:55-9:40", "9:50-10:35"},
                                                   CalendarTerm{QDate(2026, 12, 1), QDate(2026, 12, 18)}, stamp,
                                                   testDays());
    QCOMPARE(events(calendar.ics), expected);
    // Without the days, the weekly lessons alone, as before.
    const ClassCalendar plain = teacherCalendar(week, {"8:00-8:45", "8:55-9:40", "9:50-10:35"},
                                                CalendarTerm{QDate(2026, 12, 1), QDate(2026, 12, 18)}, stamp);
    // For AB the filter keeps just the two weekly events; for BF, who has no Wednesday lessons, it
    // keeps none, so the plain calendar must have no events.
    QCOMPARE(events(plain.ics), expected.filter("; ; 20261202"));
}

QTEST_APPLESS_MAIN(TeacherCalendarTest)
#include "tst_teacher_calendar.moc"
