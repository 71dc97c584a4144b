/*
 * Checks the year calendar functions against fixed dates: Easter Sunday across a run of years, the
 * public holidays of a year, the regulation breaks, the school year proposed for a given day and
 * its days off, whether a date is off in a given year, and which days off count as statutory. Each
 * data-driven slot has a matching _data function whose rows QTest runs one at a time through
 * QFETCH. daysText turns DayOff lists into plain strings, so a whole list is compared in one
 * QCOMPARE and a failure shows the day that differs.
 */
#include "core/year/public_holidays.h"
#include "core/year/school_year.h"

#include <QTest>

namespace {

// Writes each day off as its ISO first date, then " – " and the ISO last date only when the span
// is longer than one day, then its name. For example, the break from 2027-03-25 to 2027-03-30
// becomes "2027-03-25 – 2027-03-30 Wiosenna przerwa świąteczna" and a single holiday becomes
// "2027-01-01 Nowy Rok". List order is kept, so the comparisons check order as well.
QStringList daysText(const QList<DayOff> &days)
{
    QStringList texts;
    for (const DayOff &day : days) {
        QString text = day.first.toString(Qt::ISODate);
        if (day.last != day.first)
            text += " – " + day.last.toString(Qt::ISODate);
        texts << text + " " + day.name;
    }
    return texts;
}

} // namespace

// Registers DayOff with Qt's meta-type system so that statutory_data can declare a DayOff column
// and statutory can QFETCH it; addColumn<DayOff> needs this to compile.
Q_DECLARE_METATYPE(DayOff)

class SchoolYearTest : public QObject {
    Q_OBJECT
private slots:
    void easter_data();
    void easter();
    void holidays_data();
    void holidays();
    void breaks_followEaster();
    void proposal_data();
    void proposal();
    void proposal_holdsTheDaysOffOfItsDays();
    void dayOff_data();
    void dayOff();
    void statutory_data();
    void statutory();
};

// Rows are named by their year through "%d", so a failing row shows which year is wrong.
void SchoolYearTest::easter_data()
{
    QTest::addColumn<QDate>("sunday");
    for (const QDate sunday :
         {QDate(2026, 4, 5), QDate(2027, 3, 28), QDate(2028, 4, 16), QDate(2029, 4, 1), QDate(2030, 4, 21),
          QDate(2031, 4, 13), QDate(2032, 3, 28), QDate(2033, 4, 17), QDate(2034, 4, 9), QDate(2035, 3, 25)})
        QTest::addRow("%d", sunday.year()) << sunday;
    // The bounds of the computus: the earliest and the latest Easter.
    QTest::newRow("22 March") << QDate(2285, 3, 22);
    QTest::newRow("25 April") << QDate(2038, 4, 25);
}

void SchoolYearTest::easter()
{
    QFETCH(QDate, sunday);
    // The expected Sunday also carries the year passed in, so one column is enough.
    QCOMPARE(easterSunday(sunday.year()), sunday);
}

void SchoolYearTest::holidays_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QStringList>("days");
    // 2024: Easter on 31 March, no holiday on Christmas Eve yet.
    QTest::newRow("2024") << 2024
                          << QStringList{"2024-01-01 Nowy Rok",
                                         "2024-01-06 Święto Trzech Króli",
                                         "2024-03-31 Wielkanoc",
                                         "2024-04-01 Poniedziałek Wielkanocny",
                                         "2024-05-01 Święto Pracy",
                                         "2024-05-03 Święto Konstytucji 3 Maja",
                                         "2024-05-19 Zielone Świątki",
                                         "2024-05-30 Boże Ciało",
                                         "2024-08-15 Wniebowzięcie Najświętszej Maryi Panny",
                                         "2024-11-01 Wszystkich Świętych",
                                         "2024-11-11 Narodowe Święto Niepodległości",
                                         "2024-12-25 Boże Narodzenie",
                                         "2024-12-26 Drugi dzień Bożego Narodzenia"};
    // Unlike 2024, 2027 includes Christmas Eve, so the list depends on the year beyond Easter
    // alone. The movable feasts follow Easter: Easter Monday is the next day, Zielone Świątki is
    // 49 days later (28 March + 49 = 16 May) and Boże Ciało 60 days later (27 May); for 2024, 31
    // March gives 19 and 30 May.
    QTest::newRow("2027") << 2027
                          << QStringList{"2027-01-01 Nowy Rok",
                                         "2027-01-06 Święto Trzech Króli",
                                         "2027-03-28 Wielkanoc",
                                         "2027-03-29 Poniedziałek Wielkanocny",
                                         "2027-05-01 Święto Pracy",
                                         "2027-05-03 Święto Konstytucji 3 Maja",
                                         "2027-05-16 Zielone Świątki",
                                         "2027-05-27 Boże Ciało",
                                         "2027-08-15 Wniebowzięcie Najświętszej Maryi Panny",
                                         "2027-11-01 Wszystkich Świętych",
                                         "2027-11-11 Narodowe Święto Niepodległości",
                                         "2027-12-24 Wigilia Bożego Narodzenia",
                                         "2027-12-25 Boże Narodzenie",
                                         "2027-12-26 Drugi dzień Bożego Narodzenia"};
}

