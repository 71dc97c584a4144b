/*
 * Tests the school site writer: from a School it writes one page per class, room and teacher, an
 * index, a stylesheet, iCalendar files when a term is given, and a hidden list `.tabulo-strony`
 * naming the files it wrote. The helpers in the anonymous namespace build plans with markup in
 * them, pull elements and links out of pages with regular expressions, snapshot a folder's bytes
 * and swap links in by rename. The tests cover escaping, HTML5 validity by the tidy tool, page
 * layout, file names for odd or colliding names, and the rule that only files the list names are
 * replaced or removed. The later tests split a run into `siteContents`, `openSiteFolder` and
 * `writeSiteFolder` so that they can act between the folder's inspection and the writing of each
 * file.
 */
#include "core/school/free_rooms.h"
#include "core/school/room_weeks.h"
#include "core/shared/io_error.h"
#include "core/teachers/teacher_tables.h"
#include "core/web/school_site.h"
#include "core/web/site_pages.h"
#include "support/core/io_error_code.h"
#include "support/core/school_builder.h"
#include "support/core/site_folders.h"
#include "support/core/working_folder.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>

#include <cstdio>
#include <functional>

namespace {

// Text of the plan file that a page must not take as markup.
ClassPlan markupClass()
{
    // Markup and entities in the hours and cells, quotes in a room name, and control characters
    // (U+0001, CR LF, DEL) in one cell.
    return {.name = "1A",
            .hours = {"<i>8:00"},
            .cells = {{subjectColumn(0), 1, "<b>&amp;\"x'"},
                      {roomColumn(0), 1, "\"12\""},
                      {subjectColumn(1), 2, QString("a") + QChar(1) + "b\r\nc\x7f"}}};
}

QString pageText(const WorkingFolder &folder, const QString &page)
{
    // Reads a file of the site folder "strony" as UTF-8.
    return QString::fromUtf8(folder.readFile("strony/" + page));
}

// Each "<tag ...>text" of the tags asked for, as "tag: text".
QStringList elements(const QString &html, const QString &tags)
{
    QStringList found;
    // `tags` is placed into the pattern as an alternation such as "h1|h2|a", and the text stops at
    // the next "<". For example, `<a href="1A.html">1A</a>` gives "a: 1A", while an element whose
    // first child is a tag gives an empty text.
    const QRegularExpression element(QStringLiteral("<(%1)\\b[^>]*>([^<]*)").arg(tags));
    for (const QRegularExpressionMatch &match : element.globalMatch(html))
        found << match.captured(1) + ": " + match.captured(2);
    return found;
}

// Every address that the page links to or loads.
QStringList addresses(const QString &html)
{
    QStringList found;
    // Only href attributes are collected, so the stylesheet's link is counted along with the page
    // links.
    static const QRegularExpression address("\\bhref=\"([^\"]*)\"");
    for (const QRegularExpressionMatch &match : address.globalMatch(html))
        found << match.captured(1);
    return found;
}

// What someone who may write beside the site does while it is written, as
// soon as the file `after` of the site is in place.
enum class Swap { LinkOverIndex, LinkOverFormerPage, FolderForLink };

// What makes one file of the site unwritable once the folder was inspected.
enum class Blocked { FolderInItsPlace, MadeReadOnly };

// Every file under the folder with its bytes, links as where they lead.
QMap<QString, QByteArray> contents(const QString &folder)
{
    // Keys are entry paths. A symlink is recorded as "-> target" and not followed, so a link
    // swapped in shows up as a difference; an entry that cannot be opened, such as a directory,
    // maps to empty bytes.
    QMap<QString, QByteArray> found;
    // Hidden and System take in dotfiles such as the list, and links whose target is missing.
    QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry(entries.nextFileInfo());
        QFile file(entry.filePath());
        found[entry.filePath()] = entry.isSymLink()                ? "-> " + entry.symLinkTarget().toUtf8()
                                  : file.open(QIODevice::ReadOnly) ? file.readAll()
                                                                   : "";
    }
    return found;
}

// Puts a link at the path in one step, as a rename does.
void linkOver(const QString &path, const QString &target)
{
    // The link is made under a side name first and then renamed over the path, so the path never
    // stands empty in between.
    const QString link = path + ".nowe";
    QVERIFY(QFile::link(target, link));
    // The C rename replaces an existing destination in one step on POSIX, whereas QFile::rename
    // refuses a target that already exists.
    QVERIFY(::rename(QFile::encodeName(link).constData(), QFile::encodeName(path).constData()) == 0);
}

// A teacher's tables: each teacher "short name/full name" (or the short
// name alone) and the assignment's rows "class/subject/short name".
TeacherTables teachersOf(const QStringList &teachers, const QStringList &assignment = {})
{
    TeacherTables tables;
    for (const QString &teacher : teachers)
        tables.teachers.append({teacher.section(u'/', 0, 0), teacher.section(u'/', 1)});
    for (const QString &row : assignment)
        tables.assignment.append({row.section(u'/', 0, 0), row.section(u'/', 1, 1), row.section(u'/', 2)});
    return tables;
}

} // namespace

// Declared as metatypes so that QTest data columns can hold them.
Q_DECLARE_METATYPE(Swap)
Q_DECLARE_METATYPE(Blocked)
Q_DECLARE_METATYPE(TeacherTables)

class SchoolSiteTest : public QObject {
    Q_OBJECT
private slots:
    void textFromFilesIsEscaped();
    void pagesAreValidHtml5_data();
    void pagesAreValidHtml5();
    void classPageHoldsTheWeek();
    void roomPageLinksTheClasses();
    void teacherPages_linkedFromTheIndexAndTheLessons();
    void teacherPages_offeredOnlyWhenAsked();
    void roomPageFileName_data();
    void roomPageFileName();
    void calendars_offeredForTheTermAndRemovedWhenNotAsked();
    void indexListsClassesByLevel();
    void pageFileName_data();
    void pageFileName();
    void everyLinkLeadsToAWrittenFile();
    void pagesApartWhateverTheNames_data();
    void pagesApartWhateverTheNames();
    void onlyItsOwnFilesAreReplaced();
    void failingWriteRaises_data();
    void failingWriteRaises();
    void siteFolder_refusedOrAsked_data();
    void siteFolder_refusedOrAsked();
    void rewrite_removesOnlyItsFormerPages();
    void swappedDuringTheRun_nothingOutsideChanges_data();
    void swappedDuringTheRun_nothingOutsideChanges();
    void oneFileUnwritable_restWrittenAndItNamed_data();
    void oneFileUnwritable_restWrittenAndItNamed();
};

