/*
 * Tests substitution planning on one worked Monday. teacherWeeks turns the classes' weekly lessons
 * and the teacher assignment into each teacher's week, and lessonsToCover lists the absent
 * teachers' lessons on a SubstitutionDay. CoverCandidates and joinableClasses then answer who can
 * take such a lesson and which class can join it. Further tests cover reading and writing lesson
 * ranges, the month count of substitutions and absences, and SubstitutionDays, which saves each
 * day as a tab-separated file under PLAN, reads it back with a list of problems, and tells whether
 * another writer changed it. Several checks rely on teacher codes matching without regard to case.
 */
#include "core/shared/io_error.h"
#include "core/substitutions/cover_candidates.h"
#include "core/substitutions/joined_lessons.h"
#include "core/substitutions/lesson_ranges.h"
#include "core/substitutions/substitution_file.h"
#include "core/substitutions/substitution_month.h"
#include "support/core/school_builder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Monday 14 December 2026. AB is absent and teaches physics to 1A at lesson
// 3; IH, absent too, teaches history to 1C then. Worked out by hand for
// AB's lesson:
// - BF teaches physics at lessons 1 and 5: in school anyway, and the subject;
// - CC teaches chemistry at lessons 2 and 4: in school anyway;
// - DF teaches physics, on Tuesday only;
// - EC, HP and GP have no lesson then: by substitutions this month, 0, 2, 5;
//   GP's Polish with 2B at lesson 3 does not hold GP, as 2B is away;
// - FM teaches 1B at lesson 3: never offered.
const QDate Monday(2026, 12, 14);

TeacherTables tables()
{
    TeacherTables tables;
    // Names stay empty, which is why the month count text below shows an empty second column.
    for (const char *name : {"AB", "BF", "CC", "DF", "EC", "FM", "GP", "HP", "IH"})
        tables.teachers.append({name, QString(), 18});
    // Each entry ties a class and a subject to a teacher; IH teaches history to both 1C and 1D,
    // which makes their shared lesson 3 a single lesson to cover.
    tables.assignment = {{"1A", "Fizyka", "AB"},  {"2A", "Fizyka", "BF"},   {"3A", "Chemia", "CC"},
                         {"3B", "Fizyka", "DF"},  {"3C", "Chemia", "EC"},   {"1B", "Matematyka", "FM"},
                         {"2B", "Polski", "GP"},  {"2C", "Plastyka", "HP"}, {"1C", "Historia", "IH"},
                         {"1D", "Historia", "IH"}};
    return tables;
}

QList<SchoolClass> classes()
{
    // Each lesson reads weekday/lesson subject@room, with weekday 0 as Monday, as the worked
    // example above bears out: 2C's art with HP falls on Wednesday and 3B's physics with DF on
    // Tuesday, so neither gives a Monday lesson.
    return {schoolClass({"1A", {"0/3 Fizyka@12"}}),
            schoolClass({"1B", {"0/3 Matematyka@14"}}),
            schoolClass({"1C", {"0/3 Historia@20"}}),
            schoolClass({"1D", {"0/3 Historia@20", "0/4 Historia@20"}}),
            schoolClass({"2A", {"0/1 Fizyka@12", "0/5 Fizyka@12"}}),
            schoolClass({"2B", {"0/3 Polski@21"}}),
            schoolClass({"2C", {"2/1 Plastyka@7"}}),
            schoolClass({"3A", {"0/2 Chemia@13", "0/4 Chemia@13"}}),
            schoolClass({"3B", {"1/1 Fizyka@12"}}),
            schoolClass({"3C", {"1/2 Chemia@13"}})};
}

SubstitutionDay monday()
{
    // The fields are the date, the absences (AB with an empty list, meaning the whole day, and IH
    // at lesson 3), the classes away (2B all day), and the lessons, left empty for lessonsToCover
    // to fill.
    return {Monday, {{"AB", {}}, {"IH", {3}}}, {{"2B", {}}}, {}};
}

QStringList names(const QList<CoverCandidate> &candidates)
{
    QStringList names;
    for (const CoverCandidate &candidate : candidates)
        names.append(candidate.teacher);
    return names;
}

QString describe(const LessonToCover &lesson)
{
    // A whole list is turned into strings so it can be compared in one QCOMPARE.
    return QString::number(lesson.lesson) + ' ' + lesson.absentTeacher + ": " + lesson.classes.join(", ") + ' '
           + lesson.subject + " (" + lesson.room + ')';
}

} // namespace

