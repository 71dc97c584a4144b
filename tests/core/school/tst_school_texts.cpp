/*
 * Checks the school's text rules through their public functions: the key that decides when two
 * texts count as one, the visible form of control characters, the warning lines for look-alike
 * class names, and how names and cells reach a calendar's UID and SUMMARY lines and a rename's
 * message. Each test pairs a _data function, whose rows QTest runs one by one, with a body that
 * fetches the columns and compares. The calendar tests go through calendarLines, which renders one
 * week of a class, unfolds it and picks out one property.
 */
#include "core/school/class_calendar.h"
#include "core/school/school_rename.h"
#include "core/school/school_texts.h"
#include "support/core/school_builder.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// The calendar's lines, unfolded, of one property.
QStringList calendarLines(const SchoolClass &schoolClass, const QString &property)
{
    // A Monday; with the six days after it the range covers the whole week, so lessons on days 0
    // to 5 of a plan all fall inside.
    const QDate monday(2026, 9, 7);
    QString ics = QString::fromUtf8(classCalendar(schoolClass, {monday, monday.addDays(6)}, {}).ics);
    // A folded line goes on after CR LF and one blank; dropping that pair rejoins it, so a long
    // UID or SUMMARY comes back whole.
    ics.replace("\r\n ", "");
    QStringList found;
    for (const QString &line : ics.split("\r\n")) {
        // Only "NAME:" lines match, so a longer property starting the same, or one carrying
        // parameters, is left out; the value is what follows the colon.
        if (line.startsWith(property + ":"))
            found << line.sliced(property.size() + 1);
    }
    return found;
}

} // namespace

class SchoolTextsTest : public QObject {
    Q_OBJECT
private slots:
    void key_data();
    void key();
    void visibleText_data();
    void visibleText();
    void lookAlikeNames_data();
    void lookAlikeNames();
    void calendarUids_data();
    void calendarUids();
    void calendarSummary_data();
    void calendarSummary();
    void renamedCellText_data();
    void renamedCellText();
};

void SchoolTextsTest::key_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("same");
    // Rows marked true expect one key: case and blanks at the ends fold, invisible format
    // characters drop, and a no-break space counts as a plain blank.
    QTest::newRow("case and blanks at the ends") << " SALA GIM. "
                                                 << "Sala gim." << true;
    QTest::newRow("soft hyphen") << QString("1\u00AD2") << "12" << true;
    QTest::newRow("zero-width space, non-joiner, joiner") << QString("1\u200B2\u200C\u200D") << "12" << true;
    QTest::newRow("word joiner and byte order mark") << QString("\uFEFF12\u2060") << "12" << true;
    QTest::newRow("no-break space inside") << QString("Sala\u00A0gim.") << "sala gim." << true;
    QTest::newRow("narrow no-break space at the end") << QString("12\u202F") << "12" << true;
    // Blanks inside are not merged, so one blank and two blanks give two keys.
    QTest::newRow("blanks inside count") << "s 1"
                                         << "s  1" << false;
    QTest::newRow("another room") << "12"
                                  << "12a" << false;
    // U+0410 looks like A but keeps its own key; such pairs are reported by lookAlikeNames, not
    // merged.
    QTest::newRow("Cyrillic letter is another text") << QString("1\u0410") << "1A" << false;
}

void SchoolTextsTest::key()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, same);
    // Keys are compared with each other, never with a fixed text, so only which texts share a key
    // is pinned down.
    QCOMPARE(schoolTextKey(a) == schoolTextKey(b), same);
}

