/*
 * Runs the zastepstwa command against one sample school and one saved substitution day, with one
 * row per set of arguments. Each row builds a fresh folder. It saves Wednesday's day, with AB
 * absent at lesson 2 and BF covering, and keeps the saved file's bytes. It then runs the command
 * with the folder as the last argument and compares standard output, error output and exit code.
 * Last, it checks that the saved day is unchanged and that no file for Thursday appeared, so no
 * row writes anything.
 */
#include "cli/command_line.h"
#include "core/substitutions/substitution_file.h"
#include "core/teachers/teacher_tables_document.h"
#include "support/core/command_run.h"
#include "support/core/school_builder.h"
#include "support/core/working_folder.h"

#include <QTest>

namespace {

// Wednesday 16 December 2026. AB teaches physics to 1A at lesson 2; BF
// teaches 2A at lessons 1 and 3 (in school then, and physics), CC nothing
// that day.
const QDate Wednesday(2026, 12, 16);

void writeSampleSchool(const WorkingFolder &folder)
{
    // In "2/2 Fizyka@12" the first number is the day counted from Monday as 0, so 2 is Wednesday;
    // then come the lesson, the subject and the room after the at sign.
    writeSchool(folder.path(), {.classes = {{"1A", {"2/2 Fizyka@12"}, {"8:00-8:45", "8:55-9:40"}},
                                            {"2A", {"2/1 Fizyka@14", "2/3 Fizyka@14"}}}});
    TeacherTablesDocument(folder.path())
        .save({{{"AB", "Anna Bąk", 18}, {"BF", "Bogdan Fik", 18}, {"CC", "Cezary Cis", 18}},
               {{"1A", "Fizyka", "AB"}, {"2A", "Fizyka", "BF"}}});
}

} // namespace

class SubstitutionCommandTest : public QObject {
    Q_OBJECT
private slots:
    void zastepstwa_data();
    void zastepstwa();
};

void SubstitutionCommandTest::zastepstwa_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<int>("code");
    QTest::newRow("a stored day") << QStringList{"2026-12-16"}
                                  << "Lekcja\tGodziny\tKlasa\tPrzedmiot\tSala\tNieobecny\tZastępstwo\n"
                                     "2\t8:55-9:40\t1A\tFizyka\t12\tAB\tBF\n"
                                  << "" << 0;
    QTest::newRow("a day without substitutions")
        << QStringList{"2026-12-17"} << "Lekcja\tGodziny\tKlasa\tPrzedmiot\tSala\tNieobecny\tZastępstwo\n"
        << "" << 0;
    // The lower-case "ab" still finds AB. BF is listed first, with lessons before and after and
    // one cover this month, which is the stored one. CC follows with none, and AB, the absent one,
    // is not a candidate.
    QTest::newRow("the covers for an absent teacher, the stored one kept, nothing written")
        << QStringList{"2026-12-16", "--nieobecni", "ab"}
        << "Lekcja\tGodziny\tKlasa\tPrzedmiot\tSala\tNieobecny\tZastępstwo\tKandydaci\n"
           "2\t8:55-9:40\t1A\tFizyka\t12\tAB\tBF\tBF (lekcje przed i po; uczy: Fizyka; zastępstw w miesiącu: 1), CC "
           "(zastępstw w miesiącu: 0)\n"
        << "" << 0;
    // AB's one absence and BF's one substitution both come from the stored Wednesday; CC has
    // neither.
    QTest::newRow("the month's count")
        << QStringList{"--miesiac", "2026-12"}
        << "Nauczyciel\tImię i nazwisko\tZastępstwa\tNieobecności\nAB\tAnna Bąk\t0\t1\nBF\tBogdan Fik\t1\t0\n"
           "CC\tCezary Cis\t0\t0\n"
        << "" << 0;
    // Errors in what was asked end with code 2 and leave standard output empty.
    QTest::newRow("an unknown absent teacher") << QStringList{"2026-12-16", "--nieobecni", "XY"} << ""
                                               << "tabulo-plan: brak nauczyciela „XY” w PLAN/nauczyciele.txt\n"
                                               << 2;
    QTest::newRow("not a day") << QStringList{"16.12.2026"} << ""
                               << "tabulo-plan: nieznany dzień „16.12.2026” (RRRR-MM-DD). Pomoc: tabulo-plan --help\n"
                               << 2;
    QTest::newRow("not a month") << QStringList{"--miesiac", "2026-13"} << ""
                                 << "tabulo-plan: nieznany miesiąc „2026-13” (RRRR-MM). Pomoc: tabulo-plan --help\n"
                                 << 2;
}

void SubstitutionCommandTest::zastepstwa()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(int, code);
    const WorkingFolder folder;
    writeSampleSchool(folder);
    SubstitutionDay day{Wednesday, {{"AB", {2}}}, {}, {}};
    day.lessons = {{2, "AB", {"1A"}, "Fizyka", "12", {Cover::Kind::Substitute, "BF", {}}}};
    SubstitutionDays(folder.path()).save(day);
    // Read before the run so the last checks can show that the command left it untouched.
    const QByteArray stored = folder.readFile("PLAN/zastepstwa-2026-12-16.txt");

    const Run run([&](QTextStream &o, QTextStream &e) {
        return runTabuloPlan(QStringList{"tabulo-plan", "zastepstwa"} + arguments + QStringList{folder.path()}, o, e);
    });

    QCOMPARE(run.out, out);
    QCOMPARE(run.err, err);
    QCOMPARE(run.code, code);
    QCOMPARE(folder.readFile("PLAN/zastepstwa-2026-12-16.txt"), stored);
    QVERIFY(!QFile::exists(folder.path("PLAN/zastepstwa-2026-12-17.txt")));
}

QTEST_GUILESS_MAIN(SubstitutionCommandTest)
#include "tst_substitution_command.moc"
