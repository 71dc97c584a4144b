/*
 * Checks the school helpers behind free-room lookups: reading a lesson's hours text, reading a day
 * from a word or a number, listing the rooms free at a day and lesson, and finding the current or
 * next lesson at a given time. withHours fills a class's hours column so that lessonAt has hours
 * to read.
 */
#include "core/school/free_rooms.h"
#include "core/school/lesson_times.h"
#include "core/school/week_days.h"
#include "support/core/school_class.h"

#include <QTest>

namespace {

// A class with its hours column: row 1 is the first text.
SchoolClass withHours(SchoolClass schoolClass, const QStringList &hours)
{
    // Rows count from 1 in column 0; empty texts are written too, so the row exists but is blank.
    for (int row = 1; row <= hours.size(); ++row)
        schoolClass.plan.setCell(0, row, hours[row - 1]);
    return schoolClass;
}

} // namespace

class FreeRoomsTest : public QObject {
    Q_OBJECT
private slots:
    void lessonTime_data();
    void lessonTime();
    void day_data();
    void day();
    void freeRooms_data();
    void freeRooms();
    void lessonAt_data();
    void lessonAt();
};

void FreeRoomsTest::lessonTime_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QTime>("start"); // invalid: unreadable
    QTest::addColumn<QTime>("end");
    const QTime eight(8, 0);
    const QTime lessonEnd(8, 45);
    // Hours and minutes may be split by a colon or a dot, and the two times by a hyphen, an en
    // dash or an em dash, with blanks allowed around the dash and at the ends.
    QTest::newRow("colons") << "8:00-8:45" << eight << lessonEnd;
    QTest::newRow("dots") << "8.00-8.45" << eight << lessonEnd;
    QTest::newRow("en dash with blanks") << "8:00 – 8:45" << eight << lessonEnd;
    QTest::newRow("em dash, blanks around") << "  08:00—08:45 " << eight << lessonEnd;
    QTest::newRow("afternoon") << "13.50 - 14.35" << QTime(13, 50) << QTime(14, 35);
    // Refused: a missing minute part, minute 60, an end before the start, a single time, or
    // nothing at all.
    QTest::newRow("no minutes") << "8-9" << QTime() << QTime();
    QTest::newRow("no hours") << "Godziny" << QTime() << QTime();
    QTest::newRow("minute 60") << "8:60-9:30" << QTime() << QTime();
    QTest::newRow("ends before it starts") << "9:00-8:15" << QTime() << QTime();
    QTest::newRow("one time") << "8:00" << QTime() << QTime();
    QTest::newRow("empty") << "" << QTime() << QTime();
}

void FreeRoomsTest::lessonTime()
{
    QFETCH(QString, text);
    QFETCH(QTime, start);
    QFETCH(QTime, end);
    const auto time = readLessonTime(text);
    QCOMPARE(time.has_value(), start.isValid());
    if (time) {
        QCOMPARE(time->start, start);
        QCOMPARE(time->end, end);
    }
}

void FreeRoomsTest::day_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("day"); // -1: none
    // Monday is 0 and Sunday 6; the numbers 1 to 7 map to 0 to 6, so 0 and 8 give none. Case and
    // Polish letters are ignored, and a short form may end with a dot.
    QTest::newRow("name") << "Środa" << 2;
    QTest::newRow("lower case without Polish letters") << "sroda" << 2;
    QTest::newRow("capitals") << "PIĄTEK" << 4;
    QTest::newRow("abbreviation") << "czw" << 3;
    QTest::newRow("abbreviation with a dot") << "Pon." << 0;
    QTest::newRow("abbreviation with Polish letters") << "śr" << 2;
    QTest::newRow("Sunday's") << "niedz" << 6;
    QTest::newRow("number") << "1" << 0;
    QTest::newRow("number 7") << "7" << 6;
    QTest::newRow("number 8") << "8" << -1;
    QTest::newRow("number 0") << "0" << -1;
    QTest::newRow("another word") << "jutro" << -1;
    QTest::newRow("empty") << "" << -1;
}

void FreeRoomsTest::day()
{
    QFETCH(QString, text);
    QFETCH(int, day);
    QCOMPARE(dayFromText(text).value_or(-1), day);
}

void FreeRoomsTest::freeRooms_data()
{
    QTest::addColumn<QList<SchoolClass>>("classes");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("lesson");
    QTest::addColumn<QStringList>("free");
    const QList<SchoolClass> school = {
        schoolClass("1A", {"2/3 Matematyka@12", "0/1 Fizyka@2", "1/1 WF@Sala gim."}),
        schoolClass("2B", {"2/3 Chemia@ 12", "0/2 Biologia@lab", "4/5 Historia@112"}),
        schoolClass("3C", {"2/3 Muzyka@lab", "3/1 WF@SALA GIM.", "3/2 WF@sala gim."}),
    };
    // At day 2, lesson 3, room 12 (once written " 12") and lab are taken; the three gym spellings
    // count as one room, listed as 1A writes it, and these rows put numbers by value before words.
    QTest::newRow("a lesson with a clash") << school << 2 << 3 << QStringList{"2", "112", "Sala gim."};
    QTest::newRow("a lesson nobody has") << school << 6 << 13 << QStringList{"2", "12", "112", "lab", "Sala gim."};
    QTest::newRow("an empty school") << QList<SchoolClass>() << 0 << 1 << QStringList();
}

void FreeRoomsTest::freeRooms()
{
    QFETCH(QList<SchoolClass>, classes);
    QFETCH(int, day);
    QFETCH(int, lesson);
    QFETCH(QStringList, free);
    QCOMPARE(::freeRooms(classes, day, lesson), free);
}

void FreeRoomsTest::lessonAt_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<int>("lesson");
    QTest::newRow("before the first") << QTime(7, 10) << 1;
    // A time belongs to the first row that ends after it: 8:00 gives 1 because 1A's row 1 ends at
    // 8:45, whereas 2B's row ending at 7:45 would have given 2.
    QTest::newRow("in the first") << QTime(8, 0) << 1;
    // 8:45 is not before row 1's end, so the result is row 2.
    QTest::newRow("at the first's end") << QTime(8, 45) << 2;
    QTest::newRow("in a break") << QTime(9, 40) << 3;
    QTest::newRow("row 3 read from the second class") << QTime(10, 20) << 3;
    // Row 3 ends at 10:35 and row 4 cannot be read, so 10:50 goes to row 5; past the last row the
    // result is 0.
    QTest::newRow("an unreadable row passed over") << QTime(10, 50) << 5;
    QTest::newRow("after the last") << QTime(15, 0) << 0;
}

// 1A writes rows 1, 2 and 4 (unreadably) and 5; 2B, later in classOrder,
// writes row 3 and another row 1, which does not count.
void FreeRoomsTest::lessonAt()
{
    QFETCH(QTime, time);
    QFETCH(int, lesson);
    const QList<SchoolClass> classes = {
        withHours(schoolClass("2B", {}), {"7:00-7:45", "", "9:50-10:35"}),
        withHours(schoolClass("1A", {}), {"8:00-8:45", "8.55-9.40", "", "dziesiąta", "11:45 – 12:30"}),
    };
    QCOMPARE(::lessonAt(classes, time), lesson);
}

QTEST_GUILESS_MAIN(FreeRoomsTest)
#include "tst_free_rooms.moc"
