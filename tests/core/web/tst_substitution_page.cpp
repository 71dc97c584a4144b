/*
 * Checks how substitution days are published as web pages. It covers the day page's file name, the
 * lesson table and its escaping, links from the index and the classes' pages, republishing the
 * whole site, a foreign file carrying a day's name, teachers' calendars and HTML validity. Each
 * test builds a KeptDays, whose constructor saves the three test days into the working folder. It
 * then calls publish with one day, or with none for the whole site, and optional teachers and
 * term. Pages are read back from "strony", and two regular-expression helpers pick links and
 * classed paragraphs out of the HTML.
 */
#include "core/substitutions/substitution_file.h"
#include "core/teachers/teacher_tables.h"
#include "core/web/school_site.h"
#include "core/web/substitution_page.h"
#include "support/core/school_builder.h"
#include "support/core/working_folder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

namespace {

// Wednesday and Thursday are consecutive days, and LastThursday lies a week before Thursday.
const QDate Wednesday(2026, 12, 16);
const QDate Thursday(2026, 12, 17);
const QDate LastThursday(2026, 12, 10);
// Passed to writeSchoolSite as the date the site is written; a day page shows it as "Stan na
// 15.12.2026", and class pages drop days before it.
const QDate Written(2026, 12, 15);

// Listed only for 1A, yet the day page expects lesson 3 of 2B at 9:50-10:35, the third entry.
const QStringList Hours = {"8:00-8:45", "8:55-9:40", "9:50-10:35", "10:45-11:30"};

School testSchool()
{
    // Subjects and rooms carry "<", ">" and "&" so that every page must escape them; "Religia <x>"
    // is shared by 1A and 1B.
    return schoolOf({{"1A", {"2/1 Fizyka@12", "2/2 Religia <x>@5 & 6", "2/3 Polski@20"}, Hours},
                     {"1B", {"2/2 Religia <x>@5 & 6", "3/1 Matematyka@14"}},
                     {"2B", {"2/3 Chemia", "2/4 Chemia@13"}}});
}

TeacherTables testTeachers()
{
    TeacherTables tables;
    // AB's name has angle brackets and a non-ASCII letter, expected on pages as "Anna
    // &lt;Bąk&gt;".
    tables.teachers = {{"AB", "Anna <Bąk>"}, {"BF", "Barbara Fik"}, {"CC", "Cezary Cis"}};
    // Rows of class, subject and teacher short name; CC teaches 2B's Chemia, so CC is the absent
    // teacher of lessons 3 and 4.
    tables.assignment = {{"1A", "Fizyka", "AB"}, {"1A", "Religia <x>", "AB"}, {"1B", "Religia <x>", "AB"},
                         {"1A", "Polski", "BF"}, {"1B", "Matematyka", "BF"},  {"2B", "Chemia", "CC"}};
    return tables;
}

// Wednesday: AB and CC away, every kind of cover, and a class the school
// no longer has. Thursday: BF's lesson of 1B taken by CC. A week before:
// BF's lesson of 1B cancelled.
QList<SubstitutionDay> testDays()
{
    SubstitutionDay wednesday{Wednesday, {{"AB", {}}, {"CC", {}}}, {}, {}};
    // Lesson 3 has an empty room, which gives an empty room cell. Lesson 4 has a default cover,
    // which gives an empty cover cell. Lesson 4 also names "3\"C\"", a class the school lacks: it
    // is shown unlinked, with the quote escaped.
    wednesday.lessons = {{1, "AB", {"1A"}, "Fizyka", "12", {Cover::Kind::Substitute, "BF", {}}},
                         {2, "AB", {"1A", "1B"}, "Religia <x>", "5 & 6", {Cover::Kind::Cancelled, {}, {}}},
                         {3, "CC", {"2B"}, "Chemia", "", {Cover::Kind::Joined, {}, "1A"}},
                         {4, "CC", {"2B", "3\"C\""}, "Chemia", "13", {}}};
    // BF's lesson 1 of 1B is covered on Thursday and cancelled a week before, so 1B gains links to
    // days of its own.
    SubstitutionDay thursday{Thursday, {{"BF", {1}}}, {}, {}};
    thursday.lessons = {{1, "BF", {"1B"}, "Matematyka", "14", {Cover::Kind::Substitute, "CC", {}}}};
    SubstitutionDay before{LastThursday, {{"BF", {1}}}, {}, {}};
    before.lessons = {{1, "BF", {"1B"}, "Matematyka", "14", {Cover::Kind::Cancelled, {}, {}}}};
    return {wednesday, thursday, before};
}

// The school's plans and its days kept in a working folder; the site goes
// to "strony" in it.
struct KeptDays {
    // The days are saved under its "PLAN" folder; the test later removes
    // "PLAN/zastepstwa-2026-12-17.txt" to drop Thursday.
    WorkingFolder folder{{"PLAN"}};
    School school = testSchool();