void SchoolSiteTest::textFromFilesIsEscaped()
{
    WorkingFolder folder;
#ifdef Q_OS_WIN
    // Windows allows no "<", ">" or '"' in a file name, so no such class can be.
    writeSchoolSite(schoolOf({markupClass()}), folder.path("strony"));
#else
    // The second class's name holds every character HTML escapes, so its file name, title and
    // index link must all escape it.
    writeSchoolSite(schoolOf({markupClass(), {"1<&'\">"}}), folder.path("strony"));
#endif

    const QString page = pageText(folder, "1A.html");
    QVERIFY(page.contains("<th scope=\"row\">&lt;i&gt;8:00</th>"));
    // A room name with quotes is not a plain slug, so its page name takes eight hex digits after
    // the slug, while the aria-label and the link text escape the quotes.
    static const QRegularExpression roomCell(
        "<td>&lt;b&gt;&amp;amp;&quot;x&#39; <a href=\"sala-12-[0-9a-f]{8}\\.html\" class=\"sala\" "
        "aria-label=\"sala &quot;12&quot;\">&quot;12&quot;</a></td>");
    QVERIFY2(page.contains(roomCell), qPrintable(page));
    // U+0001 shows as U+2401, the CR LF pair as a single U+2424 and DEL as U+2421, so no raw
    // control character reaches the page.
    QVERIFY(page.contains(QString("<td>a\u2401b\u2424c\u2421</td>")));
    QVERIFY(!page.contains(QChar(1)));
#ifndef Q_OS_WIN
    const QString odd = pageText(folder, "1<&'\">.html");
    QVERIFY(odd.contains("<title>Klasa 1&lt;&amp;&#39;&quot;&gt; – plan lekcji</title>"));
    QVERIFY(odd.contains("<h1>Klasa 1&lt;&amp;&#39;&quot;&gt;</h1>"));
    // The href percent-encodes the name, while the link text uses entities.
    QVERIFY(pageText(folder, "index.html").contains("<a href=\"1%3C%26%27%22%3E.html\">1&lt;&amp;&#39;&quot;&gt;</a>"));
#endif
}

void SchoolSiteTest::pagesAreValidHtml5_data()
{
    QTest::addColumn<School>("school");
    QTest::addColumn<TeacherTables>("teachers");
    QTest::newRow("no classes") << School() << TeacherTables();
    QTest::newRow("classes of every kind")
        << schoolOf({{"A"}, markupClass(), {"1B", {"6/13 Religia"}}, {"2 \"C\" & <D>", {"3/7 @<sala>"}}, {"index"}})
        << TeacherTables();
    QTest::newRow("teachers' pages")
        << schoolOf({{"1A", {"0/1 Fizyka@12", "0/2 Religia@5"}}, {"1B", {"0/1 Chemia@<b>", "0/2 religia@5"}}})
        << teachersOf({"KW/Anna <Kowalska> & \"syn\"", "K&S"},
                      {"1A/Fizyka/KW", "1B/Chemia/KW", "1A/Religia/K&S", "1B/Religia/K&S"});
}

void SchoolSiteTest::pagesAreValidHtml5()
{
    QFETCH(School, school);
    QFETCH(TeacherTables, teachers);
    const QString tidy = QStandardPaths::findExecutable("tidy");
    if (tidy.isEmpty())
        QSKIP("HTML Tidy (Debian package tidy) is not installed: the pages cannot be validated");
    WorkingFolder folder;
    writeSchoolSite(school, folder.path("strony"), QDate::currentDate(), std::nullopt, teachers);

    const QStringList pages = QDir(folder.path("strony")).entryList({"*.html"}, QDir::Files);
    // One page per class, per room and per teacher, plus the index.
    QCOMPARE(pages.size(), school.classes.size() + schoolRooms(school.classes).size() + teachers.teachers.size() + 1);
    for (const QString &page : pages) {
        // Tidy exits 1 for warnings, which for HTML5 are faults too: an
        // unclosed element, an unescaped "&", a bad attribute value.
        QProcess validator;
        // With -quiet -errors, tidy writes only its findings to stderr, which are shown when the
        // check fails.
        validator.start(tidy, {"-quiet", "-errors", "-utf8", folder.path("strony/" + page)});
        QVERIFY(validator.waitForFinished());
        QVERIFY2(validator.exitStatus() == QProcess::NormalExit && validator.exitCode() == 0,
                 qPrintable(page + ":\n" + QString::fromUtf8(validator.readAllStandardError())));
    }
}

// Saturday has no lesson and is left out; Sunday has a room and shows.
void SchoolSiteTest::classPageHoldsTheWeek()
{
    WorkingFolder folder;
    // Going by the rows expected below, a cell reads "day/lesson subject@room", with day 0 Monday,
    // 2 Wednesday and 6 Sunday; the last list gives the hour text for lesson 1.
    writeSchoolSite(schoolOf({{"1A", {"0/1 Matematyka@12", "2/1 Fizyka", "6/13 @7"}, {"8:00-8:45"}}}),
                    folder.path("strony"), QDate(2026, 12, 15));

    const QString page = pageText(folder, "1A.html");
    QVERIFY(page.startsWith("<!DOCTYPE html>\n<html lang=\"pl\">\n<head>\n<meta charset=\"utf-8\">\n"));
    QVERIFY(page.contains("<h1>Klasa 1A</h1>\n<p class=\"stan\">Stan na 15.12.2026</p>\n"));
    QVERIFY(page.contains("<div class=\"tydzien\">\n<table>\n<caption>Tydzień klasy 1A</caption>"));
    // The hour column and six days: Saturday has nothing, so it is left out.
    QCOMPARE(elements(page, "th").mid(0, 7), QStringList({"th: Godziny", "th: Poniedziałek", "th: Wtorek", "th: Środa",
                                                          "th: Czwartek", "th: Piątek", "th: Niedziela"}));
    QCOMPARE(page.count("<th scope=\"col\">"), 7);
    // One row per lesson of a plan record, even for lessons with nothing in them.
    QCOMPARE(page.count("<tr><th scope=\"row\">"), TPlanRecord::Rows);
    // The hours name a lesson; without them, its number does. A room is a
    // link to its page, read as "sala 12".
    QVERIFY(
        page.contains("<tr><th scope=\"row\">8:00-8:45</th><td>Matematyka <a href=\"sala-12.html\" class=\"sala\" "
                      "aria-label=\"sala 12\">12</a></td><td></td><td>Fizyka</td><td></td><td></td><td></td></tr>"));
    // Lesson 2 has no hour text, so its number heads the row.
    QVERIFY(page.contains("<tr><th scope=\"row\">2</th><td></td><td></td><td></td><td></td><td></td><td></td></tr>"));
    // A cell with a room and no subject begins with a blank before the room's link.
    QVERIFY(page.contains("<tr><th scope=\"row\">13</th><td></td><td></td><td></td><td></td><td></td><td> "
                          "<a href=\"sala-7.html\" class=\"sala\" aria-label=\"sala 7\">7</a></td></tr>"));
    QVERIFY(!page.contains("<script"));
}

