#include "cli/plan_commands.h"
#include "core/print/print_font.h"
#include "core/school/school.h"
#include "core/timetable/cell_block_text.h"
#include "support/core/pdf_pages.h"
#include "support/core/working_folder.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTextStream>

namespace {

// The text with each path that begins at `marker` (up to a blank or a colon)
// in the folder, as the program shows it: in the platform's own separators.
QString withFolder(QString text, QStringView marker, const QString &folder)
{
    const QRegularExpression path(QRegularExpression::escape(marker) + QStringLiteral(R"(([^\s:]*))"));
    for (QRegularExpressionMatch match = path.match(text); match.hasMatch(); match = path.match(text))
        text.replace(match.capturedStart(), match.capturedLength(),
                     QDir::toNativeSeparators(folder + match.captured(1)));
    return text;
}

// A lesson as "day lesson subject room", e.g. "0 3 Matematyka 12"; the plan
// as the editor saves it, with a level and a section.
QByteArray planWith(const QStringList &lessons)
{
    TPlanRecord plan;
    plan.setLevel(u"1");
    plan.setSection(u"A");
    for (const QString &lesson : lessons) {
        const QStringList parts = lesson.split(u' ');
        const int day = parts[0].toInt();
        const int row = parts[1].toInt();
        plan.setCell(subjectColumn(day), row, parts[2]);
        plan.setCell(roomColumn(day), row, parts.value(3));
    }
    return plan.bytes();
}

void writeTo(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write the fixture %s", qPrintable(path));
}

// Each class's lessons by its name.
using Plans = QMap<QString, QStringList>;

// A working folder, not the current one, with a plan per class; a class
// given no lessons has a short, unreadable file.
struct SchoolFolder {
    WorkingFolder current; // where the command runs from
    QTemporaryDir working;

    explicit SchoolFolder(const Plans &classes)
    {
        QDir(working.path()).mkpath("PLAN");
        for (auto plan = classes.cbegin(); plan != classes.cend(); ++plan)
            writeTo(path("PLAN/" + plan.key() + ".dat"), plan->isEmpty() ? QByteArray("krótki") : planWith(*plan));
    }
    QString path(const QString &relative = {}) const { return working.filePath(relative); }

    void writeFont(const QByteArray &bytes) const
    {
        QDir(working.path()).mkpath("FONT");
        writeTo(fontFilePath(working.path(), FontFileName), bytes);
    }
};

// Runs a command with its output caught.
struct Run {
    QString out;
    QString err;
    int code = -1;

    explicit Run(const std::function<int(QTextStream &out, QTextStream &err)> &command)
    {
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        code = command(outStream, errStream);
    }
};

// Every entry under the folder with its content, to see that nothing changed.
QStringList snapshot(const QString &path)
{
    QStringList entries;
    QDirIterator entry(path, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (entry.hasNext()) {
        QFile file(entry.next());
        const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : "folder";
        entries << entry.filePath() + " " + QString::number(qHash(content));
    }
    entries.sort();
    return entries;
}

const Plans Clashing = {
    {"1A", {"0 3 Matematyka 12", "2 1 Chemia lab"}},
    {"2B", {"0 3 Fizyka 12", "2 1 Biologia LAB"}},
    {"3C", {"0 3 Muzyka 7", "2 1 Religia lab"}},
};

} // namespace

class PlanCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void sale_data();
    void sale();
    void tsv_writesTheClassAsTheGridCopiesIt();
    void tsv_failures_data();
    void tsv_failures();
    void pdf_pageEachInTheFolderPrintFont();
    void pdf_failures_data();
    void pdf_failures();
    void www_writesThePages();
    void noCommandWritesIntoTheWorkingFolder();
    void commandLine_data();
    void commandLine();
    void program_exitCodeAndOutput();
};

void PlanCommandsTest::sale_data()
{
    QTest::addColumn<Plans>("classes");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<int>("code");
    QTest::newRow("no clash") << Plans{{"1A", {"0 3 Matematyka 12"}}, {"2B", {"0 4 Fizyka 12"}}}
                              << "Brak kolizji sal.\n"
                              << "" << 0;
    QTest::newRow("clashes") << Clashing
                             << "Poniedziałek, lekcja 3, sala 12: 1A (Matematyka), 2B (Fizyka)\n"
                                "Środa, lekcja 1, sala lab: 1A (Chemia), 2B (Biologia), 3C (Religia)\n"
                             << "" << 1;
    QTest::newRow("unreadable file told and left out")
        << Plans{{"1A", {"4 2 Historia 5"}}, {"1B", {}}, {"2B", {"4 2 WF 5"}}}
        << "Piątek, lekcja 2, sala 5: 1A (Historia), 2B (WF)\n"
        << "tabulo-plan: pominięto PLAN/1B.dat: Read beyond end of file\n"
        << 1;
    QTest::newRow("no classes") << Plans() << "Brak kolizji sal.\n"
                                << "" << 0;
}

