/*
 * Checks what is derived from the class plans and the teacher assignment: each teacher's week,
 * clashes of rooms and teachers across the school, the warning given for a subject typed into a
 * class plan, and the count of hours. Each test rebuilds the same small school from tables() and
 * classes(). TeacherAssignment wraps the tables for teacherWeeks and findSchoolClashes,
 * TeacherBookings is built for class 1A, and countTeacherHours sums the weeks that teacherWeeks
 * returns. Classes, subjects and short names are matched across spellings that differ in letter
 * case and surrounding blanks.
 */
#include "core/teachers/teacher_clashes.h"
#include "core/teachers/teacher_hours.h"
#include "core/teachers/teacher_weeks.h"
#include "support/core/school_builder.h"

#include <QTest>

namespace {

// A small school: KW teaches physics in 1A and 2B and chemistry in 3C; NB
// teaches religion to 1A and 1B together and English in 1A with WS, in
// groups; 2B's physics on Monday at lesson 1 clashes with 1A's.
TeacherTables tables()
{
    // The 2B row, written as 2b with fizyka and kw, must still match 2B's FIZYKA and Fizyka
    // lessons and teacher KW.
    return {{{"KW", "Anna Kowalska", 18}, {"NB", "Jan Nowak-Bury", 4}, {"WS", "", 2}, {"ZZ", "Bez lekcji", 18}},
            {{"1A", "Fizyka", "KW"},
             {"2b", " fizyka ", "kw"},
             {"3C", "Chemia", "KW"},
             {"1A", "Religia", "NB"},
             {"1B", "Religia", "NB"},
             {"1A", "Angielski", "NB"},
             {"1A", "Angielski", "WS"}}};
}

QList<SchoolClass> classes()
{
    // Each entry reads day/lesson subject@room. 1A's 4/13 physics has no room, and its Historia
    // has no assigned teacher. 1B writes religia @ 5 with blanks around the @.
    return {schoolClass({"1A", {"0/1 Fizyka@12", "0/2 Religia@5", "1/3 Angielski@7", "4/13 Fizyka", "2/1 Historia@3"}}),
            schoolClass({"1B", {"0/2 religia @ 5", "0/3 Religia@5"}}),
            schoolClass({"2B", {"0/1 FIZYKA@14", "0/3 Fizyka@12"}}),
            schoolClass({"3C", {"0/3 Chemia@12", "1/3 Chemia@12"}})};
}

QStringList weekLines(const TeacherWeek &week)
{
    QStringList lines;
    // Lists each non-empty slot as day/lesson, the lessons text, and ! where the week marks a
    // clash; lessons run from 1 to TPlanRecord::Rows.
    for (int day = 0; day < DaysInWeek; ++day) {
        for (int lesson = 1; lesson <= TPlanRecord::Rows; ++lesson) {
            if (!week.at(day, lesson).isEmpty())
                lines.append(QStringLiteral("%1/%2 ").arg(day).arg(lesson) + teacherLessonsText(week.at(day, lesson))
                             + (week.clashAt(day, lesson) ? " !" : ""));
        }
    }
    return lines;
}

} // namespace

class TeacherLessonsTest : public QObject {
    Q_OBJECT
private slots:
    void weeks_data();
    void weeks();
    void schoolClashes();
    void typedSubject_data();
    void typedSubject();
    void roomSharedTogether_data();
    void roomSharedTogether();
    void hours();
};

void TeacherLessonsTest::weeks_data()
{
    QTest::addColumn<QString>("teacher");
    QTest::addColumn<QStringList>("expected");
    // At 0/1, KW's 1A and 2B physics are in different rooms and clash. At 0/3, 2B's physics and
    // 3C's chemistry share room 12 but differ in subject, which is still a clash. The 4/13 line
    // has no room in brackets.
    QTest::newRow("subject matched in its spellings, a clash, a lesson without a room")
        << "KW"
        << QStringList{"0/1 1A Fizyka (12); 2B FIZYKA (14) !", "0/3 2B Fizyka (12); 3C Chemia (12) !",
                       "1/3 3C Chemia (12)", "4/13 1A Fizyka"};
    // The religion of 1A and 1B at 0/2, with one subject in room 5, is a single lesson listed with
    // both classes; 1B's 0/3 lesson follows on its own.
    QTest::newRow("classes taught together: one lesson, no clash")
        << "NB" << QStringList{"0/2 1A, 1B Religia (5)", "0/3 1B Religia (5)", "1/3 1A Angielski (7)"};
    QTest::newRow("a group lesson is in each teacher's week") << "WS" << QStringList{"1/3 1A Angielski (7)"};
    QTest::newRow("a teacher without lessons") << "ZZ" << QStringList();
}

void TeacherLessonsTest::weeks()
{
    QFETCH(QString, teacher);
    QFETCH(QStringList, expected);
    const QList<TeacherWeek> weeks = teacherWeeks(classes(), TeacherAssignment(tables()));
    // There is one week per teacher in the tables, ZZ included, though ZZ has no lessons.
    QCOMPARE(weeks.size(), 4);
    const auto week = std::ranges::find_if(weeks, [&](const TeacherWeek &w) { return w.teacher.shortName == teacher; });
    QVERIFY(week != weeks.end());
    QCOMPARE(weekLines(*week), expected);
}