// A room's page names the classes there, linked to their pages, a clash in
// words; the hours are the school's; the index lists the rooms.
void SchoolSiteTest::roomPageLinksTheClasses()
{
    WorkingFolder folder;
    // "@ 12" has a blank before the room and still counts as room 12, so Friday's first lesson
    // puts 1A and 2B in one room, which is a clash; 2B's Saturday lesson 3 has a room alone.
    writeSchoolSite(schoolOf({{"1A", {"4/1 Fizyka@12"}, {"8:00-8:45"}}, {"2B", {"4/1 Chemia@ 12", "5/3 @12"}}}),
                    folder.path("strony"), QDate(2026, 12, 15));

    const QString page = pageText(folder, "sala-12.html");
    QVERIFY(page.contains("<title>Sala 12 – plan lekcji</title>"));
    QVERIFY(page.contains("<nav><a href=\"index.html\">Cała szkoła</a></nav>\n<main>\n<h1>Sala 12</h1>\n"
                          "<p class=\"stan\">Stan na 15.12.2026</p>"));
    QCOMPARE(page.count("<th scope=\"col\">"), 7); // Saturday used, Sunday not
    // The clashing classes are separated by <br>, each linked to its page and followed by its
    // subject.
    QVERIFY(page.contains("<tr><th scope=\"row\">8:00-8:45</th><td></td><td></td><td></td><td></td>"
                          "<td class=\"kolizja\"><strong>Kolizja:</strong> <a href=\"1A.html\">1A</a> Fizyka<br>"
                          "<a href=\"2B.html\">2B</a> Chemia</td><td></td></tr>"));
    QVERIFY(page.contains("<tr><th scope=\"row\">3</th><td></td><td></td><td></td><td></td><td></td>"
                          "<td><a href=\"2B.html\">2B</a></td></tr>"));
    // Classes are grouped under their level's heading, and the rooms follow under "Sale".
    QCOMPARE(elements(pageText(folder, "index.html"), "h1|h2|a|p"),
             QStringList({"h1: Plan lekcji", "p: Stan na 15.12.2026", "h2: Klasy 1", "a: 1A", "h2: Klasy 2", "a: 2B",
                          "h2: Sale", "a: 12"}));
}

// A teacher's page shows the week: a clash in words, classes taught
// together as one lesson, each class and room linked; a class's lesson
// links its teachers' short names; the index lists the teachers.
void SchoolSiteTest::teacherPages_linkedFromTheIndexAndTheLessons()
{
    WorkingFolder folder;
    // 1B's "religia " differs from 1A's "Religia" in case and a trailing blank, yet below both
    // count as KS's one lesson.
    const School school = schoolOf({{"1A", {"0/1 Fizyka@12", "0/2 Religia@5"}, {"8:00-8:45"}},
                                    {"1B", {"0/1 Chemia@14", "0/2 religia @5"}},
                                    {"2B", {"0/3 WF@sg"}}});
    writeSchoolSite(
        school, folder.path("strony"), QDate(2026, 12, 15), std::nullopt,
        teachersOf({"KW/Anna Kowalska", "KS", "AN/Adam Nowicki"},
                   {"1A/Fizyka/KW", "1B/Chemia/KW", "1A/Religia/KS", "1B/Religia/KS", "2B/WF/KW", "2B/WF/AN"}));

    // A teacher's page is named "nauczyciel-" plus the short name in lower case.
    const QString kw = pageText(folder, "nauczyciel-kw.html");
    QVERIFY(kw.contains("<title>Anna Kowalska (KW) – plan lekcji</title>"));
    QVERIFY(kw.contains("<main>\n<h1>Nauczyciel: Anna Kowalska (KW)</h1>\n<p class=\"stan\">Stan na 15.12.2026</p>\n"
                        "<div class=\"tydzien\">\n<table>\n<caption>Tydzień: Anna Kowalska (KW)</caption>"));
    // KW has 1A and 1B in the first Monday lesson in different rooms, which is shown as a clash.
    QVERIFY2(kw.contains("<tr><th scope=\"row\">8:00-8:45</th><td class=\"kolizja\"><strong>Kolizja:</strong> "
                         "<a href=\"1A.html\">1A</a> Fizyka <a href=\"sala-12.html\" class=\"sala\" "
                         "aria-label=\"sala 12\">12</a><br><a href=\"1B.html\">1B</a> Chemia <a href=\"sala-14.html\" "
                         "class=\"sala\" aria-label=\"sala 14\">14</a></td>"),
             qPrintable(kw));
    QVERIFY(kw.contains("<td><a href=\"2B.html\">2B</a> WF <a href=\"sala-sg.html\""));
    QVERIFY(kw.contains("<th scope=\"row\">2</th><td></td>"));
    // KS teaches 1A and 1B in one slot and one room, so they are joined by a comma into one
    // lesson.
    QVERIFY(
        pageText(folder, "nauczyciel-ks.html")
            .contains("<td><a href=\"1A.html\">1A</a>, <a href=\"1B.html\">1B</a> Religia <a href=\"sala-5.html\""));
    QVERIFY(pageText(folder, "nauczyciel-an.html").contains("<a href=\"2B.html\">2B</a> WF"));

    QVERIFY(pageText(folder, "1A.html")
                .contains("<td>Fizyka <a href=\"nauczyciel-kw.html\" class=\"nauczyciel\" aria-label=\"nauczyciel "
                          "Anna Kowalska\">KW</a> <a href=\"sala-12.html\" class=\"sala\" aria-label=\"sala "
                          "12\">12</a></td>"));
    // 2B's WF has two teachers, linked in the assignment's order before the room.
    QVERIFY(pageText(folder, "2B.html")
                .contains("<td>WF <a href=\"nauczyciel-kw.html\" class=\"nauczyciel\" aria-label=\"nauczyciel Anna "
                          "Kowalska\">KW</a> <a href=\"nauczyciel-an.html\" class=\"nauczyciel\" "
                          "aria-label=\"nauczyciel Adam Nowicki\">AN</a> <a href=\"sala-sg.html\""));
    // Without a full name, the short name stands in the aria-label.
    QVERIFY(pageText(folder, "1B.html").contains("aria-label=\"nauczyciel KS\">KS</a>"));
    const QStringList index = elements(pageText(folder, "index.html"), "h2|a");
    // Teachers follow the order they were given: the full name with the short one in parentheses,
    // or the short name alone.
    QCOMPARE(index.mid(index.indexOf("h2: Nauczyciele")),
             QStringList({"h2: Nauczyciele", "a: Anna Kowalska (KW)", "a: KS", "a: Adam Nowicki (AN)"}));
}