    // Saves every test day once, so each test starts with all three days kept but none published.
    KeptDays()
    {
        SubstitutionDays days(folder.path());
        for (const SubstitutionDay &day : testDays())
            days.save(day);
    }

    QString site() const { return folder.path("strony"); }
    QString page(const QString &name) const { return QString::fromUtf8(folder.readFile("strony/" + name)); }

    // With a day, that day's page is published; with std::nullopt the site is published as a
    // whole.
    void publish(std::optional<QDate> day, const std::optional<TeacherTables> &teachers = std::nullopt,
                 const std::optional<CalendarTerm> &term = std::nullopt) const
    {
        // The last argument pairs the folder the days are read from with the day to publish.
        writeSchoolSite(school, site(), Written, term, teachers, {folder.path(), day});
    }
};

// Each link's address and text, "address: text".
QStringList links(const QString &html)
{
    QStringList found;
    // Matches only anchors whose text holds no nested tag; the captures are the href and the text.
    static const QRegularExpression link("<a href=\"([^\"]*)\"[^>]*>([^<]*)</a>");
    for (const QRegularExpressionMatch &match : link.globalMatch(html))
        found << match.captured(1) + ": " + match.captured(2);
    return found;
}

// The text of the element with the class, HTML as it is.
QString classedText(const QString &html, const QString &className)
{
    // Without the dot-matches-newline option, (.*) stays on one line and runs greedily to that
    // line's last "</p>"; the class name goes into the pattern unescaped.
    const QRegularExpression element("<p class=\"" + className + "\">(.*)</p>");
    return element.match(html).captured(1);
}

// Where scripts/install-dependencies.sh puts the Nu Html Checker.
QString validatorJar()
{
    // TABULO_VNU_DIR overrides the home-cache default.
    const QString folder = qEnvironmentVariable("TABULO_VNU_DIR", QDir::homePath() + "/.cache/tabulo-vnu");
    return folder + "/node_modules/vnu-jar/build/dist/vnu.jar";
}

} // namespace

// Lets QTest columns and QFETCH carry an optional table of teachers.
Q_DECLARE_METATYPE(std::optional<TeacherTables>)

class SubstitutionPageTest : public QObject {
    Q_OBJECT
private slots:
    void pageDate_data();
    void pageDate();
    void dayPage_listsTheLessonsEscaped_data();
    void dayPage_listsTheLessonsEscaped();
    void linkedFromIndexNewestFirstAndFromChangedClasses();
    void wholeSite_keepsThePublishedDays_data();
    void wholeSite_keepsThePublishedDays();
    void foreignFileOfTheDaysName_askedAbout();
    void teachersCalendars_holdTheTermsDays();
    void pagesValid_data();
    void pagesValid();
};

void SubstitutionPageTest::pageDate_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QDate>("date");
    QTest::newRow("a day's page") << "zastepstwa-2026-12-16.html" << Wednesday;
    // 30 February does not exist, so the name gives no date.
    QTest::newRow("no such day") << "zastepstwa-2026-02-30.html" << QDate();
    // The prefix is matched with its letter case, so a capital Z is not a day's page.
    QTest::newRow("another letter case") << "Zastepstwa-2026-12-16.html" << QDate();
    QTest::newRow("the day's file in PLAN") << "zastepstwa-2026-12-16.txt" << QDate();
    QTest::newRow("a class's page") << "1A.html" << QDate();
}

void SubstitutionPageTest::pageDate()
{
    QFETCH(QString, name);
    QFETCH(QDate, date);
    // value_or maps "not a day's page" to an invalid QDate, so one comparison covers every row.
    QCOMPARE(substitutionPageDate(name).value_or(QDate()), date);
    // Only real days round-trip: the name built from the date must equal the one parsed.
    if (date.isValid())
        QCOMPARE(substitutionPageFileName(date), name);
}