void SchoolTextsTest::visibleText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << "Fizyka 12 ąż"
                           << "Fizyka 12 ąż";
    // Each control shows as its picture from Unicode's Control Pictures block, so a terminal
    // prints a mark instead of acting on ESC or BEL.
    QTest::newRow("escape that would retitle a terminal") << QString("\x1b]0;x\x07") << QString("\u241B]0;x\u2407");
    QTest::newRow("byte 1, tab, delete") << QString("a\x01\t\x7f") << QString("a\u2401\u2409\u2421");
    // CR LF is one break and one U+2424; a lone CR or LF gives one each, and LF CR, not a pair,
    // gives two.
    QTest::newRow("CR LF is one line break") << QString("a\r\nb") << QString("a\u2424b");
    QTest::newRow("CR and LF alone") << QString("a\rb\nc") << QString("a\u2424b\u2424c");
    QTest::newRow("LF CR is two") << QString("a\n\rb") << QString("a\u2424\u2424b");
    // U+009B has no picture in that block and becomes the replacement character U+FFFD.
    QTest::newRow("C1 control") << QString("a\u009bb") << QString("a\uFFFDb");
    // NUL is kept as a one-character string, not an empty one, and shows as U+2400.
    QTest::newRow("null") << QString(QChar(0)) << QString("\u2400");
}

void SchoolTextsTest::visibleText()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    // The leading :: reaches the free function, which the slot of the same name would otherwise
    // hide.
    QCOMPARE(::visibleText(text), shown);
}

void SchoolTextsTest::lookAlikeNames_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("none alike") << QStringList{"1A", "1B", "2A"} << QStringList();
    // Case alone does not make names alike, though the key folds it.
    QTest::newRow("case is seen") << QStringList{"1a", "1A"} << QStringList();
    QTest::newRow("Cyrillic A") << QStringList{"1A", QString("1\u0410"), "1B"}
                                << QStringList{QString("Podobne nazwy klas: 1A, 1\u0410 (U+0410)")};
    QTest::newRow("Greek and Cyrillic, lower case")
        << QStringList{QString("2\u03BF"), "2o", QString("2\u043E")}
        << QStringList{QString("Podobne nazwy klas: 2\u03BF (U+03BF), 2o, 2\u043E (U+043E)")};
    // Zero-width space and soft hyphen cannot be seen, so these names join 1A's group, each with
    // its invisible character's code point.
    QTest::newRow("zero-width space and soft hyphen")
        << QStringList{QString("1A\u200B"), QString("1\u00ADA"), "1A"}
        << QStringList{QString("Podobne nazwy klas: 1A\u200B (U+200B), 1\u00ADA (U+00AD), 1A")};
    QTest::newRow("full-width letter") << QStringList{"3C", QString("3\uFF23")}
                                       << QStringList{QString("Podobne nazwy klas: 3C, 3\uFF23 (U+FF23)")};
    // Ł is a letter of the language and gets no code point; only the zero-width space after it
    // does.
    QTest::newRow("Polish letters named as they are")
        << QStringList{"2Ł", QString("2Ł\u200B")} << QStringList{QString("Podobne nazwy klas: 2Ł, 2Ł\u200B (U+200B)")};
    // Two groups give two lines, in the order of their first names.
    QTest::newRow("two groups") << QStringList{"1A", QString("1\u0410"), "1B", QString("1\u0412")}
                                << QStringList{QString("Podobne nazwy klas: 1A, 1\u0410 (U+0410)"),
                                               QString("Podobne nazwy klas: 1B, 1\u0412 (U+0412)")};
    // The same name twice is one class, not a look-alike pair.
    QTest::newRow("a class listed twice is one") << QStringList{"1A", "1A"} << QStringList();
}

void SchoolTextsTest::lookAlikeNames()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, lines);
    QList<SchoolClass> classes;
    for (const QString &name : names)
        classes << schoolClass({name});
    QCOMPARE(::lookAlikeNames(classes), lines);
}

void SchoolTextsTest::calendarUids_data()
{
    QTest::addColumn<QStringList>("names");
    // Each row gathers names that, pasted into a UID as they stand, could be read as part of
    // another name, the day or the lesson.
    QTest::newRow("plus signs") << QStringList{"1+", "11+", "1+1", "111B"};
    QTest::newRow("percent and placeholders") << QStringList{"%1", "%2", "%3", "%2B", "%25"};
    QTest::newRow("hyphens like the day's") << QStringList{"1-pn", "1", "1-pn-1", "pn"};
    // The at sign could be taken for the one before the UID's fixed tail, and 1A and 1a differ
    // only in case yet still need distinct UIDs.
    QTest::newRow("at sign and case") << QStringList{"1A@tabulo", "1A", "1a"};
}

