/*
 * Tests the clash listing that joins room clashes and teacher clashes. It first calls
 * listSchoolClashes on a school written into a temporary folder, then runs the kolizje command
 * through runTabuloPlan. Each data row gives the plans, the teachers' tables' problems, the
 * expected standard output and error and the exit code. The code is 0 without clashes, 1 with
 * clashes and 3 when a plan could not be read. The fixed Teachers tables decide which teacher each
 * subject belongs to.
 */
#include "cli/command_line.h"
#include "cli/plan_commands.h"
#include "core/teachers/teacher_tables_document.h"
#include "support/core/command_run.h"
#include "support/core/school_builder.h"
#include "support/core/working_folder.h"

#include <QTest>

namespace {

// KW teaches physics in 1A and 2B, NB religion in 1A and 1B (joined in one
// room) and in 3C.
const TeacherTablesRead Teachers{
    {{{"KW", "Anna Kowalska", DefaultTeachingLoad}, {"NB", "Jan Nowak", DefaultTeachingLoad}},
     {{"1A", "Fizyka", "KW"},
      {"2B", "Fizyka", "KW"},
      {"1A", "Religia", "NB"},
      {"1B", "Religia", "NB"},
      {"3C", "Religia", "NB"}}},
    {},
    true};

// 1A and 1B have religion together in room 5 at Monday's second lesson.
const ClassPlan Joined1A{"1A", {"0/2 Religia@5"}};
// Written in lower case and with a blank before the at sign, yet the first data row expects no
// clash, so this still counts as one lesson taught together with 1A's.
const ClassPlan Joined1B{"1B", {"0/2 religia @5"}};

} // namespace

class ClashCommandTest : public QObject {
    Q_OBJECT
private slots:
    void kolizje_data();
    void kolizje();
    void kolizje_readsTheWorkingFolder();
};

void ClashCommandTest::kolizje_data()
{
    QTest::addColumn<SchoolPlans>("classes");
    QTest::addColumn<QStringList>("problems"); // in the teachers' tables
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<int>("code");
    // 1A and 1B share NB and room 5 at the same lesson, and 2B is at another lesson, so there is
    // nothing to report.
    QTest::newRow("a joined lesson is no clash")
        << SchoolPlans{.classes = {Joined1A, Joined1B, {"2B", {"0/1 Fizyka@14"}}}} << QStringList() << "Brak kolizji.\n"
        << "" << 0;
    // The subjects differ only in case and both are matched to KW. The line keeps each class's own
    // spelling and gives each room in brackets.
    QTest::newRow("a teacher in two places")
        << SchoolPlans{.classes = {{"1A", {"0/1 Fizyka@12"}}, {"2B", {"0/1 FIZYKA@14"}}}} << QStringList()
        << "Nauczyciel KW, Poniedziałek, lekcja 1: 1A Fizyka (12); 2B FIZYKA (14)\n"
        << "" << 1;
    // Room lines come before teacher lines. 2B in room 5 makes a room clash naming all three
    // classes, and the teacher line groups the classes taught together as 1A, 1B before the
    // semicolon.
    QTest::newRow("rooms first, then teachers, a joined lesson left out")
        << SchoolPlans{.classes = {Joined1A, Joined1B, {"2B", {"0/2 Fizyka@5"}}, {"3C", {"0/2 Religia@6"}}}}
        << QStringList()
        << "Poniedziałek, lekcja 2, sala 5: 1A (Religia), 1B (religia), 2B (Fizyka)\n"
           "Nauczyciel NB, Poniedziałek, lekcja 2: 1A, 1B Religia (5); 3C Religia (6)\n"
        << "" << 1;
    // Matematyka has no teacher in the assignment, so only the room clash is listed and no teacher
    // line follows.
    QTest::newRow("a room clash of a subject no one teaches")
        << SchoolPlans{.classes = {{"1A", {"0/3 Matematyka@12"}}, {"2B", {"0/3 Fizyka@12"}}}} << QStringList()
        << "Poniedziałek, lekcja 3, sala 12: 1A (Matematyka), 2B (Fizyka)\n"
        << "" << 1;
    // Problems from the teachers' tables go to standard error after the program's name, one per
    // line, and leave the exit code at 0.
    QTest::newRow("the tables' problems told, each on its line")
        << SchoolPlans{.classes = {Joined1A}} << QStringList{"przydzial.txt, wiersz 3: nieznana klasa 9Z"}
        << "Brak kolizji.\n"
        << "tabulo-plan: przydzial.txt, wiersz 3: nieznana klasa 9Z\n"
        << 0;
    // The code is 3 even though a clash is found. err stays empty because this test hands
    // listSchoolClashes a school that was already read.
    QTest::newRow("a plan that cannot be read: the others' clashes")
        << SchoolPlans{.classes = {{"1A", {"0/1 Fizyka@12"}}, {"2B", {"0/1 Fizyka@14"}}}, .unreadable = {"1B"}}
        << QStringList() << "Nauczyciel KW, Poniedziałek, lekcja 1: 1A Fizyka (12); 2B Fizyka (14)\n"
        << "" << 3;
    QTest::newRow("a plan that cannot be read, no clash among the rest")
        << SchoolPlans{.classes = {Joined1A}, .unreadable = {"1B"}} << QStringList()
        << "Brak kolizji wśród odczytanych planów.\n"
        << "" << 3;
}

