/*
 * Tests the "rok" command, which prints the school year file PLAN/rok.txt as normalised
 * tab-separated rows on out, reports problems on err and returns an exit code. Each case wraps
 * showSchoolYear in a Run that captures out, err and code, with a fixed Today so the proposed year
 * does not change. When no year row is kept, the command proposes one for today's school year. The
 * proposal tests write that output back as rok.txt and check that reading it yields exactly
 * proposedSchoolYear(Today). The last test reaches the same command through runTabuloPlan's
 * argument list and its help text.
 */
#include "cli/command_line.h"
#include "cli/plan_commands.h"
#include "core/year/year_file.h"
#include "support/core/command_run.h"
#include "support/core/working_folder.h"

#include <QTest>

namespace {

// Falls in the 2026/2027 school year, which the proposals below are made for.
const QDate Today(2026, 12, 15);
const QString Header = "Od\tDo\tRodzaj\tNazwa\n";
// CRLF line ends, and the last row leaves Do empty, which the output shows as the same day as Od:
// 2027-05-04 to 2027-05-04.
const QByteArray Kept = "Od\tDo\tRodzaj\tNazwa\r\n2026-09-01\t2027-06-25\trok szkolny\r\n"
                        "2027-02-15\t2027-02-28\tprzerwa\tFerie zimowe\r\n2027-05-04\t\twolne\tEgzamin\r\n";

} // namespace

class YearCommandTest : public QObject {
    Q_OBJECT
private slots:
    void rok_data();
    void rok();
    void proposal_savedSetsTheYear();
    void proposal_keepsTheSchoolsDaysOff();
    void commandLine_runsIt();
};

void YearCommandTest::rok_data()
{
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QByteArray>("file"); // PLAN/rok.txt, none when empty
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<int>("code");
    QTest::newRow("the year kept") << QStringList{"PLAN"} << Kept
                                   << Header
                                          + "2026-09-01\t2027-06-25\trok szkolny\n2027-02-15\t2027-02-28\tprzerwa\t"
                                            "Ferie zimowe\n2027-05-04\t2027-05-04\twolne\tEgzamin\n"
                                   << "" << 0;
    // Row 5 ends the day before it starts; only that row is left out, its message goes to err, and
    // the code is 3.
    QTest::newRow("a row that cannot be read, the rest shown")
        << QStringList{"PLAN"} << Kept + "2027-06-01\t2027-05-31\twolne\r\n"
        << Header
               + "2026-09-01\t2027-06-25\trok szkolny\n2027-02-15\t2027-02-28\tprzerwa\tFerie zimowe\n"
                 "2027-05-04\t2027-05-04\twolne\tEgzamin\n"
        << "tabulo-plan: rok.txt, wiersz 5: koniec 2027-05-31 jest przed początkiem 2027-06-01\n"
        << 3;
    // A tab inside quotes stays in the Nazwa field and is printed as ␉, so the row keeps four
    // columns.
    QTest::newRow("a field with a tab shown, not splitting the line")
        << QStringList{"PLAN"}
        << QByteArray("Od\tDo\tRodzaj\tNazwa\n2026-09-01\t2027-06-25\trok szkolny\n"
                      "2027-05-04\t\twolne\t\"Dzień\tsportu\"\n")
        << Header + "2026-09-01\t2027-06-25\trok szkolny\n2027-05-04\t2027-05-04\twolne\tDzień␉sportu\n"
        << "" << 0;
    // %1 in the expected error is replaced with the folder's path when compared.
    QTest::newRow("no plan folder") << QStringList{} << QByteArray() << ""
                                    << "tabulo-plan: brak folderu planów %1/PLAN\n"
                                    << 3;
}

void YearCommandTest::rok()
{
    QFETCH(QStringList, folders);
    QFETCH(QByteArray, file);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(int, code);
    // An empty folders list makes no PLAN folder at all.
    const WorkingFolder folder(folders);
    // An empty file column writes no rok.txt.
    if (!file.isEmpty())
        folder.writeFile("PLAN/rok.txt", file);

    const Run run([&](QTextStream &o, QTextStream &e) { return showSchoolYear(folder.path(), Today, o, e); });

    QCOMPARE(run.out, out);
    QCOMPARE(run.err, err.arg(folder.path()));
    QCOMPARE(run.code, code);
}