void PlanCommandsTest::sale()
{
    QFETCH(Plans, classes);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(int, code);
    const SchoolFolder school(classes);
    const Run run([&](QTextStream &o, QTextStream &e) { return listRoomClashes(school.path(), o, e); });
    QCOMPARE(run.out, out);
    QCOMPARE(run.err, err);
    QCOMPARE(run.code, code);
}

void PlanCommandsTest::tsv_writesTheClassAsTheGridCopiesIt()
{
    const SchoolFolder school(Clashing);
    TPlanRecord plan = TPlanRecord::fromBytes(planWith(Clashing["2B"]));
    plan.setCell(0, 1, u"8:00\t\"A\"");
    writeTo(school.path("PLAN/2B.dat"), plan.bytes());

    const Run run([&](QTextStream &o, QTextStream &e) { return writeClassTsv("2B", school.path(), o, e); });

    QCOMPARE(run.code, 0);
    QCOMPARE(run.err, QString());
    const QString emptyRow(TPlanRecord::Columns - 1, u'\t');
    QStringList lines = {"\"8:00\t\"\"A\"\"\"\t\t\t\t\tBiologia\tLAB" + QString(8, u'\t'), emptyRow,
                         "\tFizyka\t12" + QString(12, u'\t')};
    while (lines.size() < TPlanRecord::Rows)
        lines << emptyRow;
    QCOMPARE(run.out, lines.join(u'\n') + u'\n');
}

void PlanCommandsTest::tsv_failures_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("err");
    QTest::newRow("missing class") << "9Z"
                                   << "tabulo-plan: brak planu klasy 9Z w %1/PLAN\n";
    QTest::newRow("unreadable class") << "1B"
                                      << "tabulo-plan: nie można odczytać planu klasy 1B: Read beyond end of file\n";
    QTest::newRow("outside the plans") << "../1A"
                                       << "tabulo-plan: brak planu klasy ../1A w %1/PLAN\n";
}

void PlanCommandsTest::tsv_failures()
{
    QFETCH(QString, className);
    QFETCH(QString, err);
    const SchoolFolder school({{"1A", {"0 1 Matematyka 12"}}, {"1B", {}}});
    QFile::copy(school.path("PLAN/1A.dat"), school.path("1A.dat"));
    const QStringList before = snapshot(school.path());

    const Run run([&](QTextStream &o, QTextStream &e) { return writeClassTsv(className, school.path(), o, e); });

    QCOMPARE(run.code, 3);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err, withFolder(err, u"%1", school.path()));
    QCOMPARE(snapshot(school.path()), before); // no plan made for it
}

void PlanCommandsTest::pdf_pageEachInTheFolderPrintFont()
{
    const SchoolFolder school(Clashing);
    TFontRecord font;
    font.setFaceName(u"Liberation Serif");
    font.setPointSize(12);
    school.writeFont(font.bytes());

    const Run run([&](QTextStream &, QTextStream &e) { return writeSchoolPdf("plany.pdf", school.path(), e); });

    QCOMPARE(run.err, QString());
    QCOMPARE(run.code, 0);
    const QByteArray pdf = school.current.readFile("plany.pdf");
    QCOMPARE(pdfPageCount(pdf), Clashing.size());
    QCOMPARE(pdfOrientations(pdf), QStringList(Clashing.size(), "landscape"));
#ifndef Q_OS_WIN // Qt's offscreen platform on Windows writes text as outlines
    QVERIFY(pdf.contains("/BaseFont /LiberationSerif"));
#endif
}

void PlanCommandsTest::pdf_failures_data()
{
    QTest::addColumn<Plans>("classes");
    QTest::addColumn<QByteArray>("fontFile"); // empty: none
    QTest::addColumn<QString>("pdfPath");
    QTest::addColumn<QString>("err");
    // clang-format off
    QTest::newRow("no classes") << Plans() << QByteArray() << "plany.pdf"
                                << "tabulo-plan: brak planów klas w %1/PLAN\n";
    QTest::newRow("short font file") << Clashing << QByteArray("krótki") << "plany.pdf"
                                     << "tabulo-plan: nie można odczytać czcionki wydruku "
                                        "%1/FONT/font_wabiko_2007.dat: Read beyond end of file\n";
    QTest::newRow("no folder for the file") << Clashing << QByteArray() << "brak/plany.pdf"
                                            << "tabulo-plan: nie można zapisać " + QDir::toNativeSeparators("brak/plany.pdf")
                                                   + ": Invalid filename\n";
    // clang-format on
}