void ClashCommandTest::kolizje()
{
    QFETCH(SchoolPlans, classes);
    QFETCH(QStringList, problems);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(int, code);
    const WorkingFolder folder;
    writeSchool(folder.path(), classes);
    const School school = readSchool(folder.path());

    const Run run([&](QTextStream &o, QTextStream &e) {
        // The fixed tables are paired with the row's problems, so the problem lines come only from
        // the data row.
        return listSchoolClashes(school, {Teachers.tables, problems}, o, e);
    });

    QCOMPARE(run.out, out);
    QCOMPARE(run.err, err);
    QCOMPARE(run.code, code);
}

// From the command line: the plans and the teachers' tables of the working
// folder, the planted teacher's clash found and the joined lesson not, each
// plan that cannot be read named and left out, each line of the tables
// that cannot be taken named.
void ClashCommandTest::kolizje_readsTheWorkingFolder()
{
    const WorkingFolder folder;
    writeSchool(
        folder.path(),
        {.classes = {{"1A", {"0/1 Fizyka@12", "0/2 Religia@5"}}, {"1B", {"0/2 Religia@5"}}, {"2B", {"0/1 Fizyka@14"}}},
         .unreadable = {"3C"}});
    // The extra assignment row names class 9Z, which has no plan, so the command has to report
    // that row of przydzial.txt.
    TeacherTablesDocument(folder.path())
        .save({Teachers.tables.teachers, Teachers.tables.assignment + QList<AssignmentRow>{{"9Z", "Fizyka", "KW"}}});

    const Run run([&](QTextStream &o, QTextStream &e) {
        return runTabuloPlan({"tabulo-plan", "kolizje", folder.path()}, o, e);
    });

    QCOMPARE(run.out, QStringLiteral("Nauczyciel KW, Poniedziałek, lekcja 1: 1A Fizyka (12); 2B Fizyka (14)\n"));
    // The skipped plan is reported before the line from the tables.
    QCOMPARE(run.err, QStringLiteral("tabulo-plan: pominięto PLAN/3C.dat: Read beyond end of file\n"
                                     "tabulo-plan: przydzial.txt, wiersz 7: nie ma klasy 9Z\n"));
    // 3 rather than 1: an unreadable plan outweighs a clash that was found.
    QCOMPARE(run.code, 3);
}

QTEST_GUILESS_MAIN(ClashCommandTest)
#include "tst_clash_command.moc"
