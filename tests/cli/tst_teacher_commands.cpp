/*
 * Checks the teacher commands of tabulo-plan: a teacher's week, the teachers' hours, teacher
 * calendars in iCalendar form and teacher pages on the generated site. Each test builds a
 * temporary school from one fixed set of class plans plus teacher and assignment tables. It runs
 * the command line with its output caught and compares the printed text, the error lines and the
 * exit code. Calendar tests write the ics output to a file and pull property values out of it line
 * by line. A single data set holds a clash, a joint lesson and a group lesson.
 */
#include "cli/command_line.h"
#include "core/substitutions/substitution_file.h"
#include "core/timetable/plan_file.h"
#include "core/web/school_site.h"
#include "support/core/command_run.h"
#include "support/core/school_builder.h"
#include "support/core/working_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

namespace {

// Lesson hours shared by every class, so lesson n runs at Hours[n - 1]; weekLine reads the same
// list.
const QStringList Hours = {"8:00-8:45", "8:50-9:35", "9:45-10:30"};

// KW teaches 1A's physics and 1B's chemistry at Monday's first lesson (a
// clash) and 2B's PE with AN (a group lesson); KS teaches 1A and 1B
// religion together in room 5.
const SchoolPlans School = {.classes = {
                                {"1A", {"0/1 Fizyka@12", "0/2 Religia@5", "1/1 Matematyka@10"}, Hours},
                                {"1B", {"0/1 Chemia@14", "0/2 religia @5"}, Hours},
                                {"2B", {"0/3 WF@sg"}, Hours},
                            }};

// Lines end in CRLF. KS has no pensum, yet the commands below show 18 for KS.
const QByteArray Teachers = "Skrót\tImię i nazwisko\tPensum\r\n"
                            "KW\tAnna Kowalska\t18\r\n"
                            "KS\tJan Nowak\t\r\n"
                            "AN\tAdam Nowicki\t2\r\n";

// 2B's WF has two teachers, which makes the group lesson; KS teaches religion in both 1A and 1B,
// which makes the joint one. With the header as row 1, the last line here is row 8, so a line
// appended in a test is row 9.
const QByteArray Assignment = "Klasa\tPrzedmiot\tNauczyciel\r\n"
                              "1A\tFizyka\tKW\r\n"
                              "1B\tChemia\tKW\r\n"
                              "1A\tReligia\tKS\r\n"
                              "1B\tReligia\tKS\r\n"
                              "2B\tWF\tKW\r\n"
                              "2B\tWF\tAN\r\n"
                              "1A\tMatematyka\tAN\r\n";

// A working folder, not the current one, with the school's plans and, unless
// left out, its teachers' tables.
struct TeacherFolder {
    WorkingFolder current; // where the command runs from
    // A separate temporary folder holding the school's PLAN; the tests pass its path as the
    // command's last argument.
    QTemporaryDir working;

    explicit TeacherFolder(const QByteArray &teachers = Teachers, const QByteArray &assignment = Assignment)
    {
        writeSchool(working.path(), School);
        // A null array leaves the file out. Only a default-constructed QByteArray() is null, so an
        // empty but non-null array would still write an empty file.
        if (!teachers.isNull())
            writeFixture(working.filePath("PLAN/nauczyciele.txt"), teachers);
        if (!assignment.isNull())
            writeFixture(working.filePath("PLAN/przydzial.txt"), assignment);
    }
};

// The command line's run with its output caught.
Run tabuloPlan(const QStringList &arguments)
{
    return Run([&](QTextStream &out, QTextStream &err) {
        return runTabuloPlan(QStringList{"tabulo-plan"} + arguments, out, err);
    });
}

// The week's line of a lesson: its number, hours and the seven days.
QString weekLine(int lesson, const QStringList &days)
{
    // value() returns an empty string past the list's end, so lessons beyond Hours get empty hours
    // and days not given become empty cells. For example, weekLine(1, {"", "x"}) is
    // "1\t8:00-8:45\t\tx" followed by five tabs and a newline.
    QStringList line = {QString::number(lesson), Hours.value(lesson - 1)};
    for (int day = 0; day < 7; ++day)
        line << days.value(day);
    return line.join(u'\t') + u'\n';
}

// The calendar that ics writes with the arguments into a file, "" when it
// fails.
QString calendarFile(const TeacherFolder &school, const QStringList &arguments)
{
    const QString path = school.current.path("plan.ics");
    // Removed first so that a failed run leaves no file, and the function returns an empty string
    // rather than an older calendar.
    QFile::remove(path);
    tabuloPlan(QStringList{"ics"} + arguments
               + QStringList{path, "--od", "2026-09-01", "--do", "2027-06-25", school.working.path()});
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Each value of the calendar's property, in the file's order.
QStringList propertyValues(const QString &ics, const QString &property)
{
    QStringList values;
    // Matches a whole line that starts with the property, has optional parameters after a
    // semicolon, then a colon and the value up to a CR. MultilineOption makes ^ and $ work per
    // line, and the \r before $ means only CRLF lines match. Passing "DTSTART;TZID=Europe/Warsaw"
    // as the property matches only starts that carry that parameter.
    const QRegularExpression line("^" + QRegularExpression::escape(property) + "(?:;[^:\r\n]*)?:([^\r\n]*)\r$",
                                  QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch &match : line.globalMatch(ics))
        values << match.captured(1);
    return values;
}

} // namespace

class TeacherCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void commands_data();
    void commands();
    void teacherWeek_againstTheFixture();
    void calendar_eachLessonGivenOnce_data();
    void calendar_eachLessonGivenOnce();
    void calendar_sameIdentifiersAtEveryExportNoneShared();
    void unreadablePlan_namedLeftOutAndTold();
    void www_teachersPagesWhenAsked();
    void www_keepsThePublishedSubstitutionDays_data();
    void www_keepsThePublishedSubstitutionDays();
};

