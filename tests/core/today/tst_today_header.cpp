/*
 * Tests `todayHeader`, which turns a date into a date line, a name-day line and an optional colour
 * for the class label, and `nameDays`/`nameDayLine`, the name-day lookup by month and day. The
 * header rows cover each weekday, a leap day, holidays and a year below 1000; the nameDays rows
 * cover known entries and impossible dates, which give an empty string. The last test walks every
 * day of the leap year 2024 and requires names for each, built into the line the same way.
 */
#include "core/today/name_days.h"
#include "core/today/today_header.h"

#include <QTest>

class TodayHeaderTest : public QObject {
    Q_OBJECT
private slots:
    void header_data();
    void header();
    void nameDays_data();
    void nameDays();
    void nameDays_everyPossibleDateHasNames();
};

void TodayHeaderTest::header_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("dateLine");
    QTest::addColumn<QString>("nameDayLine");
    QTest::addColumn<QColor>("colour"); // invalid: the label keeps its grey
    // clang-format off
    QTest::newRow("tuesday") << QDate(2024, 3, 5) << "05-03-2024 wtorek" << "imieniny  Adrian,Fryderyk" << QColor();
    // Day and month already two digits are printed unchanged, against the zero padding of the rows
    // above and below.
    QTest::newRow("two-digit day and month") << QDate(2025, 12, 12) << "12-12-2025 piątek"
                                             << "imieniny  Dagmara,Aleksandra" << QColor();
    QTest::newRow("leap day") << QDate(2024, 2, 29) << "29-02-2024 czwartek" << "imieniny  Rufina,Hilarego"
                              << QColor();
    // Saturday gives a blue label and Sunday a red one; a weekday keeps no colour.
    QTest::newRow("saturday") << QDate(2025, 1, 4) << "04-01-2025 sobota" << "imieniny  Eugeniusz,Tytus"
                              << QColor(Qt::blue);
    QTest::newRow("sunday") << QDate(2025, 1, 5) << "05-01-2025 niedziela" << "imieniny  Edward,Szymon"
                            << QColor(Qt::red);
    QTest::newRow("three names") << QDate(2026, 1, 6) << "06-01-2026 wtorek" << "imieniny  Kacper,Melchior,Baltazar"
                                 << QColor();
    // 1 November 2026 falls on a Sunday and is red like any Sunday, while Christmas 2026 on a
    // Friday below gets no colour, so the colour follows the weekday.
    QTest::newRow("all saints") << QDate(2026, 11, 1) << "01-11-2026 niedziela" << "imieniny  Wszystkich Świętych"
                                << QColor(Qt::red);
    QTest::newRow("christmas") << QDate(2026, 12, 25) << "25-12-2026 piątek" << "imieniny  Boże Narodzenie"
                               << QColor();
    QTest::newRow("monday") << QDate(2026, 12, 14) << "14-12-2026 poniedziałek" << "imieniny  Alfred,Izydor"
                            << QColor();
    QTest::newRow("wednesday") << QDate(2026, 12, 16) << "16-12-2026 środa" << "imieniny  Albina,Zdzisława"
                               << QColor();
    // The day and month are padded to two digits but the year is not padded to four: 999 stays
    // "999".
    QTest::newRow("year below 1000") << QDate(999, 7, 25) << "25-07-999 czwartek" << "imieniny  Jakub,Kszysztof"
                                     << QColor();
    // clang-format on
}

void TodayHeaderTest::header()
{
    QFETCH(QDate, date);
    QFETCH(QString, dateLine);
    QFETCH(QString, nameDayLine);
    QFETCH(QColor, colour);
    const TodayHeader header = todayHeader(date);
    QCOMPARE(header.today, date);
    QCOMPARE(header.dateLine, dateLine);
    QCOMPARE(header.nameDayLine, nameDayLine);
    // value_or(QColor()) turns an absent colour into an invalid QColor, which is what the weekday
    // rows expect.
    QCOMPARE(header.classLabelColour.value_or(QColor()), colour);
}

void TodayHeaderTest::nameDays_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("names");
    QTest::newRow("31 January") << 1 << 31 << "Jana,Marcelewgo";
    QTest::newRow("19 February") << 2 << 19 << "Kondrad,Manuszwet";
    QTest::newRow("3 March") << 3 << 3 << "Kunekunda,Tycjan";
    QTest::newRow("3 May") << 5 << 3 << "Anotnina,Maria";
    QTest::newRow("25 July") << 7 << 25 << "Jakub,Kszysztof";
    QTest::newRow("30 September") << 9 << 30 << "Hieromin,Zofia";
    QTest::newRow("7 November") << 11 << 7 << "Antoni,Żytomir";
    QTest::newRow("31 December") << 12 << 31 << "Melania,Sylwester";
    // One row per day past its month's end, named like "impossible 30/2", each expected to give an
    // empty string.
    for (const auto &[month, day] : {std::pair{2, 30}, {2, 31}, {4, 31}, {6, 31}, {9, 31}, {11, 31}})
        QTest::addRow("impossible %d/%d", day, month) << month << day << "";
    QTest::newRow("no month 13") << 13 << 1 << "";
    QTest::newRow("no day 0") << 1 << 0 << "";
}

void TodayHeaderTest::nameDays()
{
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(QString, names);
    QCOMPARE(::nameDays(month, day), names);
}

void TodayHeaderTest::nameDays_everyPossibleDateHasNames()
{
    // 2024 is a leap year, so 29 February is included; the loop stops once addDays crosses into
    // 2025, after 366 days.
    for (QDate date(2024, 1, 1); date.year() == 2024; date = date.addDays(1)) {
        const QString names = ::nameDays(date.month(), date.day());
        // Names must be present and at most 24 characters; the failing date is printed.
        QVERIFY2(!names.isEmpty() && names.size() <= 24, qPrintable(date.toString()));
        // The line is "imieniny", two blanks, then exactly what `nameDays` gives.
        QCOMPARE(nameDayLine(date.month(), date.day()), "imieniny  " + names);
    }
}

QTEST_APPLESS_MAIN(TodayHeaderTest)
#include "tst_today_header.moc"
