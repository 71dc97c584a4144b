#include "core/web/school_site.h"
#include "support/core/io_error_code.h"
#include "support/core/working_folder.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>

namespace {

SchoolClass schoolClass(const QString &name, const QMap<std::pair<int, int>, QString> &cells = {})
{
    SchoolClass made{name, TPlanRecord()};
    for (auto cell = cells.cbegin(); cell != cells.cend(); ++cell)
        made.plan.setCell(cell.key().first, cell.key().second, cell.value());
    return made;
}

// Text of the plan file that a page must not take as markup.
SchoolClass markupClass()
{
    return schoolClass("1A", {{{0, 1}, "<i>8:00"},
                              {{subjectColumn(0), 1}, "<b>&amp;\"x'"},
                              {{roomColumn(0), 1}, "\"12\""},
                              {{subjectColumn(1), 2}, QString("a") + QChar(1) + "b"}});
}

QString pageText(const WorkingFolder &folder, const QString &page)
{
    return QString::fromUtf8(folder.readFile("strony/" + page));
}

// Each "<tag ...>text" of the tags asked for, as "tag: text".
QStringList elements(const QString &html, const QString &tags)
{
    QStringList found;
    const QRegularExpression element(QStringLiteral("<(%1)\\b[^>]*>([^<]*)").arg(tags));
    for (const QRegularExpressionMatch &match : element.globalMatch(html))
        found << match.captured(1) + ": " + match.captured(2);
    return found;
}

// Every address that the page links to or loads.
QStringList addresses(const QString &html)
{
    QStringList found;
    static const QRegularExpression address("\\bhref=\"([^\"]*)\"");
    for (const QRegularExpressionMatch &match : address.globalMatch(html))
        found << match.captured(1);
    return found;
}

} // namespace

class SchoolSiteTest : public QObject {
    Q_OBJECT
private slots:
    void textFromFilesIsEscaped();
    void pagesAreValidHtml5_data();
    void pagesAreValidHtml5();
    void classPageHoldsTheWeek();
    void indexListsClassesByLevel();
    void pageFileName_data();
    void pageFileName();
    void everyLinkLeadsToAWrittenFile();
    void onlyItsOwnFilesAreReplaced();
    void failingWriteRaises_data();
    void failingWriteRaises();
};

void SchoolSiteTest::textFromFilesIsEscaped()
{
    WorkingFolder folder;
#ifdef Q_OS_WIN
    // Windows allows no "<", ">" or '"' in a file name, so no such class can be.
    writeSchoolSite({{markupClass()}, {}}, folder.path("strony"));
#else
    writeSchoolSite({{markupClass(), schoolClass("1<&'\">")}, {}}, folder.path("strony"));
#endif

    const QString page = pageText(folder, "1A.html");
    QVERIFY(page.contains("<th scope=\"row\">&lt;i&gt;8:00</th>"));
    QVERIFY(page.contains(
        "<td>&lt;b&gt;&amp;amp;&quot;x&#39; <span class=\"sala\" title=\"Sala\">&quot;12&quot;</span></td>"));
    QVERIFY(page.contains(QString("<td>a") + QChar::ReplacementCharacter + "b</td>"));
    QVERIFY(!page.contains(QChar(1)));
#ifndef Q_OS_WIN
    const QString odd = pageText(folder, "1<&'\">.html");
    QVERIFY(odd.contains("<title>Klasa 1&lt;&amp;&#39;&quot;&gt; – plan lekcji</title>"));
    QVERIFY(odd.contains("<h1>Klasa 1&lt;&amp;&#39;&quot;&gt;</h1>"));
    QVERIFY(pageText(folder, "index.html").contains("<a href=\"1%3C%26%27%22%3E.html\">1&lt;&amp;&#39;&quot;&gt;</a>"));
#endif
}

void SchoolSiteTest::pagesAreValidHtml5_data()
{
    QTest::addColumn<School>("school");
    QTest::newRow("no classes") << School();
    QTest::newRow("classes of every kind")
        << School{{schoolClass("A"), markupClass(), schoolClass("1B", {{{subjectColumn(6), 13}, "Religia"}}),
                   schoolClass("2 \"C\" & <D>", {{{roomColumn(3), 7}, "<sala>"}}), schoolClass("index")},
                  {}};
}

void SchoolSiteTest::pagesAreValidHtml5()
{
    QFETCH(School, school);
    const QString tidy = QStandardPaths::findExecutable("tidy");
    if (tidy.isEmpty())
        QSKIP("HTML Tidy (Debian package tidy) is not installed: the pages cannot be validated");
    WorkingFolder folder;
    writeSchoolSite(school, folder.path("strony"));

    const QStringList pages = QDir(folder.path("strony")).entryList({"*.html"}, QDir::Files);
    QCOMPARE(pages.size(), school.classes.size() + 1);
    for (const QString &page : pages) {
        // Tidy exits 1 for warnings, which for HTML5 are faults too: an
        // unclosed element, an unescaped "&", a bad attribute value.
        QProcess validator;
        validator.start(tidy, {"-quiet", "-errors", "-utf8", folder.path("strony/" + page)});
        QVERIFY(validator.waitForFinished());
        QVERIFY2(validator.exitStatus() == QProcess::NormalExit && validator.exitCode() == 0,
                 qPrintable(page + ":\n" + QString::fromUtf8(validator.readAllStandardError())));
    }
}