void TeacherCommandsTest::commands_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("assignment");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("out"); // its start
    QTest::addColumn<QString>("err");

    // %1 becomes the school's folder and %2 in err becomes its missing PLAN folder; out is checked
    // only as a prefix of what was printed.
    QTest::newRow("the teachers") << QStringList{"nauczyciel", "", "%1"} << Assignment << 0
                                  << "KW\tAnna Kowalska\t18\nKS\tJan Nowak\t18\nAN\tAdam Nowicki\t2\n"
                                  << "";
    // A short name of one space still prints a list starting with KW, as the empty name does.
    QTest::newRow("the teachers, a blank short name")
        << QStringList{"nauczyciel", " ", "%1"} << Assignment << 0 << "KW\tAnna Kowalska\t18\n"
        << "";
    QTest::newRow("a teacher, letter case aside")
        << QStringList{"nauczyciel", "kw", "%1"} << Assignment << 0 << "Lekcja\tGodziny\tPoniedziałek\t"
        << "";
    QTest::newRow("a teacher the table lacks") << QStringList{"nauczyciel", "XY", "%1"} << Assignment << 2 << ""
                                               << "tabulo-plan: brak nauczyciela „XY” w PLAN/nauczyciele.txt\n";
    // Różnica is lessons minus pensum, so KW gets 3 − 18 = −15. KS's joint religion counts once in
    // Lekcje but once in each of 1A and 1B, giving 1 − 18 = −17 with the blank pensum shown as 18.
    QTest::newRow("the teachers' hours") << QStringList{"godziny", "--nauczyciele", "%1"} << Assignment << 0
                                         << "Nauczyciel\tImię i nazwisko\tLekcje\tPensum\tRóżnica\t1A\t1B\t2B\n"
                                            "KW\tAnna Kowalska\t3\t18\t-15\t1\t1\t1\n"
                                            "KS\tJan Nowak\t1\t18\t-17\t1\t1\t0\n"
                                            "AN\tAdam Nowicki\t2\t2\t0\t1\t0\t1\n"
                                         << "";
    QTest::newRow("the subjects' hours without the option")
        << QStringList{"godziny", "%1"} << Assignment << 0 << "Klasa\t"
        << "";
    // The appended row names class 5Z, which has no plan. It is reported as row 9, the valid rows
    // are still counted and the code stays 0.
    QTest::newRow("a problem with the tables is named, the rest shown")
        << QStringList{"godziny", "--nauczyciele", "%1"} << Assignment + "5Z\tFizyka\tKW\r\n"
        << 0 << "Nauczyciel\tImię i nazwisko\tLekcje\tPensum\tRóżnica\t1A\t1B\t2B\nKW\tAnna Kowalska\t3\t"
        << "tabulo-plan: przydzial.txt, wiersz 9: nie ma klasy 5Z\n";
    // A null assignment leaves przydzial.txt unwritten, so each teacher has 0 lessons and no class
    // columns appear.
    QTest::newRow("without an assignment no lesson is taught")
        << QStringList{"godziny", "--nauczyciele", "%1"} << QByteArray() << 0
        << "Nauczyciel\tImię i nazwisko\tLekcje\tPensum\tRóżnica\nKW\tAnna Kowalska\t0\t18\t-18\n"
        << "";
    // --do is missing; code 2 marks a usage error.
    QTest::newRow("a teacher's calendar needs its days")
        << QStringList{"ics", "--nauczyciel", "KW", "-", "--od", "2026-09-07", "%1"} << Assignment << 2 << ""
        << "tabulo-plan: ics potrzebuje dat --od RRRR-MM-DD i --do RRRR-MM-DD. Pomoc: tabulo-plan --help\n";
    // 1A is a class, not a short name in the teachers' table.
    QTest::newRow("a calendar of a teacher the table lacks")
        << QStringList{"ics", "--nauczyciel", "1A", "-", "--od", "2026-09-07", "--do", "2026-09-13", "%1"} << Assignment
        << 2 << ""
        << "tabulo-plan: brak nauczyciela „1A” w PLAN/nauczyciele.txt\n";
    QTest::newRow("the teachers of another command")
        << QStringList{"sala", "--nauczyciele", "%1"} << Assignment << 2 << ""
        << "tabulo-plan: opcja --nauczyciele nie dotyczy polecenia "
           "sala. Pomoc: tabulo-plan --help\n";
    // A missing plan folder ends with code 3, not 2, and the message names the folder with native
    // separators.
    QTest::newRow("no plan folder") << QStringList{"nauczyciel", "KW", "%1/nic"} << Assignment << 3 << ""
                                    << "tabulo-plan: brak folderu planów %2\n";
}