void SubstitutionPageTest::dayPage_listsTheLessonsEscaped_data()
{
    QTest::addColumn<std::optional<TeacherTables>>("teachers");
    QTest::addColumn<QString>("absent");
    QTest::addColumn<QString>("substitute");

    // Without teacher tables the page shows short names.
    QTest::newRow("short names without the teachers' pages") << std::optional<TeacherTables>() << "AB"
                                                             << "BF";
    // With tables, each name links to nauczyciel-<lower-case short name>.html and reads "Full Name
    // (SHORT)", escaped.
    QTest::newRow("names linked to the teachers' pages")
        << std::optional(testTeachers()) << "<a href=\"nauczyciel-ab.html\">Anna &lt;Bąk&gt; (AB)</a>"
        << "<a href=\"nauczyciel-bf.html\">Barbara Fik (BF)</a>";
}

void SubstitutionPageTest::dayPage_listsTheLessonsEscaped()
{
    QFETCH(std::optional<TeacherTables>, teachers);
    QFETCH(QString, absent);
    QFETCH(QString, substitute);
    KeptDays kept;
    // Only Wednesday is published, so this reads the page for 16.12.2026.
    kept.publish(Wednesday, teachers);

    const QString page = kept.page("zastepstwa-2026-12-16.html");
    QVERIFY(page.contains("<title>Zastępstwa na środę 16.12.2026</title>"));
    QVERIFY(page.contains("<h1>Zastępstwa na środę 16.12.2026</h1>"));
    QCOMPARE(classedText(page, "stan"), "Stan na 15.12.2026");
    QVERIFY(page.contains("<link rel=\"stylesheet\" href=\"styl.css\">"));
    QVERIFY(page.contains("<nav><a href=\"index.html\">Cała szkoła</a></nav>"));
    QStringList rows;
    // The greedy .* needs each table row on its own line; rows of the header, which have no th
    // with scope="row", are left out.
    static const QRegularExpression row("<tr><th scope=\"row\">.*</tr>");
    for (const QRegularExpressionMatch &match : row.globalMatch(page))
        rows << match.captured();
    const QString cc = teachers ? "<a href=\"nauczyciel-cc.html\">Cezary Cis (CC)</a>" : "CC";
    // Expected cover text: a substitute's name, "odwołana" for Cancelled, "łączona z 1A" for
    // Joined to 1A, and an empty cell for a default cover.
    QCOMPARE(rows, (QStringList{"<tr><th scope=\"row\">1</th><td>8:00-8:45</td><td><a href=\"1A.html\">1A</a></td>"
                                "<td>Fizyka</td><td>"
                                    + absent + "</td><td>" + substitute + "</td><td>12</td></tr>",
                                "<tr><th scope=\"row\">2</th><td>8:55-9:40</td><td><a href=\"1A.html\">1A</a>, "
                                "<a href=\"1B.html\">1B</a></td><td>Religia &lt;x&gt;</td><td>"
                                    + absent + "</td><td>odwołana</td><td>5 &amp; 6</td></tr>",
                                "<tr><th scope=\"row\">3</th><td>9:50-10:35</td><td><a href=\"2B.html\">2B</a></td>"
                                "<td>Chemia</td><td>"
                                    + cc + "</td><td>łączona z 1A</td><td></td></tr>",
                                "<tr><th scope=\"row\">4</th><td>10:45-11:30</td><td><a href=\"2B.html\">2B</a>, "
                                "3&quot;C&quot;</td><td>Chemia</td><td>"
                                    + cc + "</td><td></td><td>13</td></tr>"}));
}