// Without a year kept, the proposal for the school year of today: saved as
// the year's file, it is the year kept, as the window would save it.
void YearCommandTest::proposal_savedSetsTheYear()
{
    const WorkingFolder folder({"PLAN"});
    // With PLAN but no rok.txt, the command only notes on err that it proposes a year, and still
    // returns 0.
    const Run proposed([&](QTextStream &o, QTextStream &e) { return showSchoolYear(folder.path(), Today, o, e); });
    QCOMPARE(proposed.err, "tabulo-plan: brak ustawień roku szkolnego w PLAN/rok.txt; propozycja na rok szkolny "
                           "2026/2027\n");
    QCOMPARE(proposed.code, 0);
    QVERIFY(proposed.out.startsWith(Header
                                    + "2026-09-01\t2027-06-25\trok szkolny\n2026-11-01\t2026-11-01\tświęto\t"
                                      "Wszystkich Świętych\n"));
    QVERIFY(proposed.out.contains("\n2027-03-25\t2027-03-30\tprzerwa\tWiosenna przerwa świąteczna\n"));

    // The printed proposal, saved as rok.txt, must read back to the same bytes as
    // proposedSchoolYear(Today) with no problems, and print the same again with nothing on err.
    folder.writeFile("PLAN/rok.txt", proposed.out.toUtf8());
    QStringList problems;
    QCOMPARE(yearFileBytes(YearDocument(folder.path()).read(problems)), yearFileBytes(proposedSchoolYear(Today)));
    QCOMPARE(problems, QStringList());
    const Run kept([&](QTextStream &o, QTextStream &e) { return showSchoolYear(folder.path(), Today, o, e); });
    QCOMPARE(kept.out, proposed.out);
    QCOMPARE(kept.err, QString());
}

// A file of days off without the year's row: the year is not set, and
// the proposal keeps the school's own rows, not the holidays it makes.
void YearCommandTest::proposal_keepsTheSchoolsDaysOff()
{
    const WorkingFolder folder({"PLAN"});
    folder.writeFile("PLAN/rok.txt", "Od\tDo\tRodzaj\tNazwa\n2026-11-11\t\tświęto\tNiepodległość\n"
                                     "2027-02-15\t2027-02-28\tprzerwa\tFerie zimowe\n");
    const Run run([&](QTextStream &o, QTextStream &e) { return showSchoolYear(folder.path(), Today, o, e); });
    // The file has no rok szkolny row, so it counts as no year kept.
    QVERIFY(run.err.contains("brak ustawień"));
    QVERIFY(run.out.startsWith(Header + "2026-09-01\t2027-06-25\trok szkolny\n"));
    QVERIFY(run.out.endsWith("\n2027-05-27\t2027-05-27\tświęto\tBoże Ciało\n"
                             "2027-02-15\t2027-02-28\tprzerwa\tFerie zimowe\n"));
    // The date shows up exactly twice, as Od and Do of one single-day row, and no line ends with
    // the school's name Niepodległość, so only one row for that day is printed and it is not the
    // school's.
    QCOMPARE(run.out.count("2026-11-11"), 2);
    QVERIFY(!run.out.contains("Niepodległość\n"));
}

void YearCommandTest::commandLine_runsIt()
{
    const WorkingFolder folder({"PLAN"});
    folder.writeFile("PLAN/rok.txt", Kept);
    const Run run([&](QTextStream &o, QTextStream &e) {
        // The first argument is the program name, then the subcommand and its folder.
        return runTabuloPlan({"tabulo-plan", "rok", folder.path()}, o, e);
    });
    QVERIFY2(run.out.startsWith(Header + "2026-09-01\t2027-06-25\trok szkolny\n"), qPrintable(run.out));
    QCOMPARE(run.code, 0);
    // The usage printed for --help lists rok with its optional folder.
    const Run help([&](QTextStream &o, QTextStream &e) { return runTabuloPlan({"tabulo-plan", "--help"}, o, e); });
    QVERIFY2(help.out.contains("rok [FOLDER]"), qPrintable(help.out));
}

QTEST_GUILESS_MAIN(YearCommandTest)
#include "tst_year_command.moc"