class SubstitutionsTest : public QObject {
    Q_OBJECT
private slots:
    void lessonsToCover_listsTheAbsentsLessons();
    void candidates_data();
    void candidates();
    void joinableClasses_data();
    void joinableClasses();
    void lessonRanges_data();
    void lessonRanges();
    void monthCount();
    void dayFile_roundTrip();
    void dayFile_problems_data();
    void dayFile_problems();
    void dayFile_twoEditors();
};

void SubstitutionsTest::lessonsToCover_listsTheAbsentsLessons()
{
    const QList<TeacherWeek> weeks = teacherWeeks(classes(), TeacherAssignment(tables()));
    SubstitutionDay day = monday();
    day.lessons = lessonsToCover(weeks, day);
    QStringList described;
    for (const LessonToCover &lesson : std::as_const(day.lessons))
        described.append(describe(lesson));
    // IH is absent at lesson 3 only, where 1C and 1D have history together.
    QCOMPARE(described, QStringList({"3 AB: 1A Fizyka (12)", "3 IH: 1C, 1D Historia (20)"}));

    // A cover chosen stays when the day is worked out again; a class away
    // is left out of the lesson, and a lesson of classes all away goes.
    day.lessons[1].cover = {Cover::Kind::Substitute, "EC", {}};
    day.classesAway.append(ClassAway{"1D", {3}});
    // With 1D away at lesson 3, the joint history lesson keeps only 1C but still stays, so the
    // count remains 2.
    day.lessons = lessonsToCover(weeks, day);
    QCOMPARE(day.lessons.size(), 2);
    QCOMPARE(day.lessons[1].classes, QStringList{"1C"});
    QCOMPARE(day.lessons[1].cover.teacher, "EC");
    // A teacher named absent twice has each lesson once.
    day.absences.append({"ab", {3}});
    QCOMPARE(lessonsToCover(weeks, day).size(), 2);
    // With 1A away all day, AB's lesson has no class left and disappears.
    day.classesAway.append(ClassAway{"1A", {}});
    QCOMPARE(lessonsToCover(weeks, day).size(), 1);
}

void SubstitutionsTest::candidates_data()
{
    QTest::addColumn<QString>("coverOfIH"); // who covers IH's lesson at the same time
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("ranked: in school, subject, fewest substitutions")
        << "" << QStringList{"BF", "CC", "DF", "EC", "HP", "GP"};
    QTest::newRow("a teacher covering IH then is not offered twice")
        << "BF" << QStringList{"CC", "DF", "EC", "HP", "GP"};
}

void SubstitutionsTest::candidates()
{
    QFETCH(QString, coverOfIH);
    QFETCH(QStringList, expected);
    const QList<TeacherWeek> weeks = teacherWeeks(classes(), TeacherAssignment(tables()));
    SubstitutionDay day = monday();
    day.lessons = lessonsToCover(weeks, day);
    if (!coverOfIH.isEmpty())
        day.lessons[1].cover = {Cover::Kind::Substitute, coverOfIH, {}};
    // Index 0 is AB's lesson; the counts are keyed in lower case, as substitutionsTaken writes
    // them, and EC, missing from the hash, counts as 0.
    const QList<CoverCandidate> candidates = CoverCandidates(weeks).of(day, 0, {{"gp", 5}, {"hp", 2}});
    QCOMPARE(names(candidates), expected);
    // Once BF takes IH's lesson, CC leads, and its reason has no subject part because CC does not
    // teach physics.
    QCOMPARE(candidates.first().reason, coverOfIH.isEmpty() ? "lekcje przed i po; uczy: Fizyka; zastępstw w miesiącu: 0"
                                                            : "lekcje przed i po; zastępstw w miesiącu: 0");
}

void SubstitutionsTest::joinableClasses_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<Cover::Kind>("coverOfAB");
    QTest::addColumn<QStringList>("expected");
    // At Monday's lesson 3 1A, 1B, 1C, 1D and 2B have lessons; 2B is away.
    QTest::newRow("AB's lesson of 1A") << 0 << Cover::Kind::Open << QStringList{"1B", "1C", "1D"};
    QTest::newRow("IH's lesson of 1C and 1D") << 1 << Cover::Kind::Open << QStringList{"1A", "1B"};
    // A cancelled lesson keeps its class from being offered for joining, so IH's lesson can take
    // only 1B.
    QTest::newRow("1A's lesson cancelled") << 1 << Cover::Kind::Cancelled << QStringList{"1B"};
}