void TeacherCommandsTest::commands()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, assignment);
    QFETCH(int, code);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const TeacherFolder school(Teachers, assignment);
    arguments.replaceInStrings("%1", school.working.path());

    const Run ran = tabuloPlan(arguments);

    QCOMPARE(ran.err, QString(err).replace("%2", QDir::toNativeSeparators(school.working.filePath("nic/PLAN"))));
    QCOMPARE(ran.out.left(out.size()), out);
    QCOMPARE(ran.code, code);
}

// Lessons of one time: a clash as both, lessons taught together as one, a
// group lesson in the week of each of its teachers.
void TeacherCommandsTest::teacherWeek_againstTheFixture()
{
    const TeacherFolder school;

    const Run kw = tabuloPlan({"nauczyciel", "KW", school.working.path()});
    const Run ks = tabuloPlan({"nauczyciel", "KS", school.working.path()});
    const Run an = tabuloPlan({"nauczyciel", "AN", school.working.path()});

    const QString header = "Lekcja\tGodziny\tPoniedziałek\tWtorek\tŚroda\tCzwartek\tPiątek\tSobota\tNiedziela\n";
    // Each output is cut at the line of the first lesson past those compared, so lessons 1 to 3
    // are checked (1 to 2 for KS). In the clash, both lessons share one cell, joined by "; ".
    QCOMPARE(kw.out.left(kw.out.indexOf("\n4\t") + 1),
             header + weekLine(1, {"1A Fizyka (12); 1B Chemia (14)"}) + weekLine(2, {}) + weekLine(3, {"2B WF (sg)"}));
    QCOMPARE(ks.out.left(ks.out.indexOf("\n3\t") + 1), header + weekLine(1, {}) + weekLine(2, {"1A, 1B Religia (5)"}));
    // Matematyka is 1A's "1/1", the first lesson on Tuesday, so it sits in the second day column.
    QCOMPARE(an.out.left(an.out.indexOf("\n4\t") + 1),
             header + weekLine(1, {"", "1A Matematyka (10)"}) + weekLine(2, {}) + weekLine(3, {"2B WF (sg)"}));
    QCOMPARE(kw.out.count(u'\n'), 14);
    QCOMPARE(kw.code, 0);
}

void TeacherCommandsTest::calendar_eachLessonGivenOnce_data()
{
    QTest::addColumn<QString>("teacher");
    QTest::addColumn<QStringList>("summaries");
    QTest::addColumn<QStringList>("locations");
    QTest::addColumn<QStringList>("starts");

    // 7 September 2026 is the range's first Monday, so both clashing lessons start at 8:00 that
    // day and WF starts at lesson 3's 9:45.
    QTest::newRow("a clash: each of its lessons")
        << "KW" << QStringList{"1A Fizyka", "1B Chemia", "2B WF"} << QStringList{"Sala 12", "Sala 14", "Sala sg"}
        << QStringList{"20260907T080000", "20260907T080000", "20260907T094500"};
    // The comma between the classes is escaped in the SUMMARY value, as iCalendar text requires.
    QTest::newRow("classes taught together: one lesson")
        << "KS" << QStringList{"1A\\, 1B Religia"} << QStringList{"Sala 5"} << QStringList{"20260907T085000"};
    // The lower-case "an" still finds AN. Matematyka starts on 1 September, a Tuesday and the
    // range's first day, while WF starts on Monday the 7th; values are compared in the file's
    // order.
    QTest::newRow("a group lesson: in each teacher's calendar")
        << "an" << QStringList{"2B WF", "1A Matematyka"} << QStringList{"Sala sg", "Sala 10"}
        << QStringList{"20260907T094500", "20260901T080000"};
}