void SchoolYearTest::holidays()
{
    QFETCH(int, year);
    QFETCH(QStringList, days);
    // The lists are compared in order, so publicHolidays must return its days sorted by date.
    QCOMPARE(daysText(publicHolidays(year)), days);
}

void SchoolYearTest::breaks_followEaster()
{
    // The spring break runs from the Thursday before Easter Sunday (28 March 2027) to the Tuesday
    // after it, so it moves with Easter. The winter break keeps the fixed dates 23 to 31 December.
    QCOMPARE(daysText(regulationBreaks(2027)), QStringList({"2027-03-25 – 2027-03-30 Wiosenna przerwa świąteczna",
                                                            "2027-12-23 – 2027-12-31 Zimowa przerwa świąteczna"}));
}

void SchoolYearTest::proposal_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    // The year begins on 1 September, or on the next Monday when that day is a Friday, Saturday or
    // Sunday (2023: Friday 1st gives Monday 4th). It ends on the first Friday after 20 June: 25
    // June in 2027, and 27 June in 2025, because 20 June 2025 is itself a Friday.
    QTest::newRow("in the autumn") << QDate(2026, 12, 15) << QDate(2026, 9, 1) << QDate(2027, 6, 25);
    QTest::newRow("1 September a Friday") << QDate(2024, 3, 5) << QDate(2023, 9, 4) << QDate(2024, 6, 21);
    QTest::newRow("a Saturday") << QDate(2030, 1, 10) << QDate(2029, 9, 3) << QDate(2030, 6, 21);
    QTest::newRow("a Sunday") << QDate(2024, 9, 20) << QDate(2024, 9, 2) << QDate(2025, 6, 27);
    QTest::newRow("a Thursday") << QDate(2033, 10, 1) << QDate(2033, 9, 1) << QDate(2034, 6, 23);
    QTest::newRow("20 June a Friday: the next one") << QDate(2025, 1, 10) << QDate(2024, 9, 2) << QDate(2025, 6, 27);
    // The year that began the previous September is proposed up to 30 June, even after its last
    // day, and the next year is proposed from 1 July onward.
    QTest::newRow("in June, the year ending") << QDate(2027, 6, 30) << QDate(2026, 9, 1) << QDate(2027, 6, 25);
    QTest::newRow("in the summer, the year to come") << QDate(2026, 7, 1) << QDate(2026, 9, 1) << QDate(2027, 6, 25);
}

void SchoolYearTest::proposal()
{
    QFETCH(QDate, today);
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    // first and last are compared separately, so a failing row shows which end differs.
    const SchoolYear year = proposedSchoolYear(today);
    QCOMPARE(year.first, first);
    QCOMPARE(year.last, last);
}