// A day before the one written is in the index but no longer news on the
// classes' pages.
void SubstitutionPageTest::linkedFromIndexNewestFirstAndFromChangedClasses()
{
    KeptDays kept;
    // Published out of date order, yet the index must list them newest first.
    for (const QDate day : {Wednesday, LastThursday, Thursday})
        kept.publish(day);

    // Only the first three links are compared; links the index may hold after them are not
    // checked.
    QCOMPARE(links(kept.page("index.html")).mid(0, 3),
             (QStringList{"zastepstwa-2026-12-17.html: Zastępstwa na czwartek 17.12.2026",
                          "zastepstwa-2026-12-16.html: Zastępstwa na środę 16.12.2026",
                          "zastepstwa-2026-12-10.html: Zastępstwa na czwartek 10.12.2026"}));
    QVERIFY(kept.page("index.html").contains("<h2>Zastępstwa</h2>"));
    // 1A and 2B change only on Wednesday. 1B lists the 17th and the 16th but not the 10th, which
    // falls before Written.
    QCOMPARE(classedText(kept.page("1A.html"), "zmiany"),
             "Zmiany w planie: <a href=\"zastepstwa-2026-12-16.html\">16.12.2026</a>");
    QCOMPARE(classedText(kept.page("1B.html"), "zmiany"),
             "Zmiany w planie: <a href=\"zastepstwa-2026-12-17.html\">17.12.2026</a>, "
             "<a href=\"zastepstwa-2026-12-16.html\">16.12.2026</a>");
    QCOMPARE(classedText(kept.page("2B.html"), "zmiany"),
             "Zmiany w planie: <a href=\"zastepstwa-2026-12-16.html\">16.12.2026</a>");
    // The site's list file must name every day page published, including the 10th that the class
    // pages leave out.
    const QStringList listed = QString::fromUtf8(kept.folder.readFile("strony/.tabulo-strony")).split('\n');
    for (const QString name :
         {"zastepstwa-2026-12-10.html", "zastepstwa-2026-12-16.html", "zastepstwa-2026-12-17.html"})
        QVERIFY2(listed.contains(name), qPrintable(name));
}

void SubstitutionPageTest::wholeSite_keepsThePublishedDays_data()
{
    QTest::addColumn<std::optional<TeacherTables>>("teachers");
    QTest::newRow("without the teachers' pages") << std::optional<TeacherTables>();
    QTest::newRow("with them") << std::optional(testTeachers());
}

// Published again as a whole, the site keeps the days its list names and
// shows them as kept now; a day no longer kept loses its page.
void SubstitutionPageTest::wholeSite_keepsThePublishedDays()
{
    QFETCH(std::optional<TeacherTables>, teachers);
    KeptDays kept;
    kept.publish(Wednesday);
    kept.publish(Thursday);
    SubstitutionDays days(kept.folder.path());
    QStringList problems;
    // Read problems are collected but not checked; the day was just saved by the test itself.
    SubstitutionDay changed = days.read(Wednesday, problems);
    // Index 3 is lesson 4, whose cover was empty; it now gets BF as its substitute.
    changed.lessons[3].cover = {Cover::Kind::Substitute, "BF", {}};
    days.save(changed);
    // Thursday is no longer kept, so the whole-site publish below must drop its page and links.
    QVERIFY(QFile::remove(kept.folder.path("PLAN/zastepstwa-2026-12-17.txt")));

    // A whole-site publish, with no day named, rebuilds the pages of days on the list from the
    // days kept now.
    kept.publish(std::nullopt, teachers);

    QVERIFY(links(kept.page("index.html")).contains("zastepstwa-2026-12-16.html: Zastępstwa na środę 16.12.2026"));
    QVERIFY(!kept.page("index.html").contains("zastepstwa-2026-12-17"));
    QVERIFY(!QFile::exists(kept.folder.path("strony/zastepstwa-2026-12-17.html")));
    // The changed cover shows: the cell before room 13 is no longer empty.
    QVERIFY(kept.page("zastepstwa-2026-12-16.html").contains("<td>13</td></tr>"));
    QVERIFY(!kept.page("zastepstwa-2026-12-16.html").contains("<td></td><td>13</td></tr>"));
    // The closing "</p>" proves Thursday's link is gone from 1B and only Wednesday remains.
    QVERIFY(
        kept.page("1B.html").contains("Zmiany w planie: <a href=\"zastepstwa-2026-12-16.html\">16.12.2026</a></p>"));
}