// Off by default: no teacher's page nor link without the tables; with a
// term each teacher's calendar lies beside the page, linked from it; the
// pages of teachers no longer asked for are removed as former classes' are.
void SchoolSiteTest::teacherPages_offeredOnlyWhenAsked()
{
    WorkingFolder folder;
    const QString site = folder.path("strony");
    const School school = schoolOf({{"1A", {"0/1 Fizyka@12"}, {"8:00-8:45"}}});
    const TeacherTables teachers = teachersOf({"KW/Anna Kowalska"}, {"1A/Fizyka/KW"});
    const CalendarTerm term{QDate(2026, 9, 1), QDate(2027, 6, 25)};

    writeSchoolSite(school, site, QDate(2026, 9, 1), term, teachers);
    QVERIFY(pageText(folder, "nauczyciel-kw.html")
                .contains("<a href=\"nauczyciel-kw.ics\" download>Kalendarz nauczyciela (plik iCalendar)</a>"));
    const QString ics = QString::fromUtf8(folder.readFile("strony/nauczyciel-kw.ics"));
    QVERIFY2(ics.contains("\r\nSUMMARY:1A Fizyka\r\nLOCATION:Sala 12\r\n"), qPrintable(ics));
    // The event's UID begins with the teacher's short name in lower case.
    QVERIFY(ics.contains("\r\nUID:kw-pn-1-1@nauczyciel.tabulo\r\n"));

    // Without teacher tables, the teacher's page and calendar from the previous run are removed by
    // way of the list, while the class calendar stays because a term is still given.
    writeSchoolSite(school, site, QDate(2026, 9, 1), term);
    QCOMPARE(QDir(site).entryList(QDir::Files),
             QStringList({"1A.html", "1A.ics", "index.html", "sala-12.html", "styl.css"}));
    QVERIFY(!pageText(folder, "1A.html").contains("nauczyciel"));
    QVERIFY(!pageText(folder, "index.html").contains("Nauczyciele"));
}

void SchoolSiteTest::roomPageFileName_data()
{
    QTest::addColumn<QString>("room");
    QTest::addColumn<QString>("pattern"); // of the page's file name
    QTest::newRow("number") << "12"
                            << "sala-12\\.html";
    QTest::newRow("letters and digits, any case") << "Lab2"
                                                  << "sala-lab2\\.html";
    QTest::newRow("blank and dot") << "Sala gim."
                                   << "sala-sala-gim-[0-9a-f]{8}\\.html";
    QTest::newRow("slash") << "1/2"
                           << "sala-1-2-[0-9a-f]{8}\\.html";
    // Polish letters are folded to ASCII in the slug, and the name still takes a hash, since the
    // folding loses information.
    QTest::newRow("Polish letters") << "ś. Łazienkowska"
                                    << "sala-s-lazienkowska-[0-9a-f]{8}\\.html";
    // Nothing is left of the name, so the slug is empty and only the hash tells rooms apart.
    QTest::newRow("nothing but marks") << "***"
                                       << "sala--[0-9a-f]{8}\\.html";
}

// Safe on every file system, the same from run to run whatever the
// spelling used most, and apart for rooms that differ in more than case.
void SchoolSiteTest::roomPageFileName()
{
    QFETCH(QString, room);
    QFETCH(QString, pattern);
    // Writes a site of one class with one room per lesson row of the first room column, and
    // returns the room pages written.
    const auto pageOf = [](const QStringList &rooms) {
        WorkingFolder folder;
        ClassPlan plan{"1A"};
        for (int i = 0; i < rooms.size(); ++i)
            plan.cells.append({roomColumn(0), i + 1, rooms[i]});
        writeSchoolSite(schoolOf({plan}), folder.path("strony"));
        return QDir(folder.path("strony")).entryList({"sala-*.html"}, QDir::Files);
    };
    const QStringList written = pageOf({room});
    QCOMPARE(written.size(), 1);
    QVERIFY2(QRegularExpression("^" + pattern + "$").match(written[0]).hasMatch(), qPrintable(written[0]));
    // The same room in mixed case is one room. The upper-case spelling appears twice here, yet the
    // file name stays what the single lower-case spelling gave.
    QCOMPARE(pageOf({room.toUpper(), room.toUpper(), room}), written);
    // A room that differs in more than case gets its own page.
    QCOMPARE(pageOf({room, room + "x"}).size(), 2);
}

void SchoolSiteTest::indexListsClassesByLevel()
{
    WorkingFolder folder;
    // In classOrder, as readSchool gives them.
    writeSchoolSite(schoolOf({{"A"}, {"0B"}, {"1A"}, {"1B"}, {"01C"}, {"2A"}, {"10A"}}), folder.path("strony"));

    QCOMPARE(elements(pageText(folder, "index.html"), "h1|h2|a"),
             QStringList({"h1: Plan lekcji", "h2: Inne klasy", "a: A", "a: 0B", "h2: Klasy 1", "a: 1A", "a: 1B",
                          "a: 01C", "h2: Klasy 2", "a: 2A", "h2: Klasy 10", "a: 10A"}));
}

void SchoolSiteTest::pageFileName_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("class") << "1A"
                           << "1A.html";
    // A name equal to the index's, ignoring case, has its first character written as "%" and its
    // hex code.
    QTest::newRow("named like the index") << "index"
                                          << "%69ndex.html";
    QTest::newRow("like the index but for case") << "INDEX"
                                                 << "%49NDEX.html";
    // A literal "%" becomes %25, so a name already written in escaped form cannot take the escaped
    // index's file.
    QTest::newRow("the index's escaped name") << "%69ndex"
                                              << "%2569ndex.html";
    QTest::newRow("percent") << "50%"
                             << "50%25.html";
    QTest::newRow("longer than the index") << "index2"
                                           << "index2.html";
    // Windows device names, with or without a number, are escaped the same way; COM10 is no device
    // and is left as it is.
    QTest::newRow("a Windows device") << "con"
                                      << "%63on.html";
    QTest::newRow("a numbered Windows device") << "LPT1"
                                               << "%4CPT1.html";
    QTest::newRow("longer than a device") << "COM10"
                                          << "COM10.html";
    // Names that take, ignoring case, the prefix of a teacher's page or of a day's substitutions
    // are escaped the same way, so no class can take those files.
    QTest::newRow("named like a teacher's page") << "Nauczyciel-KW"
                                                 << "%4Eauczyciel-KW.html";
    QTest::newRow("named like a day's substitutions") << "zastepstwa-2026-12-16"
                                                      << "%7Aastepstwa-2026-12-16.html";
}