// Unique per class, day and lesson whatever the names: two lessons on two
// days in each class.
void SchoolTextsTest::calendarUids()
{
    QFETCH(QStringList, names);
    QStringList uids;
    for (const QString &name : names) {
        // Lessons 1 and 2 on day 0 and lesson 1 on day 1, with two bell times: three events per
        // class.
        const SchoolClass schoolClass = ::schoolClass(
            {name, {"0/1 Fizyka", "0/2 Chemia", "1/1 WF"}, {"8:00-8:45", "8:55-9:40"}});
        const QStringList own = calendarLines(schoolClass, "UID");
        // A dropped event or missing UID fails here, before uniqueness is checked.
        QCOMPARE(own.size(), 3);
        uids << own;
    }
    const qsizetype all = uids.size();
    // The list shrinks only if two UIDs met, whether across classes or within one.
    uids.removeDuplicates();
    QCOMPARE(uids.size(), all);
    // Pins the form: class, day and lesson joined by hyphens, then the fixed tail; day 2 is
    // written "sr", and lesson 3 takes the third time, the first two left blank.
    QCOMPARE(calendarLines(schoolClass({"1A", {"2/3 X"}, {"", "", "9:00-9:45"}}), "UID"),
             QStringList{"1A-sr-3@tabulo"});
}

void SchoolTextsTest::calendarSummary_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("summary");
    // Backslash, semicolon and comma get a backslash before them, as iCalendar text values need.
    QTest::newRow("escaped marks") << "a;b,c\\d"
                                   << "a\\;b\\,c\\\\d";
    QTest::newRow("byte 1, tab, delete") << QString("a\x01\t\x7f") << QString("a\u2401\u2409\u2421");
    QTest::newRow("CR LF once") << QString("a\r\nb") << QString("a\u2424b");
    QTest::newRow("escape") << QString("\x1b[2J") << QString("\u241B[2J");
}

// A text value holds no controls, and a line break of a cell never ends
// the line.
void SchoolTextsTest::calendarSummary()
{
    QFETCH(QString, cell);
    QFETCH(QString, summary);
    const SchoolClass schoolClass = ::schoolClass({"1A", {}, {"8:00-8:45"}, {{subjectColumn(0), 1, cell}}});
    // Exactly one SUMMARY: a raw line break in the cell would have split it into lines that start
    // no property.
    QCOMPARE(calendarLines(schoolClass, "SUMMARY"), QStringList{summary});
}

void SchoolTextsTest::renamedCellText_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("line");
    // The line gives class, day name, lesson and the old text in Polish quotes; day 2 reads Środa.
    QTest::newRow("plain") << "1A"
                           << "12"
                           << "1A, Środa, lekcja 4: „12”";
    // %1, %2 and %3 come out as written, so neither part is filled into a placeholder text where
    // one could take another's place.
    QTest::newRow("placeholders in the name and the cell") << "%2"
                                                           << "%1%3"
                                                           << "%2, Środa, lekcja 4: „%1%3”";
    // Controls in either part show as pictures, CR LF as one mark, as visibleText gives them.
    QTest::newRow("control characters") << QString("1A\x1b") << QString("1\r\n2")
                                        << QString("1A\u241B, Środa, lekcja 4: „1\u24242”");
}

void SchoolTextsTest::renamedCellText()
{
    QFETCH(QString, className);
    QFETCH(QString, before);
    QFETCH(QString, line);
    // The braces hold class name, day, lesson and old text, in the order the expected line shows
    // them.
    QCOMPARE(::renamedCellText({className, 2, 4, before}), line);
}

QTEST_GUILESS_MAIN(SchoolTextsTest)
#include "tst_school_texts.moc"