// Breaks and holidays come in one list ordered by first date. A holiday inside a break, such as 24
// December within the winter break, keeps its own entry, and a holiday on a Sunday, such as 1
// November 2026, is still listed.
void SchoolYearTest::proposal_holdsTheDaysOffOfItsDays()
{
    // Those before 1 September and after June's last Friday are of other
    // years: Corpus Christi 2027 falls on 27 May, 15 August after the year.
    QCOMPARE(
        daysText(proposedSchoolYear(QDate(2026, 10, 1)).daysOff),
        QStringList({"2026-11-01 Wszystkich Świętych", "2026-11-11 Narodowe Święto Niepodległości",
                     "2026-12-23 – 2026-12-31 Zimowa przerwa świąteczna", "2026-12-24 Wigilia Bożego Narodzenia",
                     "2026-12-25 Boże Narodzenie", "2026-12-26 Drugi dzień Bożego Narodzenia", "2027-01-01 Nowy Rok",
                     "2027-01-06 Święto Trzech Króli", "2027-03-25 – 2027-03-30 Wiosenna przerwa świąteczna",
                     "2027-03-28 Wielkanoc", "2027-03-29 Poniedziałek Wielkanocny", "2027-05-01 Święto Pracy",
                     "2027-05-03 Święto Konstytucji 3 Maja", "2027-05-16 Zielone Świątki", "2027-05-27 Boże Ciało"}));
}

// Rows sit on both edges of the break from 15 to 28 February 2027, so both of its ends are checked
// as inclusive. Saturday 8 May 2027 is not off, because isDayOff looks only at the year's listed
// days off and not at weekends.
void SchoolYearTest::dayOff_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<bool>("off");
    QTest::newRow("the day before a break") << QDate(2027, 2, 14) << false;
    QTest::newRow("a break's first day") << QDate(2027, 2, 15) << true;
    QTest::newRow("its last") << QDate(2027, 2, 28) << true;
    QTest::newRow("the day after") << QDate(2027, 3, 1) << false;
    QTest::newRow("a free day") << QDate(2027, 5, 4) << true;
    QTest::newRow("a Saturday of lessons") << QDate(2027, 5, 8) << false;
}

void SchoolYearTest::dayOff()
{
    QFETCH(QDate, date);
    QFETCH(bool, off);
    // The year is built by hand with just two days off and no public holidays, so only these
    // entries decide the result.
    const SchoolYear year{QDate(2026, 9, 1),
                          QDate(2027, 6, 25),
                          {{QDate(2027, 2, 15), QDate(2027, 2, 28), DayOff::Kind::Break, "Ferie zimowe"},
                           {QDate(2027, 5, 4), QDate(2027, 5, 4), DayOff::Kind::FreeDay, "Egzamin"}}};
    QCOMPARE(year.isDayOff(date), off);
}

// A Holiday is statutory only when its date is a public holiday, whatever its name, and the same
// date marked as FreeDay is not. A Break is statutory only when it matches the regulation winter
// break of 23 to 31 December exactly, so one starting on the 21st is not.
void SchoolYearTest::statutory_data()
{
    QTest::addColumn<DayOff>("day");
    QTest::addColumn<bool>("statutory");
    using Kind = DayOff::Kind;
    QTest::newRow("a holiday, named otherwise")
        << DayOff{QDate(2026, 11, 11), QDate(2026, 11, 11), Kind::Holiday, "Niepodległość"} << true;
    QTest::newRow("a holiday's day as the school's free day")
        << DayOff{QDate(2026, 11, 11), QDate(2026, 11, 11), Kind::FreeDay, "Niepodległość"} << false;
    QTest::newRow("the winter break") << DayOff{QDate(2026, 12, 23), QDate(2026, 12, 31), Kind::Break, "Przerwa"}
                                      << true;
    QTest::newRow("a longer one") << DayOff{QDate(2026, 12, 21), QDate(2026, 12, 31), Kind::Break, "Przerwa"} << false;
    QTest::newRow("a day that is no holiday")
        << DayOff{QDate(2026, 11, 10), QDate(2026, 11, 10), Kind::Holiday, "Święto szkoły"} << false;
}

void SchoolYearTest::statutory()
{
    QFETCH(DayOff, day);
    QFETCH(bool, statutory);
    QCOMPARE(isStatutory(day), statutory);
}

QTEST_APPLESS_MAIN(SchoolYearTest)
#include "tst_school_year.moc"