void SchoolSiteTest::pageFileName()
{
    QFETCH(QString, className);
    QFETCH(QString, fileName);
    QCOMPARE(classPageFileName(className), fileName);
}

void SchoolSiteTest::everyLinkLeadsToAWrittenFile()
{
    WorkingFolder folder;
#ifdef Q_OS_WIN
    const QString marks = "1 A#"; // Windows allows no "?" in a file name
#else
    const QString marks = "1 A#?";
#endif
    // Three rooms, "Sala gim.", "ś. 3/4" and "12", each needing its own kind of file name.
    const School school = schoolOf(
        {{"1A", {"0/1 @Sala gim."}}, {marks, {"0/2 @ś. 3/4"}}, {"2Ł", {"0/3 @12"}}, {"50%"}, {"index"}, {"%69ndex"}});
    writeSchoolSite(school, folder.path("strony"));

    const QDir site(folder.path("strony"));
    const QStringList pages = site.entryList({"*.html"}, QDir::Files);
    QCOMPARE(pages.size(), school.classes.size() + 3 + 1); // and three rooms
    QStringList linked;
    for (const QString &page : pages) {
        for (const QString &address : addresses(pageText(folder, page))) {
            // An href is percent-decoded back to a file name before it is looked up in the folder.
            const QString file = QUrl::fromPercentEncoding(address.toLatin1());
            QVERIFY2(site.exists(file), qPrintable(page + " links to " + address));
            linked << file;
        }
    }
    linked.removeDuplicates();
    // The distinct files linked are all the pages plus styl.css, so every page is reached from
    // some page.
    QCOMPARE(linked.size(), pages.size() + 1); // each page and the stylesheet
}

namespace {

// Two lossy rooms of one slug whose short hashes are the same.
QStringList roomsOfOneShortHash()
{
    // There are nine marks. n is written in base nine with the marks as digits, so each n gives a
    // different "x…y"; the isEmpty check gives n = 0 one mark. The loop returns the first two
    // rooms whose page names are the same.
    const QString marks = "#/.;:+=_!";
    QHash<QString, QString> byName;
    for (int n = 0;; ++n) {
        QString between;
        for (int rest = n; rest > 0 || between.isEmpty(); rest /= int(marks.size()))
            between += marks[rest % marks.size()];
        const QString room = "x" + between + "y";
        const QString name = roomPageFileName(room);
        if (byName.contains(name))
            return {byName.value(name), room};
        byName.insert(name, room);
    }
}

} // namespace

void SchoolSiteTest::pagesApartWhateverTheNames_data()
{
    QTest::addColumn<QList<ClassPlan>>("classes");
    QTest::addColumn<TeacherTables>("teachers");
    QTest::newRow("a room named like another's hash")
        << QList<ClassPlan>{{"1A", {"0/1 @#", "0/2 @d08f88df", "0/3 @D08F88DF"}}} << TeacherTables();
    const QStringList twins = roomsOfOneShortHash();
    QTest::newRow("rooms of one short hash")
        << QList<ClassPlan>{{"1A", {"0/1 @" + twins[0], "0/2 @" + twins[1]}}} << TeacherTables();
    QTest::newRow("a class named like a room's page")
        << QList<ClassPlan>{{"1A", {"0/1 @12"}}, {"sala-12", {"0/2 @12"}}, {"SALA-12~2"}} << TeacherTables();
    QTest::newRow("classes apart in case alone")
        << QList<ClassPlan>{{"1A"}, {"1a"}, {"1a~2"}, {"1A~2"}} << TeacherTables();
    // Names too long for a file once encoded: each "%" triples, "ą" takes two UTF-8 bytes and the
    // emoji takes four.
    QTest::newRow("long names") << QList<ClassPlan>{{QString(100, '%')},
                                                    {QString(100, '%') + "x"},
                                                    {QString(300, QChar(0x0105))},
                                                    {QString(130, 'a') + QString(200, QChar(0x0105))},
                                                    {QString("😀").repeated(60)}}
                                << TeacherTables();
    QTest::newRow("a class named like a teacher's page")
        << QList<ClassPlan>{{"1A", {"0/1 Fizyka@12"}}, {"nauczyciel-kw", {"0/1 Fizyka@7"}}, {"NAUCZYCIEL-KW~2"}}
        << teachersOf({"KW/Anna Kowalska"}, {"1A/Fizyka/KW", "nauczyciel-kw/Fizyka/KW"});
    QTest::newRow("teachers of one name but for marks")
        << QList<ClassPlan>{{"1A", {"0/1 Fizyka@12", "0/2 Chemia", "0/3 Biologia", "0/4 WF"}}}
        << teachersOf({"K.W/Anna", "K W/Adam", "ŁK/Łucja", "LK/Lech", "12/Dwunasty"},
                      {"1A/Fizyka/K.W", "1A/Chemia/K W", "1A/Biologia/ŁK", "1A/WF/LK", "1A/WF/12"});
    QTest::newRow("a teacher's long name") << QList<ClassPlan>{{"1A", {"0/1 Fizyka"}}}
                                           << teachersOf({QString(200, 'k')}, {"1A/Fizyka/" + QString(200, 'k')});
}