void TeacherLessonsTest::schoolClashes()
{
    const SchoolClashes clashes = findSchoolClashes(classes(), TeacherAssignment(tables()));
    // Room 5 of 1A and 1B's religion is one lesson; room 12 at Monday's third
    // lesson is 2B's physics and 3C's chemistry, both KW's: a clash of both.
    QCOMPARE(clashes.rooms.size(), 1);
    QCOMPARE(clashes.rooms[0].room, "12");
    QCOMPARE(clashes.rooms[0].lesson, 3);
    // KW is listed for lesson 1 and for lesson 3, and the second entry holds both lessons, 2B's
    // and 3C's.
    QCOMPARE(clashes.teachers.size(), 2);
    QCOMPARE(clashes.teachers[0].teacher, "KW");
    QCOMPARE(clashes.teachers[0].lesson, 1);
    QCOMPARE(clashes.teachers[1].lesson, 3);
    QCOMPARE(clashes.teachers[1].lessons.size(), 2);

    // Without an assignment, every room held twice is a clash, as before.
    const SchoolClashes unassigned = findSchoolClashes(classes(), TeacherAssignment({}));
    // These are room 5 at 0/2 and room 12 at 0/3; with no teachers known, no teacher can clash.
    QCOMPARE(unassigned.rooms.size(), 2);
    QVERIFY(unassigned.teachers.isEmpty());
}

void TeacherLessonsTest::typedSubject_data()
{
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("room");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("lesson");
    QTest::addColumn<QString>("expected");
    // Typing fizyka in room 12 at 0/1 warns that KW teaches 2B then, naming the subject as 2B's
    // plan spells it. 1A's own physics at that time is left out of the message.
    QTest::newRow("the teacher teaches 2B then") << "fizyka"
                                                 << "12" << 0 << 1 << "Nauczyciel KW uczy w tym czasie: 2B (FIZYKA)";
    // In room 14, where 2B has physics then, the lesson counts as taught together and no warning
    // is given.
    QTest::newRow("the same lesson as 2B's: taught together") << "Fizyka"
                                                              << "14" << 0 << 1 << "";
    // Both of KW's lessons at 0/3 are named, though one of them is chemistry.
    QTest::newRow("two other lessons then")
        << "Fizyka"
        << "7" << 0 << 3 << "Nauczyciel KW uczy w tym czasie: 2B (Fizyka), 3C (Chemia)";
    // Nobody is assigned Historia in 1A, so no teacher can be busy.
    QTest::newRow("a subject nobody is assigned") << "Historia"
                                                  << "12" << 0 << 1 << "";
    QTest::newRow("religion with 1B in room 5") << "Religia"
                                                << "5" << 0 << 2 << "";
    // In room 6 the religion is a separate lesson, so NB is busy with 1B; the message keeps 1B's
    // spelling religia.
    QTest::newRow("religion with 1B in another room")
        << "Religia"
        << "6" << 0 << 2 << "Nauczyciel NB uczy w tym czasie: 1B (religia)";
    QTest::newRow("an empty subject") << ""
                                      << "12" << 0 << 1 << "";
}

void TeacherLessonsTest::typedSubject()
{
    QFETCH(QString, subject);
    QFETCH(QString, room);
    QFETCH(int, day);
    QFETCH(int, lesson);
    QFETCH(QString, expected);
    // busyText takes the class again along with the slot, subject and room, and returns an empty
    // string when there is nothing to warn about.
    const TeacherBookings bookings(classes(), tables(), "1A");
    QCOMPARE(bookings.busyText(day, lesson, u"1A", subject, room), expected);
}

void TeacherLessonsTest::roomSharedTogether_data()
{
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QList<RoomUse>>("others");
    QTest::addColumn<bool>("together");
    // Together means every other class in the room has the same subject under the same teacher;
    // subject names match regardless of case.
    QTest::newRow("religion with 1B, one teacher") << "religia" << QList<RoomUse>{{"1B", "Religia"}} << true;
    QTest::newRow("another subject") << "Religia" << QList<RoomUse>{{"1B", "Etyka"}} << false;
    QTest::newRow("physics with 2B, the same teacher") << "Fizyka" << QList<RoomUse>{{"2B", "Fizyka"}} << true;
    // 3C has no physics assignment, so its use of the room has no matching teacher and spoils the
    // whole set.
    QTest::newRow("one of two is not taught together")
        << "Fizyka" << QList<RoomUse>{{"2B", "Fizyka"}, {"3C", "Fizyka"}} << false;
    // An empty list of other uses is not a shared lesson.
    QTest::newRow("nobody else") << "Fizyka" << QList<RoomUse>{} << false;
}

void TeacherLessonsTest::roomSharedTogether()
{
    QFETCH(QString, subject);
    QFETCH(QList<RoomUse>, others);
    QFETCH(bool, together);
    const TeacherBookings bookings(classes(), tables(), "1A");
    QCOMPARE(bookings.roomSharedTogether(u"1A", subject, others), together);
}

void TeacherLessonsTest::hours()
{
    // NB has 3 lessons but 2 in 1A and 2 in 1B, because the joint religion at 0/2 counts once in
    // the total and once in each class column. The difference is lessons minus load: for KW, 6 −
    // 18 = −12. 1A's Historia has no teacher and appears nowhere.
    const TeacherHours hours = countTeacherHours(teacherWeeks(classes(), TeacherAssignment(tables())));
    // Counted by hand from the school above.
    QCOMPARE(teacherHoursText(hours), "Nauczyciel\tImię i nazwisko\tLekcje\tPensum\tRóżnica\t1A\t1B\t2B\t3C\n"
                                      "KW\tAnna Kowalska\t6\t18\t-12\t2\t0\t2\t2\n"
                                      "NB\tJan Nowak-Bury\t3\t4\t-1\t2\t2\t0\t0\n"
                                      "WS\t\t1\t2\t-1\t1\t0\t0\t0\n"
                                      "ZZ\tBez lekcji\t0\t18\t-18\t0\t0\t0\t0\n");
}

QTEST_GUILESS_MAIN(TeacherLessonsTest)
#include "tst_teacher_lessons.moc"