void SubstitutionsTest::joinableClasses()
{
    QFETCH(int, index);
    QFETCH(Cover::Kind, coverOfAB);
    QFETCH(QStringList, expected);
    SubstitutionDay day = monday();
    day.lessons = lessonsToCover(teacherWeeks(classes(), TeacherAssignment(tables())), day);
    day.lessons[0].cover.kind = coverOfAB;
    // The global qualifier is needed because the slot's own name would otherwise hide the free
    // function.
    QCOMPARE(::joinableClasses(classes(), day, index), expected);
}

void SubstitutionsTest::lessonRanges_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<std::optional<QList<int>>>("lessons");
    QTest::addColumn<QString>("written"); // as lessonRangesText writes them back

    // An empty optional means the text could not be read, while an empty list means the whole day;
    // blanks alone give the latter.
    QTest::newRow("empty: the whole day") << "  " << std::optional(QList<int>()) << "";
    // Numbers are sorted and merged, so the 2 inside 1-3 counts once; when written back, a run of
    // three becomes a range.
    QTest::newRow("ranges and numbers") << "5; 1 - 3,2" << std::optional(QList<int>{1, 2, 3, 5}) << "1-3, 5";
    // Two consecutive numbers are written as a list, not as 3-4.
    QTest::newRow("two in a row") << "3 4 13" << std::optional(QList<int>{3, 4, 13}) << "3, 4, 13";
    QTest::newRow("an en dash") << "7–9" << std::optional(QList<int>{7, 8, 9}) << "7-9";
    // Lessons run from 1 to 13, so a single number out of range makes the whole text unreadable.
    QTest::newRow("beyond the grid") << "1-14" << std::optional<QList<int>>() << "";
    QTest::newRow("a range backwards") << "3-1" << std::optional<QList<int>>() << "";
    QTest::newRow("a word") << "1, dwa" << std::optional<QList<int>>() << "";
    QTest::newRow("an open range") << "2-" << std::optional<QList<int>>() << "";
}

void SubstitutionsTest::lessonRanges()
{
    QFETCH(QString, typed);
    QFETCH(std::optional<QList<int>>, lessons);
    QFETCH(QString, written);
    QCOMPARE(lessonsFromText(typed), lessons);
    // Only a readable text has a written form to compare.
    if (lessons)
        QCOMPARE(lessonRangesText(*lessons), written);
}

void SubstitutionsTest::monthCount()
{
    SubstitutionDay first{Monday, {}, {}, {}};
    first.lessons = {{3, "AB", {"1A"}, "Fizyka", "12", {Cover::Kind::Substitute, "BF", {}}},
                     {4, "AB", {"1A"}, "Fizyka", "12", {Cover::Kind::Cancelled, {}, {}}}};
    SubstitutionDay second{Monday.addDays(1), {}, {}, {}};
    second.lessons = {{1, "IH", {"1C", "1D"}, "Historia", "20", {Cover::Kind::Substitute, "bf", {}}},
                      {2, "XY", {"1C"}, "Historia", "20", {Cover::Kind::Joined, {}, "1D"}}};
    // Only AB, BF and CC come from the table; teachers met only in the days, IH and XY here, are
    // added to the count.
    const MonthCount count = countMonth({first, second}, tables().teachers.mid(0, 3));
    // Counted by hand: BF took two lessons, the joined classes one; AB
    // missed two, IH one; XY, not in the table, missed one.
    QCOMPARE(monthCountText(count), "Nauczyciel\tImię i nazwisko\tZastępstwa\tNieobecności\n"
                                    "AB\t\t0\t2\n"
                                    "BF\t\t2\t0\n"
                                    "CC\t\t0\t0\n"
                                    "IH\t\t0\t1\n"
                                    "XY\t\t0\t1\n");
    // Only Substitute covers count here, and BF and bf are merged under the lower-case key, which
    // gives 2.
    QCOMPARE(substitutionsTaken({first, second}), (QHash<QString, int>{{"bf", 2}}));
}