// Each page its own file within the names' limits, each link leading to
// the page of what it names, and the same names at every run.
void SchoolSiteTest::pagesApartWhateverTheNames()
{
    QFETCH(QList<ClassPlan>, classes);
    QFETCH(TeacherTables, teachers);
    WorkingFolder folder;
    const School school = schoolOf(classes);
    const CalendarTerm term{QDate(2026, 9, 1), QDate(2027, 6, 25)};
    writeSchoolSite(school, folder.path("strony"), QDate(2026, 9, 1), term, teachers);
    const QDir site(folder.path("strony"));
    const QStringList pages = site.entryList({"*.html"}, QDir::Files);
    QCOMPARE(pages.size(), school.classes.size() + roomWeeks(school.classes).size() + teachers.teachers.size() + 1);
    // A term is given, so there is one calendar per class and per teacher, and none for a room.
    QCOMPARE(site.entryList({"*.ics"}, QDir::Files).size(), school.classes.size() + teachers.teachers.size());
    QSet<QString> folded;
    for (const QString &file : site.entryList(QDir::Files)) {
        // Each name fits in SiteNameBytes UTF-8 bytes.
        QVERIFY2(file.toUtf8().size() <= SiteNameBytes, qPrintable(file));
        folded.insert(file.toCaseFolded());
    }
    // Case-folded names as many as the files, so no two files differ in case alone and they stay
    // apart where case is ignored.
    QCOMPARE(folded.size(), site.entryList(QDir::Files).size());
    static const QRegularExpression link("<a href=\"([^\"]*\\.html)\"[^>]*>([^<]*)</a>");
    static const QRegularExpression heading("<h1>([^<]*)</h1>");
    for (const QString &page : pages) {
        for (const QRegularExpressionMatch &match : link.globalMatch(pageText(folder, page))) {
            const QString file = QUrl::fromPercentEncoding(match.captured(1).toLatin1());
            // The index's heading names no class, room or teacher, so links to it are skipped.
            if (file == "index.html")
                continue;
            const QString text = match.captured(2);
            // The linked page's h1, compared with the link text below.
            const QString title = heading.match(pageText(folder, file)).captured(1);
            // A room is shown in its commonest spelling, whatever case a
            // cell has; a teacher by the short name in a lesson, by the
            // full name in the index.
            QVERIFY2(title == "Klasa " + text || title.compare("Sala " + text, Qt::CaseInsensitive) == 0
                         || title.compare(text, Qt::CaseInsensitive) == 0 || title == "Nauczyciel: " + text
                         || (title.startsWith("Nauczyciel: ") && title.endsWith(" (" + text + ")")),
                     qPrintable(page + ": " + text + " leads to " + title));
        }
    }
    WorkingFolder again;
    // A second site written in a fresh folder must give the same file names, so the names do not
    // depend on the run.
    writeSchoolSite(school, again.path("strony"), QDate(2026, 9, 1), term, teachers);
    QCOMPARE(QDir(again.path("strony")).entryList(QDir::Files), site.entryList(QDir::Files));
}

// Writing beside files it did not write, as the user allowed: those of the
// site's names are replaced, the rest stay.
void SchoolSiteTest::onlyItsOwnFilesAreReplaced()
{
    WorkingFolder folder({"strony"});
    folder.writeFile("strony/notatki.txt", "własne");
    folder.writeFile("strony/9Z.html", "strona dawnej klasy");
    folder.writeFile("strony/1A.html", "stara strona");
    folder.writeFile("strony/styl.css", "stary styl");

    // The folder has no list yet: 1A.html and styl.css are replaced, and files with other names
    // stay.
    writeSchoolSite(schoolOf({{"1A", {"0/1 Matematyka"}}}), folder.path("strony"));

    QCOMPARE(folder.readFile("strony/notatki.txt"), "własne");
    QCOMPARE(folder.readFile("strony/9Z.html"), "strona dawnej klasy");
    QVERIFY(pageText(folder, "1A.html").contains("Matematyka"));
    QVERIFY(folder.readFile("strony/styl.css").contains("@page"));
    QCOMPARE(QDir(folder.path("strony")).entryList(QDir::Files | QDir::Hidden),
             QStringList({".tabulo-strony", "1A.html", "9Z.html", "index.html", "notatki.txt", "styl.css"}));
    // The list names what was written: the pages, then the stylesheet, then the index.
    QCOMPARE(folder.readFile("strony/.tabulo-strony"), "1A.html\nstyl.css\nindex.html\n");

    // A site folder that does not exist is made, along with its missing parent.
    writeSchoolSite(schoolOf({{"2B"}}), folder.path("nowe/strony"));
    QVERIFY(QFileInfo::exists(folder.path("nowe/strony/2B.html")));
}

void SchoolSiteTest::failingWriteRaises_data()
{
    QTest::addColumn<QString>("blocked");
    QTest::addColumn<int>("code");
    // A file where the site's folder should be, and a read-only index, each with the error code it
    // must raise.
    QTest::newRow("folder's place taken by a file") << "strony" << int(IoError::InvalidFilename);
    QTest::newRow("read-only index") << "strony/index.html" << int(IoError::AccessDenied);
}

void SchoolSiteTest::failingWriteRaises()
{
    QFETCH(QString, blocked);
    QFETCH(int, code);
    WorkingFolder folder;
    // Creates the blocked path's parent; for "strony" that is the working folder itself.
    QDir().mkpath(QFileInfo(folder.path(blocked)).absolutePath());
    folder.writeFile(blocked, "zajęte");
    folder.makeReadOnly(blocked);
    // ioErrorCode runs the write and gives the code of the IoError raised, or 0 when none is.
    QCOMPARE(ioErrorCode([&] { writeSchoolSite(schoolOf({{"1A"}}), folder.path("strony")); }), code);
    QCOMPARE(folder.readFile(blocked), "zajęte");
    QVERIFY(!QFileInfo::exists(folder.path("strony/1A.html"))); // refused before anything was written
}

void SchoolSiteTest::siteFolder_refusedOrAsked_data()
{
    // The refusal is the check's message; "foreign" lists files the list does not name; "replaced"
    // lists those among them that the site would overwrite.
    QTest::addColumn<SiteFolder>("state");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QStringList>("foreign");
    QTest::addColumn<QStringList>("replaced");
    const QStringList none;
    // clang-format off
    QTest::newRow("missing, made")                  << SiteFolder::Missing                << ""
                                                    << none << none;
    QTest::newRow("empty")                          << SiteFolder::Empty                  << ""
                                                    << none << none;
    QTest::newRow("working folder")                 << SiteFolder::WorkingFolder
                                                    << "to folder roboczy programu (jest w nim PLAN)"
                                                    << none << none;
    QTest::newRow("working folder, Admini")         << SiteFolder::WorkingFolderAdmini
                                                    << "to folder roboczy programu (jest w nim Admini)"
                                                    << none << none;
    QTest::newRow("foreign files, no list")         << SiteFolder::ForeignFiles           << ""
                                                    << QStringList{"2B.html", "notatki.txt"} << QStringList{"2B.html"};
    QTest::newRow("its own site")                   << SiteFolder::OwnSite                << ""
                                                    << none << none;
    QTest::newRow("its own site and another file")  << SiteFolder::OwnSiteAndForeignFile  << ""
                                                    << none << none;
    QTest::newRow("its own site, a class gone")     << SiteFolder::OwnSiteOfAFormerClass  << ""
                                                    << none << none;
    QTest::newRow("unlisted file of a page's name") << SiteFolder::ForeignFileOfAPageName << ""
                                                    << QStringList{"2B.html"} << QStringList{"2B.html"};
    QTest::newRow("folder at a page's name")        << SiteFolder::FolderAtAPageName
                                                    << "2B.html nie jest zwykłym plikiem"
                                                    << none << none;
    QTest::newRow("read-only page")                 << SiteFolder::ReadOnlyPage
                                                    << "1A.html jest tylko do odczytu"
                                                    << none << none;
    QTest::newRow("a file at the folder's place")   << SiteFolder::FileAtTheFolder
                                                    << "to nie jest folder"
                                                    << none << none;
    // clang-format on
}