void SchoolSiteTest::classPageHoldsTheWeek()
{
    WorkingFolder folder;
    writeSchoolSite({{schoolClass("1A", {{{0, 1}, "8:00-8:45"},
                                         {{subjectColumn(0), 1}, "Matematyka"},
                                         {{roomColumn(0), 1}, "12"},
                                         {{subjectColumn(2), 1}, "Fizyka"},
                                         {{roomColumn(6), 13}, "7"}})},
                     {}},
                    folder.path("strony"));

    const QString page = pageText(folder, "1A.html");
    QVERIFY(page.startsWith("<!DOCTYPE html>\n<html lang=\"pl\">\n<head>\n<meta charset=\"utf-8\">\n"));
    QCOMPARE(elements(page, "th").mid(0, 8),
             QStringList({"th: Godziny", "th: Poniedziałek", "th: Wtorek", "th: Środa", "th: Czwartek", "th: Piątek",
                          "th: Sobota", "th: Niedziela"}));
    QCOMPARE(page.count("<th scope=\"col\">"), 8);
    QCOMPARE(page.count("<tr><th scope=\"row\">"), TPlanRecord::Rows);
    // The hours name a lesson; without them, its number does.
    QVERIFY(page.contains("<tr><th scope=\"row\">8:00-8:45</th><td>Matematyka <span class=\"sala\" title=\"Sala\">12"
                          "</span></td><td></td><td>Fizyka</td><td></td><td></td><td></td><td></td></tr>"));
    QVERIFY(page.contains("<tr><th scope=\"row\">2</th><td></td><td></td><td></td><td></td><td></td><td></td><td></td>"
                          "</tr>"));
    QVERIFY(page.contains("<tr><th scope=\"row\">13</th><td></td><td></td><td></td><td></td><td></td><td></td><td> "
                          "<span class=\"sala\" title=\"Sala\">7</span></td></tr>"));
    QVERIFY(!page.contains("<script"));
}

void SchoolSiteTest::indexListsClassesByLevel()
{
    WorkingFolder folder;
    // In classOrder, as readSchool gives them.
    const QStringList names = {"A", "0B", "1A", "1B", "01C", "2A", "10A"};
    School school;
    for (const QString &name : names)
        school.classes << schoolClass(name);
    writeSchoolSite(school, folder.path("strony"));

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
    QTest::newRow("named like the index") << "index"
                                          << "%69ndex.html";
    QTest::newRow("like the index but for case") << "INDEX"
                                                 << "%49NDEX.html";
    QTest::newRow("the index's escaped name") << "%69ndex"
                                              << "%2569ndex.html";
    QTest::newRow("percent") << "50%"
                             << "50%25.html";
    QTest::newRow("longer than the index") << "index2"
                                           << "index2.html";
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
    School school;
#ifdef Q_OS_WIN
    const QString marks = "1 A#"; // Windows allows no "?" in a file name
#else
    const QString marks = "1 A#?";
#endif
    for (const QString &name :
         {QString("1A"), marks, QString("2Ł"), QString("50%"), QString("index"), QString("%69ndex")})
        school.classes << schoolClass(name);
    writeSchoolSite(school, folder.path("strony"));

    const QDir site(folder.path("strony"));
    const QStringList pages = site.entryList({"*.html"}, QDir::Files);
    QCOMPARE(pages.size(), school.classes.size() + 1);
    QStringList linked;
    for (const QString &page : pages) {
        for (const QString &address : addresses(pageText(folder, page))) {
            const QString file = QUrl::fromPercentEncoding(address.toLatin1());
            QVERIFY2(site.exists(file), qPrintable(page + " links to " + address));
            linked << file;
        }
    }
    linked.removeDuplicates();
    QCOMPARE(linked.size(), pages.size() + 1); // each page and the stylesheet
}

void SchoolSiteTest::onlyItsOwnFilesAreReplaced()
{
    WorkingFolder folder({"strony"});
    folder.writeFile("strony/notatki.txt", "własne");
    folder.writeFile("strony/9Z.html", "strona dawnej klasy");
    folder.writeFile("strony/1A.html", "stara strona");
    folder.writeFile("strony/styl.css", "stary styl");

    writeSchoolSite({{schoolClass("1A", {{{subjectColumn(0), 1}, "Matematyka"}})}, {}}, folder.path("strony"));

    QCOMPARE(folder.readFile("strony/notatki.txt"), "własne");
    QCOMPARE(folder.readFile("strony/9Z.html"), "strona dawnej klasy");
    QVERIFY(pageText(folder, "1A.html").contains("Matematyka"));
    QVERIFY(folder.readFile("strony/styl.css").contains("@page"));
    QCOMPARE(QDir(folder.path("strony")).entryList(QDir::Files),
             QStringList({"1A.html", "9Z.html", "index.html", "notatki.txt", "styl.css"}));

    writeSchoolSite({{schoolClass("2B")}, {}}, folder.path("nowe/strony"));
    QVERIFY(QFileInfo::exists(folder.path("nowe/strony/2B.html")));
}

void SchoolSiteTest::failingWriteRaises_data()
{
    QTest::addColumn<QString>("blocked");
    QTest::addColumn<int>("code");
    QTest::newRow("folder's place taken by a file") << "strony" << int(IoError::InvalidFilename);
    QTest::newRow("read-only index") << "strony/index.html" << int(IoError::AccessDenied);
}

void SchoolSiteTest::failingWriteRaises()
{
    QFETCH(QString, blocked);
    QFETCH(int, code);
    WorkingFolder folder;
    QDir().mkpath(QFileInfo(folder.path(blocked)).absolutePath());
    folder.writeFile(blocked, "zajęte");
    folder.makeReadOnly(blocked);
    QCOMPARE(ioErrorCode([&] { writeSchoolSite({{schoolClass("1A")}, {}}, folder.path("strony")); }), code);
    QCOMPARE(folder.readFile(blocked), "zajęte");
}

QTEST_GUILESS_MAIN(SchoolSiteTest)
#include "tst_school_site.moc"