void SubstitutionPageTest::foreignFileOfTheDaysName_askedAbout()
{
    KeptDays kept;
    // No day is named, so no day page is published and the list names none.
    kept.publish(std::nullopt);
    // A file of a day's page name that the site's list does not hold.
    kept.folder.writeFile("strony/zastepstwa-2026-12-16.html", "czyjaś strona");

    // Publishing Wednesday would overwrite that file, so the check reports it as replaced.
    const SiteFolderCheck check = checkSiteFolder(kept.school, kept.site(), std::nullopt, std::nullopt,
                                                  {kept.folder.path(), Wednesday});
    QCOMPARE(check.replaced, QStringList{"zastepstwa-2026-12-16.html"});
    // Never published, the file is not the site's: a whole site leaves it.
    kept.publish(std::nullopt);
    QCOMPARE(kept.folder.readFile("strony/zastepstwa-2026-12-16.html"), "czyjaś strona");
    // The whole site links no day, the foreign file included.
    QVERIFY(!kept.page("index.html").contains("zastepstwa-"));
}

// Every day kept within the term, published or not.
void SubstitutionPageTest::teachersCalendars_holdTheTermsDays()
{
    KeptDays kept;
    // The term runs from 1 to 16 December, so it holds Wednesday and LastThursday but not
    // Thursday.
    kept.publish(std::nullopt, testTeachers(), CalendarTerm{QDate(2026, 12, 1), QDate(2026, 12, 16)});

    const QString substitute = kept.page("nauczyciel-bf.ics");
    // BF takes AB's Fizyka of 1A, lesson 1 on the 16th, starting at 8:00.
    QVERIFY(substitute.contains("SUMMARY:Zastępstwo: 1A Fizyka\r\n"));
    QVERIFY(substitute.contains("DTSTART;TZID=Europe/Warsaw:20261216T080000\r\n"));
    // Thursday lies beyond the term.
    QVERIFY(!kept.page("nauczyciel-cc.ics").contains("Zastępstwo"));
    // AB's and BF's own lessons on the kept days appear as RECURRENCE-ID entries, the iCalendar
    // way to change one occurrence of a repeating event. BF's cancelled lesson on the 10th shows
    // up too, though that day was never published.
    QVERIFY(kept.page("nauczyciel-ab.ics").contains("RECURRENCE-ID;TZID=Europe/Warsaw:20261216T080000\r\n"));
    QVERIFY(kept.page("nauczyciel-bf.ics").contains("RECURRENCE-ID;TZID=Europe/Warsaw:20261210T080000\r\n"));
}

void SubstitutionPageTest::pagesValid_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("absent");

    // Pages checked by both validators; the Nu Html Checker also gets the stylesheet.
    const QStringList pages = {"zastepstwa-2026-12-16.html", "index.html", "1A.html"};
    // Tidy exits 1 for warnings, which for HTML5 are faults too.
    QTest::newRow("HTML Tidy") << QStandardPaths::findExecutable("tidy") << QStringList{"-quiet", "-errors", "-utf8"}
                               << pages << "HTML Tidy (Debian package tidy) is not installed";
    const QString java = QStandardPaths::findExecutable("java");
    // An empty program, whether the jar is missing or no java is found, makes the row skip.
    QTest::newRow("Nu Html Checker") << (QFile::exists(validatorJar()) ? java : QString())
                                     << QStringList{"-jar", validatorJar(), "--errors-only", "--also-check-css"}
                                     << QStringList(pages) + QStringList{"styl.css"}
                                     << "the Nu Html Checker (npm vnu-jar) or Java is not installed";
}

void SubstitutionPageTest::pagesValid()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, files);
    QFETCH(QString, absent);
    // A missing validator skips the row rather than failing it, naming what to install.
    if (program.isEmpty())
        QSKIP(qPrintable(absent + ": the pages cannot be validated"));
    KeptDays kept;
    kept.publish(Wednesday, testTeachers());

    for (const QString &file : files) {
        QProcess validator;
        // Arguments are copied so that the fetched list is not changed; the page's path goes last.
        validator.start(program, QStringList(arguments) << kept.folder.path("strony/" + file));
        // Each run is given 120 seconds, which leaves room for the Java checker.
        QVERIFY(validator.waitForFinished(120'000));
        // A nonzero exit, warnings included for Tidy, fails the row and shows the validator's
        // stderr for that file.
        QVERIFY2(validator.exitStatus() == QProcess::NormalExit && validator.exitCode() == 0,
                 qPrintable(file + ":\n" + QString::fromUtf8(validator.readAllStandardError())));
    }
}

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(SubstitutionPageTest)
#include "tst_substitution_page.moc"
