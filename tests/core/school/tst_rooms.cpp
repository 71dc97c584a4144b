/*
 * Checks the same hours, day, free-room and current-lesson readers as the free-rooms test,
 * building its classes through the school builder's named fields. It also checks roomWeeks, which
 * gathers every booking into one week per room, and schoolHours, the single hours column taken
 * from all classes.
 */
#include "core/school/free_rooms.h"
#include "core/school/lesson_times.h"
#include "core/school/room_weeks.h"
#include "core/school/week_days.h"
#include "support/core/school_builder.h"

#include <QTest>

class RoomsTest : public QObject {
    Q_OBJECT
private slots:
    void lessonTime_data();
    void lessonTime();
    void day_data();
    void day();
    void roomWeeks_byRoomWithClashes();
    void freeRooms_data();
    void freeRooms();
    void lessonAt_data();
    void lessonAt();
};

void RoomsTest::lessonTime_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QTime>("start"); // invalid: unreadable
    QTest::addColumn<QTime>("end");
    const QTime eight(8, 0);
    const QTime lessonEnd(8, 45);
    QTest::newRow("colons") << "8:00-8:45" << eight << lessonEnd;
    QTest::newRow("dots") << "8.00-8.45" << eight << lessonEnd;
    QTest::newRow("en dash with blanks") << "8:00 – 8:45" << eight << lessonEnd;
    QTest::newRow("em dash, blanks around") << "  08:00—08:45 " << eight << lessonEnd;
    QTest::newRow("afternoon") << "13.50 - 14.35" << QTime(13, 50) << QTime(14, 35);
    QTest::newRow("no minutes") << "8-9" << QTime() << QTime();
    QTest::newRow("no hours") << "Godziny" << QTime() << QTime();
    QTest::newRow("minute 60") << "8:60-9:30" << QTime() << QTime();
    QTest::newRow("ends before it starts") << "9:00-8:15" << QTime() << QTime();
    QTest::newRow("one time") << "8:00" << QTime() << QTime();
    QTest::newRow("empty") << "" << QTime() << QTime();
}

void RoomsTest::lessonTime()
{
    QFETCH(QString, text);
    QFETCH(QTime, start);
    QFETCH(QTime, end);
    // No value marks an unreadable text, and it is matched against an invalid expected start.
    const auto time = readLessonTime(text);
    QCOMPARE(time.has_value(), start.isValid());
    if (time) {
        QCOMPARE(time->start, start);
        QCOMPARE(time->end, end);
    }
}

void RoomsTest::day_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("day"); // -1: none
    QTest::newRow("name") << "Środa" << 2;
    QTest::newRow("lower case without Polish letters") << "sroda" << 2;
    QTest::newRow("capitals") << "PIĄTEK" << 4;
    QTest::newRow("abbreviation") << "czw" << 3;
    QTest::newRow("abbreviation with a dot") << "Pon." << 0;
    QTest::newRow("abbreviation with Polish letters") << "śr" << 2;
    QTest::newRow("Sunday's") << "niedz" << 6;
    QTest::newRow("number") << "1" << 0;
    QTest::newRow("number 7") << "7" << 6;
    // Only 1 to 7 are day numbers.
    QTest::newRow("number 8") << "8" << -1;
    QTest::newRow("number 0") << "0" << -1;
    QTest::newRow("another word") << "jutro" << -1;
    QTest::newRow("empty") << "" << -1;
}

void RoomsTest::day()
{
    QFETCH(QString, text);
    QFETCH(int, day);
    QCOMPARE(dayFromText(text).value_or(-1), day);
}