void SubstitutionsTest::dayFile_roundTrip()
{
    QTemporaryDir folder;
    // Day files go into PLAN under the given folder, which the test creates first.
    QVERIFY(QDir(folder.path()).mkdir("PLAN"));
    // The day mixes every cover kind, a subject holding a comma and quotes, an empty room and a
    // default cover, and all of them must survive saving.
    SubstitutionDay day{Monday, {{"AB", {}}, {"IH", {3, 4}}}, {{"2B", {}}, {"1D", {3}}}, {}};
    day.lessons = {{3, "AB", {"1A"}, "Fizyka", "12", {Cover::Kind::Substitute, "BF", {}}},
                   {3, "IH", {"1C", "1D"}, "Historia", "20", {Cover::Kind::Joined, {}, "2A"}},
                   {4, "IH", {"1D"}, "Historia, \"nowa\"", "", {Cover::Kind::Cancelled, {}, {}}},
                   {5, "AB", {"1A"}, "Fizyka", "12", {}}};
    SubstitutionDays days(folder.path());
    days.save(day);
    QVERIFY(QFile::exists(folder.filePath("PLAN/zastepstwa-2026-12-14.txt")));

    QStringList problems;
    // A fresh object reads back a day equal to the one saved, with no problems.
    QCOMPARE(SubstitutionDays(folder.path()).read(Monday, problems), day);
    QCOMPARE(problems, QStringList());
    // readMonth collects the saved days of December, here only this one.
    QCOMPARE(SubstitutionDays(folder.path()).readMonth(2026, 12, problems), QList<SubstitutionDay>{day});
    // A day without a file is empty; nothing is created.
    const SubstitutionDay none = SubstitutionDays(folder.path()).read(Monday.addDays(1), problems);
    QCOMPARE(none, (SubstitutionDay{Monday.addDays(1), {}, {}, {}}));
    QCOMPARE(QDir(folder.filePath("PLAN")).entryList(QDir::Files).size(), 1);
}

void SubstitutionsTest::dayFile_problems_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("problem");
    QTest::newRow("a lesson beyond the grid") << QByteArray("lekcja\t14\t1A\tFizyka\t12\tAB\tBF")
                                              << "zastepstwa-2026-12-14.txt, wiersz 2: lekcje „14” nie są numerami "
                                                 "od 1 do 13";
    QTest::newRow("an unknown kind") << QByteArray("urlop\t\t\t\t\tAB")
                                     << "zastepstwa-2026-12-14.txt, wiersz 2: wiersz nie jest nieobecnością, klasą "
                                        "poza szkołą ani lekcją: „urlop, AB”";
    QTest::newRow("a lesson without its class") << QByteArray("lekcja\t3\t\tFizyka\t12\tAB")
                                                << "zastepstwa-2026-12-14.txt, wiersz 2: wiersz nie jest "
                                                   "nieobecnością, klasą poza szkołą ani lekcją: „lekcja, 3, Fizyka, "
                                                   "12, AB”";
}

void SubstitutionsTest::dayFile_problems()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, problem);
    const QByteArray bytes = "Rodzaj\tLekcja\tKlasa\tPrzedmiot\tSala\tNauczyciel\tZast\xC4\x99pstwo\r\n" + line
                             + "\r\nnieobecny\t\t\t\t\tKW\r\n";
    QStringList problems;
    const SubstitutionDay day = substitutionDayFromFile(Monday, bytes, problems);
    // The unreadable line gives exactly one problem and is skipped.
    QCOMPARE(problems, QStringList{problem});
    // The lines that can be read are kept.
    QCOMPARE(day.absences, (QList<TeacherAbsence>{{"KW", {}}}));
}

void SubstitutionsTest::dayFile_twoEditors()
{
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir("PLAN"));
    SubstitutionDays here(folder.path());
    SubstitutionDays there(folder.path());
    QStringList problems;
    // Both editors read the day while it has no file, and without a write since, neither sees a
    // change.
    here.read(Monday, problems);
    there.read(Monday, problems);
    QVERIFY(!here.changedOnDisk(Monday));
    there.save({Monday, {{"AB", {}}}, {}, {}});
    // The file appeared after here last read, so here sees a change, while there, which wrote it,
    // does not.
    QVERIFY(here.changedOnDisk(Monday));
    QVERIFY(!there.changedOnDisk(Monday));
    // Reading again takes the new file as the state here compares against.
    here.read(Monday, problems);
    QVERIFY(!here.changedOnDisk(Monday));
    QVERIFY(QFile::remove(folder.filePath("PLAN/zastepstwa-2026-12-14.txt")));
    // Removing the file counts as a change too.
    QVERIFY(here.changedOnDisk(Monday));
}

QTEST_GUILESS_MAIN(SubstitutionsTest)
#include "tst_substitutions.moc"