void TeacherCommandsTest::calendar_eachLessonGivenOnce()
{
    QFETCH(QString, teacher);
    QFETCH(QStringList, summaries);
    QFETCH(QStringList, locations);
    QFETCH(QStringList, starts);
    const TeacherFolder school;

    const QString ics = calendarFile(school, {"--nauczyciel", teacher});

    QCOMPARE(propertyValues(ics, "SUMMARY"), summaries);
    QCOMPARE(propertyValues(ics, "LOCATION"), locations);
    QCOMPARE(propertyValues(ics, "DTSTART;TZID=Europe/Warsaw"), starts);
    // Each event must repeat weekly until a date that begins with 2027062, near the --do date, and
    // there must be as many such rules as events.
    QCOMPARE(propertyValues(ics, "RRULE").filter(QRegularExpression("^FREQ=WEEKLY;UNTIL=2027062.T0")).size(),
             starts.size());
}

// A calendar imported again updates its events: the same teacher, day,
// lesson and lesson given keep their identifier, and no two events of the
// school (teachers' and classes') share one, however the teachers are named.
void TeacherCommandsTest::calendar_sameIdentifiersAtEveryExportNoneShared()
{
    // KW-pn-1 reads like KW, a day and a lesson joined by hyphens, and 1A is also a class's name.
    // The checks below require their UIDs to differ from all the others.
    const QByteArray teachers = Teachers
                                + "KW-pn-1\tAnna Hyphen\t\r\n"
                                  "1A\tKlasa Jako Skrót\t\r\n";
    const QByteArray assignment = Assignment
                                  + "1A\tFizyka\tKW-pn-1\r\n"
                                    "1B\tChemia\t1A\r\n";
    const TeacherFolder school(teachers, assignment);
    const auto uids = [&](const QStringList &arguments) {
        return propertyValues(calendarFile(school, arguments), "UID");
    };

    QStringList all;
    for (const char *teacher : {"KW", "KS", "AN", "KW-pn-1", "1A"})
        all += uids({"--nauczyciel", teacher});
    for (const char *className : {"1A", "1B", "2B"})
        all += uids({className});

    // Two exports of the same teacher must give the same UIDs in the same order.
    QCOMPARE(uids({"--nauczyciel", "KW"}), uids({"--nauczyciel", "KW"}));
    // There is one UID per event. The teachers give KW 3, KS 1, AN 2, KW-pn-1 1 and 1A 1. The
    // classes give 1A 3, 1B 2 and 2B 1, for 14 in all.
    QCOMPARE(all.size(), 3 + 1 + 2 + 1 + 1 + 3 + 2 + 1);
    // A set of the UIDs as large as the list means no UID repeats.
    QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), all.size());
}

// The teachers' commands show what the plans and tables that can be read
// hold, and tell the rest as the school's other commands do.
void TeacherCommandsTest::unreadablePlan_namedLeftOutAndTold()
{
    const TeacherFolder noAssignment(Teachers, QByteArray());
    // A directory named przydzial.txt keeps the name in place but makes the assignment unreadable.
    QVERIFY(QDir(noAssignment.working.path()).mkpath("PLAN/przydzial.txt"));
    for (const QStringList &command : {QStringList{"nauczyciel", ""}, {"godziny", "--nauczyciele"}}) {
        const Run ran = tabuloPlan(command + QStringList{noAssignment.working.path()});
        QCOMPARE(ran.err, "tabulo-plan: przydzial.txt: nie można odczytać: File access denied\n");
        QCOMPARE(ran.code, 3);
        // Either command still prints what it can: the teachers' list starts with KW, and the
        // hours show KW with 0 lessons.
        QVERIFY2(ran.out.startsWith("KW\tAnna Kowalska\t18\n") || ran.out.contains("\nKW\tAnna Kowalska\t0\t"),
                 qPrintable(ran.out));
    }

    const TeacherFolder school;
    // The 1B plan is too short to read. Each command skips it, reports it, ends with code 3 and
    // prints nothing of 1B.
    writePlanFile(school.working.path(), "1B", "krótki");

    for (const QStringList &command :
         {QStringList{"nauczyciel", "KW"},
          {"godziny", "--nauczyciele"},
          {"ics", "--nauczyciel", "KW", school.current.path("kw.ics"), "--od", "2026-09-07", "--do", "2026-09-13"}}) {
        const Run ran = tabuloPlan(command + QStringList{school.working.path()});
        QCOMPARE(ran.err, "tabulo-plan: pominięto PLAN/1B.dat: Read beyond end of file\n");
        QCOMPARE(ran.code, 3);
        QVERIFY2(!ran.out.contains("1B"), qPrintable(ran.out));
    }
}