// Room 12 is held twice on Monday's first lesson; "lab" and "LAB" are one
// room, spelled as first met of equal counts; 1A listed twice counts once.
void RoomsTest::roomWeeks_byRoomWithClashes()
{
    const QList<SchoolClass> classes = {
        schoolClass({"3C", {"1/3 Biologia@LAB"}}),
        schoolClass({"1A", {"0/1 Matematyka@12", "4/13 @12"}}),
        schoolClass({"2B", {"0/1 Fizyka@ 12 ", "1/3 Chemia@lab"}}),
        schoolClass({"1A", {"6/1 WF@Sala gim."}}),
    };
    // The second 1A entry adds nothing, so its gym lesson makes no week and only 12 and lab
    // remain.
    const QList<RoomWeek> weeks = roomWeeks(classes);
    QCOMPARE(weeks.size(), 2);
    const auto described = [](const QList<RoomUse> &uses) { return roomUsesText(uses); };
    QCOMPARE(weeks[0].room, QStringLiteral("12"));
    QCOMPARE(described(weeks[0].at(0, 1)), QStringLiteral("1A (Matematyka), 2B (Fizyka)"));
    // A lesson without a subject shows the class alone.
    QCOMPARE(described(weeks[0].at(4, 13)), QStringLiteral("1A"));
    QCOMPARE(weeks[1].room, QStringLiteral("lab"));
    // 2B comes before 3C in class order, so its "lab" is the spelling kept.
    QCOMPARE(described(weeks[1].at(1, 3)), QStringLiteral("2B (Chemia), 3C (Biologia)"));
    int held = 0;
    for (const RoomWeek &week : weeks)
        for (const QList<RoomUse> &uses : week.uses)
            held += !uses.isEmpty();
    QCOMPARE(held, 3);
    // With no classes there are no weeks.
    QVERIFY(roomWeeks({}).isEmpty());
}

void RoomsTest::freeRooms_data()
{
    QTest::addColumn<QList<SchoolClass>>("classes");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("lesson");
    QTest::addColumn<QStringList>("free");
    const QList<SchoolClass> school = {
        schoolClass({"1A", {"2/3 Matematyka@12", "0/1 Fizyka@2", "1/1 WF@Sala gim."}}),
        schoolClass({"2B", {"2/3 Chemia@ 12", "0/2 Biologia@lab", "4/5 Historia@112"}}),
        schoolClass({"3C", {"2/3 Muzyka@lab", "3/1 WF@SALA GIM.", "3/2 WF@sala gim."}}),
    };
    QTest::newRow("a lesson with a clash") << school << 2 << 3 << QStringList{"2", "112", "Sala gim."};
    // With nobody at 6/13, every room in the school is free, in the order shown.
    QTest::newRow("a lesson nobody has") << school << 6 << 13 << QStringList{"2", "12", "112", "lab", "Sala gim."};
    QTest::newRow("an empty school") << QList<SchoolClass>() << 0 << 1 << QStringList();
}

void RoomsTest::freeRooms()
{
    QFETCH(QList<SchoolClass>, classes);
    QFETCH(int, day);
    QFETCH(int, lesson);
    QFETCH(QStringList, free);
    // The qualified name reaches the tested function, which this slot's own name would hide.
    QCOMPARE(::freeRooms(classes, day, lesson), free);
}

void RoomsTest::lessonAt_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<int>("lesson");
    QTest::newRow("before the first") << QTime(7, 10) << 1;
    QTest::newRow("in the first") << QTime(8, 0) << 1;
    QTest::newRow("at the first's end") << QTime(8, 45) << 2;
    // 9:40 is row 2's end, so the break leads to row 3.
    QTest::newRow("in a break") << QTime(9, 40) << 3;
    QTest::newRow("row 3 read from the second class") << QTime(10, 20) << 3;
    QTest::newRow("an unreadable row passed over") << QTime(10, 50) << 5;
    // Past 12:30, the last readable end, no lesson follows and the result is 0.
    QTest::newRow("after the last") << QTime(15, 0) << 0;
}

// 1A writes rows 1, 2 and 4 (unreadably) and 5; 2B, later in classOrder,
// writes row 3 and another row 1, which does not count.
void RoomsTest::lessonAt()
{
    QFETCH(QTime, time);
    QFETCH(int, lesson);
    const QList<SchoolClass> classes = {
        schoolClass({.name = "2B", .hours = {"7:00-7:45", "", "9:50-10:35"}}),
        schoolClass({.name = "1A", .hours = {"8:00-8:45", "8.55-9.40", "", "dziesiąta", "11:45 – 12:30"}}),
    };
    QCOMPARE(::lessonAt(classes, time), lesson);
    // schoolHours gives 13 rows, each holding the first readable text in class order, kept as
    // written. Row 1 takes 1A's 8:00-8:45 rather than 2B's 7:00-7:45, and row 3 takes 2B's
    // 9:50-10:35 in place of 1A's empty row. Row 4 stays empty because "dziesiąta" cannot be read,
    // and rows 6 to 13 are empty.
    QCOMPARE(schoolHours(classes), (QStringList{"8:00-8:45", "8.55-9.40", "9:50-10:35", "", "11:45 – 12:30", "", "", "",
                                                "", "", "", "", ""}));
}

QTEST_GUILESS_MAIN(RoomsTest)
#include "tst_rooms.moc"
