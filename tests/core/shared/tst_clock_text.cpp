/*
 * Checks that ClockFormat writes a time, seconds included, as its locale does, and that shortdate
 * writes and reads a date by one day-month-year format held for the whole process. The locale
 * gives only the separator; the format set gives the order, so each test sets it before use and
 * the last one sets it back.
 */
#include "core/shared/clock_text.h"
#include "core/shared/short_date_format.h"

#include <QTest>

class ClockTextTest : public QObject {
    Q_OBJECT
private slots:
    void clockText_data();
    void clockText();
    void shortDate_data();
    void shortDate();
    void shortDate_followsTheFormatSet();
};

void ClockTextTest::clockText_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("text");
    QTest::newRow("polish") << "pl_PL" << QTime(9, 5, 7) << "09:05:07";
    QTest::newRow("polish evening") << "pl_PL" << QTime(21, 0, 59) << "21:00:59";
    QTest::newRow("english morning") << "en_US" << QTime(9, 5, 7) << "9:05:07 AM";
    QTest::newRow("english afternoon") << "en_US" << QTime(21, 5, 7) << "9:05:07 PM";
    // A 12-hour locale shows the hour after midnight as 12.
    QTest::newRow("english midnight") << "en_US" << QTime(0, 0, 1) << "12:00:01 AM";
    // Korean puts the day-half marker before the time.
    QTest::newRow("marker before the time") << "ko_KR" << QTime(15, 30, 0) << "오후 3:30:00";
    QTest::newRow("other separator, no leading zero") << "fi_FI" << QTime(9, 5, 7) << "9.05.07";
    // Digits stay Latin; only the marker follows the locale.
    QTest::newRow("arabic keeps latin digits") << "ar_EG" << QTime(9, 5, 7) << "9:05:07 ص";
}

void ClockTextTest::clockText()
{
    QFETCH(QString, locale);
    QFETCH(QTime, time);
    QFETCH(QString, text);
    QCOMPARE(ClockFormat(QLocale(locale)).text(time), text);
}

void ClockTextTest::shortDate_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("polish") << "pl_PL" << "05.03.2024";
    // The format, not the locale's own order, puts the day first: en_US still gives 05/03.
    QTest::newRow("english") << "en_US" << "05/03/2024";
    QTest::newRow("swedish") << "sv_SE" << "05-03-2024";
    // clang-format on
}

void ClockTextTest::shortDate()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    // The format is shared by the process, so each row sets it first.
    shortdate::setFormat("dd/mm/yyyy");
    const QDate date(2024, 3, 5);
    QCOMPARE(shortdate::toText(date, QLocale(locale)), text);
    // Reading the text back must give the same date.
    QCOMPARE(shortdate::fromText(text, QLocale(locale)), date);
}

void ClockTextTest::shortDate_followsTheFormatSet()
{
    shortdate::setFormat("yyyy/mm/dd");
    // Year first, with the Polish dot though the format writes slashes.
    QCOMPARE(shortdate::toText(QDate(2024, 3, 5), QLocale("pl_PL")), QStringLiteral("2024.03.05"));
    // Set back, as the format outlives this function.
    shortdate::setFormat("dd/mm/yyyy");
    QCOMPARE(shortdate::format(), QStringLiteral("dd/mm/yyyy"));
}

QTEST_APPLESS_MAIN(ClockTextTest)
#include "tst_clock_text.moc"