void PlanCommandsTest::pdf_failures()
{
    QFETCH(Plans, classes);
    QFETCH(QByteArray, fontFile);
    QFETCH(QString, pdfPath);
    QFETCH(QString, err);
    const SchoolFolder school(classes);
    if (!fontFile.isEmpty())
        school.writeFont(fontFile);

    const Run run([&](QTextStream &, QTextStream &e) { return writeSchoolPdf(pdfPath, school.path(), e); });

    QCOMPARE(run.code, 3);
    QCOMPARE(run.err, withFolder(err, u"%1", school.path()));
    QVERIFY(!QFileInfo::exists(school.current.path(pdfPath)));
}

void PlanCommandsTest::www_writesThePages()
{
    const SchoolFolder school(Clashing);
    const Run run([&](QTextStream &, QTextStream &e) { return writeSchoolPages("strony", school.path(), e); });
    QCOMPARE(run.err, QString());
    QCOMPARE(run.code, 0);
    QCOMPARE(QDir(school.current.path("strony")).entryList(QDir::Files),
             QStringList({"1A.html", "2B.html", "3C.html", "index.html", "styl.css"}));
}

void PlanCommandsTest::noCommandWritesIntoTheWorkingFolder()
{
    const SchoolFolder school(Clashing);
    school.writeFont(TFontRecord().bytes());
    QDir::setCurrent(school.path()); // the default working folder
    const QStringList before = snapshot(school.path());

    for (const QStringList &command : {QStringList{"sale"},
                                       {"tsv", "1A"},
                                       {"tsv", "4D"},
                                       {"pdf", school.current.path("plany.pdf")},
                                       {"www", school.current.path("strony")}}) {
        const Run run(
            [&](QTextStream &o, QTextStream &e) { return runTabuloPlan(QStringList{"tabulo-plan"} + command, o, e); });
        QVERIFY2(run.code != 2, qPrintable(run.err));
    }
    QCOMPARE(snapshot(school.path()), before);
    QVERIFY(QFileInfo::exists(school.current.path("plany.pdf")));
    QVERIFY(QFileInfo::exists(school.current.path("strony/index.html")));
}

void PlanCommandsTest::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("out"); // its start
    QTest::addColumn<QString>("err");
    const QString help = " Pomoc: tabulo-plan --help\n";
    QTest::newRow("help") << QStringList{"--help"} << 0 << "Użycie: tabulo-plan [opcje] polecenie"
                          << "";
    QTest::newRow("help, short") << QStringList{"-h", "sale"} << 0 << "Użycie:"
                                 << "";
    QTest::newRow("version") << QStringList{"--version"} << 0 << "tabulo-plan "
                             << "";
    QTest::newRow("no command") << QStringList{} << 2 << ""
                                << "tabulo-plan: brak polecenia." + help;
    QTest::newRow("unknown command") << QStringList{"sala"} << 2 << ""
                                     << "tabulo-plan: nieznane polecenie „sala”." + help;
    QTest::newRow("unknown option") << QStringList{"sale", "--cicho"} << 2 << ""
                                    << "tabulo-plan: nieznana opcja --cicho." + help;
    QTest::newRow("argument missing") << QStringList{"pdf"} << 2 << ""
                                      << "tabulo-plan: użycie: tabulo-plan pdf PLIK.pdf [FOLDER]." + help;
    QTest::newRow("too many") << QStringList{"sale", "a", "b"} << 2 << ""
                              << "tabulo-plan: użycie: tabulo-plan sale [FOLDER]." + help;
    QTest::newRow("working folder given") << QStringList{"sale", "%1"} << 1 << "Poniedziałek, lekcja 3"
                                          << "";
    QTest::newRow("the current one by default") << QStringList{"tsv", "1A"} << 3 << ""
                                                << "tabulo-plan: brak folderu planów %2/PLAN\n";
}

void PlanCommandsTest::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const SchoolFolder school(Clashing);
    arguments.replaceInStrings("%1", school.path());

    const Run run(
        [&](QTextStream &o, QTextStream &e) { return runTabuloPlan(QStringList{"tabulo-plan"} + arguments, o, e); });

    QCOMPARE(run.err, withFolder(err, u"%2", school.current.path()));
    QCOMPARE(run.out.left(out.size()), out);
    QCOMPARE(run.code, code);
}

void PlanCommandsTest::program_exitCodeAndOutput()
{
    const SchoolFolder school(Clashing);
    QProcess program;
    program.start(TABULO_PLAN, {"sale", school.path()});
    QVERIFY(program.waitForFinished());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    // A Windows console program ends its lines with CR LF.
    QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()).replace("\r\n", "\n"),
             "Poniedziałek, lekcja 3, sala 12: 1A (Matematyka), 2B (Fizyka)\n"
             "Środa, lekcja 1, sala lab: 1A (Chemia), 2B (Biologia), 3C (Religia)\n");

    program.start(TABULO_PLAN, {"--version"});
    QVERIFY(program.waitForFinished());
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()).replace("\r\n", "\n"),
             "tabulo-plan " TABULO_VERSION "\n");
}

QTEST_MAIN(PlanCommandsTest)
#include "tst_plan_commands.moc"