// The check changes nothing; what it refuses, the writer refuses before
// writing anything.
void SchoolSiteTest::siteFolder_refusedOrAsked()
{
    QFETCH(SiteFolder, state);
    QFETCH(QString, refusal);
    QFETCH(QStringList, foreign);
    QFETCH(QStringList, replaced);
    WorkingFolder folder;
    const QString site = folder.path("strony");
    // `makeSiteFolder` leaves the folder in the state of the row.
    makeSiteFolder(site, state);
    const School school = schoolOf(SiteClasses);
    const QStringList before = QDir(site).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    const SiteFolderCheck check = checkSiteFolder(school, site);

    QCOMPARE(check.refusal, refusal);
    QCOMPARE(check.foreign, foreign);
    QCOMPARE(check.replaced, replaced);
    // The check changes nothing in the folder.
    QCOMPARE(QDir(site).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    const int code = ioErrorCode([&] { writeSchoolSite(school, site); });
    // The write fails exactly when the check refused.
    QCOMPARE(code == 0, refusal.isEmpty());
    if (code != 0) {
        QCOMPARE(QDir(site).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
        QVERIFY(!QFileInfo::exists(folder.path("strony/index.html")));
    } else {
        QVERIFY(pageText(folder, "2B.html").contains("<h1>Klasa 2B</h1>"));
        QCOMPARE(folder.readFile("strony/.tabulo-strony"), SiteList);
        QVERIFY(!QFileInfo::exists(folder.path("strony/5E.html"))); // a former class's page goes with it
        if (before.contains("notatki.txt"))
            QCOMPARE(folder.readFile("strony/notatki.txt"), "własne");
    }
}

// A class gone takes its page with it; whatever the list does not name, or
// names but is no file of the program's now, stays.
void SchoolSiteTest::rewrite_removesOnlyItsFormerPages()
{
    WorkingFolder folder;
    const QString site = folder.path("strony");
    // The first run lists 1A, 2B, 3C and 4D with their pages.
    writeSchoolSite(schoolOf({{"1A"}, {"2B"}, {"3C"}, {"4D"}}), site);
    folder.writeFile("strony/notatki.txt", "własne");
    folder.writeFile("ofiara.html", "poza folderem stron");
    QFile::remove(folder.path("strony/3C.html"));
    // A directory now stands at a listed page name.
    QDir(site).mkdir("3C.html"); // no longer the program's page
    // A list changed by hand names a file outside the folder.
    folder.writeFile("strony/.tabulo-strony", folder.readFile("strony/.tabulo-strony") + "../ofiara.html\n");

    writeSchoolSite(schoolOf({{"1A"}}), site);

    // 2B and 4D are removed, while the 3C.html directory and notatki.txt stay.
    QCOMPARE(QDir(site).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
             QStringList({".tabulo-strony", "1A.html", "3C.html", "index.html", "notatki.txt", "styl.css"}));
    QVERIFY(QFileInfo(folder.path("strony/3C.html")).isDir());
    // The file outside the folder that the list named is untouched.
    QCOMPARE(folder.readFile("ofiara.html"), "poza folderem stron");
    // The list is written anew with the current files alone, without the stale names.
    QCOMPARE(folder.readFile("strony/.tabulo-strony"), "1A.html\nstyl.css\nindex.html\n");
    QVERIFY(!pageText(folder, "index.html").contains("2B.html"));

    // Its own files known by the list, the folder raises no question.
    QVERIFY(checkSiteFolder(schoolOf({{"1A"}}), site).foreign.isEmpty());
}

void SchoolSiteTest::swappedDuringTheRun_nothingOutsideChanges_data()
{
    QTest::addColumn<Swap>("swap");
    QTest::addColumn<QString>("after");    // the site's file whose writing triggers it
    QTest::addColumn<QString>("refusal");  // the run's message; empty when it ends well
    QTest::addColumn<QStringList>("site"); // what the folder written holds then
    // clang-format off
    QTest::newRow("a link over the index")       << Swap::LinkOverIndex      << "1A.html"
        << "index.html nie jest zwykłym plikiem"
        << QStringList{".tabulo-strony", "1A.html", "2B.html", "5E.html", "index.html", "styl.css"};
    // After the index, a former page is swapped for a link into another's folder: the run ends
    // well, and the link is left in place, neither followed nor removed.
    QTest::newRow("a link over a former page")   << Swap::LinkOverFormerPage << "index.html" << ""
        << QStringList{".tabulo-strony", "1A.html", "2B.html", "5E.html", "index.html", "styl.css"};
    // After the index, the whole folder is moved and a link to another's folder put in its place:
    // the run goes on in the folder it opened, now moved, and removes 5E.html there.
    QTest::newRow("the folder swapped for a link") << Swap::FolderForLink    << "index.html" << ""
        << QStringList{".tabulo-strony", "1A.html", "2B.html", "index.html", "styl.css"};
    // clang-format on
}

// Someone who may write in the site's folder or beside it swaps a link in
// while the site is written: what is written or removed stays within the
// folder opened, and whatever is found in a file's place is named.
void SchoolSiteTest::swappedDuringTheRun_nothingOutsideChanges()
{
#ifndef Q_OS_UNIX
    QSKIP("Windows names each entry by its path again: a link swapped in during a run is not guarded against there.");
#else
    QFETCH(Swap, swap);
    QFETCH(QString, after);
    QFETCH(QString, refusal);
    QFETCH(QStringList, site);
    // "cudze" stands for another's folder beside the site.
    WorkingFolder folder({"cudze"});
    const QString strony = folder.path("strony");
    // The first run lists 5E; the school written next drops it, so 5E.html becomes a former page
    // to remove.
    writeSchoolSite(schoolOf({{"1A"}, {"2B"}, {"5E"}}), strony);
    // Another's folder, with a file of a page's name and a file the page's link would replace.
    folder.writeFile("cudze/5E.html", "cudza strona");
    folder.writeFile("cudze/tajne", "tylko dla właściciela");
    const QMap<QString, QByteArray> outside = contents(folder.path("cudze"));

    const School school = schoolOf({{"1A"}, {"2B"}});
    // The inspection opens the folder and checks the names before any file is written, and the
    // callback runs once each named file is in place.
    const SiteContents contentsOfSite = siteContents(school, QDate(2026, 9, 1), std::nullopt);
    const SiteFolderInspection inspection = openSiteFolder(strony, siteFileNames(contentsOfSite));
    QString raised;
    try {
        writeSiteFolder(inspection, siteFiles(contentsOfSite), [&](const QString &name) {
            if (name != after)
                return;
            switch (swap) {
            case Swap::LinkOverIndex:
                linkOver(strony + "/index.html", folder.path("cudze/tajne"));
                break;
            case Swap::LinkOverFormerPage:
                linkOver(strony + "/5E.html", folder.path("cudze/5E.html"));
                break;
            case Swap::FolderForLink:
                // The folder is renamed away and a link to "cudze" made at its old path.
                QVERIFY(QDir().rename(strony, folder.path("przeniesione")));
                QVERIFY(QFile::link(folder.path("cudze"), strony));
                break;
            }
        });
    } catch (const IoError &error) {
        raised = error.message();
    }

    QCOMPARE(raised, refusal);
    // Not one byte or link inside "cudze" changed, whatever was swapped.
    QCOMPARE(contents(folder.path("cudze")), outside);
    const QString written = swap == Swap::FolderForLink ? folder.path("przeniesione") : strony;
    QCOMPARE(QDir(written).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
             site);
    const QString page = (swap == Swap::FolderForLink ? "przeniesione" : "strony") + QString("/1A.html");
    QVERIFY(QString::fromUtf8(folder.readFile(page)).contains("<h1>Klasa 1A</h1>"));
#endif
}

void SchoolSiteTest::oneFileUnwritable_restWrittenAndItNamed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Blocked>("blocked");
    QTest::addColumn<QString>("message");
    // clang-format off
    QTest::newRow("a folder at a class's page")  << "1A.html"     << Blocked::FolderInItsPlace
                                                 << "1A.html nie jest zwykłym plikiem";
    QTest::newRow("a folder at a calendar")      << "2B.ics"      << Blocked::FolderInItsPlace
                                                 << "2B.ics nie jest zwykłym plikiem";
    QTest::newRow("a read-only room's page")     << "sala-12.html" << Blocked::MadeReadOnly
                                                 << "nie można zapisać sala-12.html: File access denied";
    QTest::newRow("a read-only style sheet")     << "styl.css"    << Blocked::MadeReadOnly
                                                 << "nie można zapisać styl.css: File access denied";
    // clang-format on
}

// A file that cannot be written costs no other: the rest of the site, the
// index and the list are written, a former class's files removed, and the
// failure names the file, which stays as it was.
void SchoolSiteTest::oneFileUnwritable_restWrittenAndItNamed()
{
    QFETCH(QString, name);
    QFETCH(Blocked, blocked);
    QFETCH(QString, message);
    WorkingFolder folder;
    const QString strony = folder.path("strony");
    const CalendarTerm term{QDate(2026, 9, 1), QDate(2027, 6, 25)};
    // The first run, with a term, writes 5E.html and 5E.ics, which become the former class's
    // files.
    writeSchoolSite(schoolOf({{"1A", {"0/1 Fizyka@12"}}, {"2B"}, {"5E"}}), strony, QDate(2026, 9, 1), term);
    const School school = schoolOf({{"1A", {"0/1 Fizyka@12"}}, {"2B"}});
    // The inspection is made before the file is blocked, so the block appears only while the files
    // are written.
    const SiteContents contentsOfSite = siteContents(school, QDate(2026, 9, 2), term);
    const SiteFolderInspection inspection = openSiteFolder(strony, siteFileNames(contentsOfSite));
    const QString place = strony + "/" + name;
    if (blocked == Blocked::FolderInItsPlace) {
        // The file is replaced by an empty directory at the same name.
        QVERIFY(QFile::remove(place));
        QVERIFY(QDir().mkdir(place));
    } else {
        folder.makeReadOnly("strony/" + name);
    }
    // Snapshot taken after the block, to show the blocked entry is left as it was.
    const QMap<QString, QByteArray> before = contents(strony);

    QStringList failed;
    QString raised;
    const SiteFiles files = siteFiles(contentsOfSite);
    try {
        writeSiteFolder(inspection, files);
    } catch (const SiteFilesNotWritten &failure) {
        failed = failure.names();
        raised = failure.message();
    }

    QCOMPARE(failed, QStringList{name});
    QCOMPARE(raised, message);
    // The expected files: the stylesheet, the index and each page with its bytes.
    QList<SiteFile> written{files.style, files.index};
    for (qsizetype i = 0; i < files.pageNames.size(); ++i)
        written.append({files.pageNames[i], files.page(i)});
    for (const SiteFile &file : std::as_const(written)) {
        if (file.name == name)
            QCOMPARE(contents(strony).value(place), before.value(place));
        else
            QCOMPARE(folder.readFile("strony/" + file.name), file.bytes);
    }
    // The list still names every file of the site, the failed one included.
    QCOMPARE(folder.readFile("strony/.tabulo-strony"), (siteFileNames(contentsOfSite).join('\n') + '\n').toUtf8());
    QVERIFY(!QFileInfo::exists(strony + "/5E.html"));
    QVERIFY(!QFileInfo::exists(strony + "/5E.ics"));
}

void SchoolSiteTest::calendars_offeredForTheTermAndRemovedWhenNotAsked()
{
    WorkingFolder folder;
    // The class "index" gets its calendar escaped like its page, as %69ndex.ics.
    const School school = schoolOf({{"1A", {"0/1 Matematyka"}, {"8:00-8:45"}}, {"index"}});
    writeSchoolSite(school, folder.path("strony"), QDate(2026, 12, 15),
                    CalendarTerm{QDate(2026, 9, 1), QDate(2027, 6, 25)});

    QVERIFY(pageText(folder, "1A.html")
                .contains("<p><a href=\"1A.ics\" download>Kalendarz klasy (plik iCalendar)</a></p>"));
    const QString calendar = pageText(folder, "1A.ics");
    QVERIFY(calendar.startsWith("BEGIN:VCALENDAR\r\n"));
    // The term begins on Tuesday 1 September 2026, so the first Monday lesson falls on 7 September
    // at 8:00 Warsaw time.
    QVERIFY(calendar.contains("DTSTART;TZID=Europe/Warsaw:20260907T080000\r\n"));
    QVERIFY(pageText(folder, "%69ndex.ics").startsWith("BEGIN:VCALENDAR"));

    // Written again without a term, every calendar and the page's link to it are gone.
    writeSchoolSite(school, folder.path("strony"));
    QCOMPARE(QDir(folder.path("strony")).entryList({"*.ics"}, QDir::Files), QStringList());
    QVERIFY(!pageText(folder, "1A.html").contains(".ics"));
}

QTEST_GUILESS_MAIN(SchoolSiteTest)
#include "tst_school_site.moc"