void TeacherCommandsTest::www_teachersPagesWhenAsked()
{
    // The extra row 9 names an unknown teacher, so the run with teachers warns but still ends with
    // 0.
    const TeacherFolder school(Teachers, Assignment + "1A\tFizyka\tXY\r\n");
    const QString site = school.current.path("strony");

    const Run without = tabuloPlan({"www", site, school.working.path()});
    QCOMPARE(without.code, 0);
    // Teacher pages appear only when --nauczyciele is given.
    QVERIFY(!QFileInfo::exists(site + "/nauczyciel-kw.html"));

    const Run with = tabuloPlan(
        {"www", "--nauczyciele", "--od", "2026-09-01", "--do", "2027-06-25", site, school.working.path()});
    QCOMPARE(with.err, "tabulo-plan: przydzial.txt, wiersz 9: nie ma nauczyciela XY\n");
    QCOMPARE(with.code, 0);
    // Page and calendar names use the teacher's short name in lower case.
    for (const char *file : {"nauczyciel-kw.html", "nauczyciel-kw.ics", "nauczyciel-ks.html", "nauczyciel-an.ics"})
        QVERIFY2(QFileInfo::exists(site + "/" + file), file);
    QFile index(site + "/index.html");
    QVERIFY(index.open(QIODevice::ReadOnly));
    QVERIFY(index.readAll().contains("<h2>Nauczyciele</h2>"));
}

void TeacherCommandsTest::www_keepsThePublishedSubstitutionDays_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::newRow("the classes' pages") << QStringList{};
    QTest::newRow("the teachers' pages and calendars")
        << QStringList{"--nauczyciele", "--od", "2026-12-01", "--do", "2026-12-18"};
}

// A day published from the day's window, then the whole site again from
// the command line: the day's page stays, linked, and KS's calendar holds
// the lesson KS took.
void TeacherCommandsTest::www_keepsThePublishedSubstitutionDays()
{
    QFETCH(QStringList, options);
    const TeacherFolder school;
    const QString site = school.current.path("strony");
    const QDate monday(2026, 12, 14);
    // Monday the 14th lies inside the second row's --od and --do range, so KS's calendar can
    // include the cover.
    SubstitutionDay day{monday, {{"KW", {1}}}, {}, {}};
    day.lessons = {{1, "KW", {"1A"}, "Fizyka", "12", {Cover::Kind::Substitute, "KS", {}}}};
    SubstitutionDays(school.working.path()).save(day);
    writeSchoolSite(readSchool(school.working.path()), site, monday, std::nullopt, std::nullopt,
                    {school.working.path(), monday});

    const Run ran = tabuloPlan(QStringList{"www"} + options + QStringList{site, school.working.path()});
    QCOMPARE(ran.err, "");
    QCOMPARE(ran.code, 0);
    QFile index(site + "/index.html");
    QVERIFY(index.open(QIODevice::ReadOnly));
    QVERIFY(
        index.readAll().contains("<a href=\"zastepstwa-2026-12-14.html\">Zastępstwa na poniedziałek 14.12.2026</a>"));
    QFile page(site + "/zastepstwa-2026-12-14.html");
    QVERIFY(page.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(page.readAll()).contains("<td>Fizyka</td>"));
    // Only the row with --nauczyciele writes teacher calendars.
    if (!options.isEmpty()) {
        QFile calendar(site + "/nauczyciel-ks.ics");
        QVERIFY(calendar.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(calendar.readAll()).contains("SUMMARY:Zastępstwo: 1A Fizyka\r\n"));
    }
}

QTEST_GUILESS_MAIN(TeacherCommandsTest)
#include "tst_teacher_commands.moc"
