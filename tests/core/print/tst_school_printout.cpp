/*
 * Checks that the school, room and teacher printouts each go out as one print job. A
 * RecordingCanvas keeps each call as a line of text; pagesOf cuts the lines into pages at "begin",
 * "page" and "end", and each page of printSchool is compared with what printPlan alone records for
 * that class with the same font. Other cases cover the progress callback that can stop a job, a
 * real PDF, the week pages' shared header band and roomTitle.
 */
#include "core/print/painter_canvas.h"
#include "core/print/plan_printout.h"
#include "core/print/print_font.h"
#include "core/print/school_printout.h"
#include "support/core/pdf_pages.h"
#include "support/core/recording_canvas.h"
#include "support/core/school_builder.h"
#include "support/core/working_folder.h"

#include <QPdfWriter>
#include <QRegularExpression>
#include <QTest>

namespace {

// Each with the first lesson's hours, and on Sunday's last a room named
// after the class.
const QList<SchoolClass> Classes = {
    schoolClass({"1A", {"0/1 Matematyka", "6/13 @1A sala"}, {"8:00-8:45"}}),
    schoolClass({"1B", {"0/1 Fizyka", "6/13 @1B sala"}, {"8:00-8:45"}}),
    schoolClass({"2A", {"0/1 Chemia", "6/13 @2A sala"}, {"8:00-8:45"}}),
};

// Face and size are copied from the record into the print fields; the same state goes to
// printSchool and planCalls, so their pages match only if both apply it alike.
PrintFontState italicSerif()
{
    PrintFontState font;
    font.record.setFaceName(u"Liberation Serif");
    font.record.setPointSize(10);
    font.record.setStyle(TFontRecord::Italic);
    font.record.setColour(0x0000FF);
    font.printFaceName = font.record.faceName();
    font.printSize = font.record.pointSize();
    return font;
}

// What printPlan records for the class alone.
QStringList planCalls(const SchoolClass &printed, const PrintFontState &font)
{
    RecordingCanvas canvas;
    // The title "Klasa " plus the name, with cells read straight from the class's plan, is what
    // each printSchool page is held to.
    printPlan(canvas, font, "Klasa " + printed.name,
              [&](int column, int row) { return printed.plan.cell(column, row); });
    return canvas.calls;
}

// The calls of each page of a job: those between "begin", "page" and "end".
QList<QStringList> pagesOf(const QStringList &calls)
{
    QList<QStringList> pages;
    const qsizetype begin = calls.indexOf("begin");
    const qsizetype end = calls.lastIndexOf("end");
    if (begin < 0 || end < begin)
        return pages;
    // Without a "begin", or with the last "end" before it, the list stays empty. The first page
    // opens at "begin" with no "page" call, so begin, a, page, b, end gives the pages {a} and {b}.
    pages.append(QStringList());
    for (const QString &call : calls.mid(begin + 1, end - begin - 1)) {
        if (call == "page")
            pages.append(QStringList());
        else
            pages.last() << call;
    }
    return pages;
}

// The header band's calls: from its first box to the lesson rows' style.
QStringList headerBand(const QStringList &page)
{
    // indexOf with a regular expression needs a whole-string match, so this finds the first call
    // starting with "box "; the slice ends with the first "style 0", which must come after that
    // box.
    const qsizetype firstBox = page.indexOf(QRegularExpression("box .*"));
    return page.mid(firstBox, page.indexOf("style 0") + 1 - firstBox);
}

} // namespace

class SchoolPrintoutTest : public QObject {
    Q_OBJECT
private slots:
    void pagesAsPrintPlanDrawsEachClass();
    void progress_data();
    void progress();
    void nothingPrintedWithoutPages();
    void pdf_onePageEachInLandscape();
    void weeks_aPageEachInTheClassPagesStyle_data();
    void weeks_aPageEachInTheClassPagesStyle();
    void roomTitle_data();
    void roomTitle();
};

void SchoolPrintoutTest::pagesAsPrintPlanDrawsEachClass()
{
    const PrintFontState font = italicSerif();
    RecordingCanvas canvas;
    QVERIFY(printSchool(canvas, font, Classes));

    const QList<QStringList> pages = pagesOf(canvas.calls);
    QCOMPARE(pages.size(), Classes.size());
    for (qsizetype i = 0; i < Classes.size(); ++i)
        QCOMPARE(pages[i], pagesOf(planCalls(Classes[i], font)).value(0));
    // One job, set up and left as printPlan's.
    const QStringList single = planCalls(Classes[0], font);
    QCOMPARE(canvas.calls.count("begin"), 1);
    // The calls before "begin" (the setup) and from the last "end" on must be printPlan's, so the
    // three classes go out as one job set up once.
    QCOMPARE(canvas.calls.mid(0, canvas.calls.indexOf("begin")), single.mid(0, single.indexOf("begin")));
    QCOMPARE(canvas.calls.mid(canvas.calls.lastIndexOf("end")), single.mid(single.lastIndexOf("end")));
}

void SchoolPrintoutTest::progress_data()
{
    QTest::addColumn<int>("stopAfter"); // 0: never
    QTest::addColumn<int>("pages");
    QTest::addColumn<bool>("complete");
    // done counts from 1, so a stopAfter of 0 never matches and nothing stops the job.
    QTest::newRow("to the end") << 0 << 3 << true;
    QTest::newRow("stopped after the first page") << 1 << 1 << false;
    // Asking to stop at 3/3, once every page is out, still leaves the job complete.
    QTest::newRow("stopped after the last page") << 3 << 3 << true;
}

void SchoolPrintoutTest::progress()
{
    QFETCH(int, stopAfter);
    QFETCH(int, pages);
    QFETCH(bool, complete);
    RecordingCanvas canvas;
    QStringList told;
    const bool printed = printSchool(canvas, PrintFontState(), Classes, [&](int done, int total) {
        told << QStringLiteral("%1/%2").arg(done).arg(total);
        // Returning false after a page stops the job before the next one, as the one-page row
        // shows.
        return done != stopAfter;
    });
    QCOMPARE(printed, complete);
    QCOMPARE(told, QStringList({"1/3", "2/3", "3/3"}).mid(0, pages));
    QCOMPARE(pagesOf(canvas.calls).size(), pages);
    // Even a stopped job ends with "end" and then turns the canvas back to "portrait".
    QCOMPARE(canvas.calls.mid(canvas.calls.size() - 2), QStringList({"end", "portrait"}));
}

// No class, room or teacher: no job.
void SchoolPrintoutTest::nothingPrintedWithoutPages()
{
    RecordingCanvas canvas;
    QVERIFY(printSchool(canvas, italicSerif(), {}));
    QVERIFY(printRooms(canvas, italicSerif(), {}, {}));
    QVERIFY(printTeachers(canvas, italicSerif(), {}, {}));
    // Empty lists give true and leave no call at all, not even "begin".
    QVERIFY(canvas.calls.isEmpty());
}

void SchoolPrintoutTest::pdf_onePageEachInLandscape()
{
    WorkingFolder folder;
    {
        QPdfWriter pdf(folder.path("szkola.pdf"));
        pdf.setResolution(600);
        PainterCanvas canvas(pdf);
        QVERIFY(printSchool(canvas, italicSerif(), Classes));
    }
    const QByteArray pdf = folder.readFile("szkola.pdf");
    QVERIFY(pdf.startsWith("%PDF"));
    QCOMPARE(pdfPageCount(pdf), Classes.size());
    QCOMPARE(pdfOrientations(pdf), QStringList(Classes.size(), "landscape"));
}

void SchoolPrintoutTest::weeks_aPageEachInTheClassPagesStyle_data()
{
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QList<QStringList>>("texts"); // some of each page's
    const PrintFontState font = italicSerif();
    const QList<RoomWeek> weeks = roomWeeks(Classes);
    // Only the 6/13 lessons name a room, after "@", one per class, so there are three weeks.
    QCOMPARE(weeks.size(), 3);
    RoomWeek shared;
    shared.room = "12";
    shared.at(0, 1) = {{"1A", "Matematyka"}, {"2B", "Fizyka"}};
    shared.at(6, 13) = {{"3C", ""}};
    RecordingCanvas rooms;
    QVERIFY(printRooms(rooms, font, {shared, weeks[0]}, schoolHours(Classes)));
    // By the layout comment below, 264,120 is 11,5 mm times 24, 504,576 is 21,24 mm and 1224,576
    // is 51,24 mm. An empty subject leaves "3C" alone, and "1A sala" gets "Sala " in front because
    // it does not begin with the word.
    QTest::newRow("rooms") << rooms.calls
                           << QList<QStringList>{{"text 264,120 Sala 12", "text 504,576 8:00-8:45",
                                                  "text 1224,576 1A (Matematyka), 2B (Fizyka)", "text 5544,2304 3C"},
                                                 {"text 264,120 Sala 1A sala"}};

    // A clash's lessons and classes taught together as the teacher's window
    // shows them; a teacher without a full name or lessons has a page too.
    TeacherWeek kowalska;
    kowalska.teacher = {"KW", "Anna Kowalska", 18};
    kowalska.at(0, 1) = {{"1A", "Fizyka", "12"}, {"2B", "Fizyka", "14"}};
    kowalska.at(6, 13) = {{"1B", "Religia", ""}, {"3C", "Religia", ""}};
    TeacherWeek idle;
    idle.teacher = {"WS", "", 2};
    RecordingCanvas teachers;
    QVERIFY(printTeachers(teachers, font, {kowalska, idle}, schoolHours(Classes)));
    // The first teacher's Monday lessons read "class subject (room)" joined by "; "; at Sunday's
    // last lesson two classes with one subject and no room merge into "1B, 3C Religia"; a teacher
    // with no full name is titled by the code alone.
    QTest::newRow("teachers") << teachers.calls
                              << QList<QStringList>{
                                     {"text 264,120 Nauczyciel: Anna Kowalska (KW)", "text 504,576 8:00-8:45",
                                      "text 1224,576 1A Fizyka (12); 2B Fizyka (14)", "text 5544,2304 1B, 3C Religia"},
                                     {"text 264,120 Nauczyciel: WS"}};
}

// At 600 dots an inch a layout millimetre is 24 dots: the title at 11, 5,
// the first lesson row's texts at 24, its hours at 21 and Monday at 51.
void SchoolPrintoutTest::weeks_aPageEachInTheClassPagesStyle()
{
    QFETCH(QStringList, calls);
    QFETCH(QList<QStringList>, texts);
    const QList<QStringList> pages = pagesOf(calls);
    QCOMPARE(pages.size(), texts.size());
    // Only the header band, from the first box through "style 0", is held equal to the class
    // page's, because titles and cells differ.
    const QStringList classPage = pagesOf(planCalls(Classes[0], italicSerif())).value(0);
    for (qsizetype page = 0; page < pages.size(); ++page) {
        for (const QString &text : texts[page])
            QVERIFY2(pages[page].contains(text), qPrintable(text));
        QCOMPARE(headerBand(pages[page]), headerBand(classPage));
    }
    // One job, set up and left as a class's printout.
    QCOMPARE(calls.count("begin"), 1);
    QCOMPARE(calls.mid(calls.size() - 2), QStringList({"end", "portrait"}));
}

void SchoolPrintoutTest::roomTitle_data()
{
    QTest::addColumn<QString>("room");
    QTest::addColumn<QString>("title");
    QTest::newRow("number") << "12"
                            << "Sala 12";
    // A room that begins with the word keeps it and gets a capital first letter; "Salamandra" only
    // begins with its letters, so "Sala " is put before it.
    QTest::newRow("with the word") << "sala gim."
                                   << "Sala gim.";
    QTest::newRow("a word that begins with it") << "Salamandra"
                                                << "Sala Salamandra";
}

void SchoolPrintoutTest::roomTitle()
{
    QFETCH(QString, room);
    QFETCH(QString, title);
    QCOMPARE(::roomTitle(room), title);
}

QTEST_MAIN(SchoolPrintoutTest)
#include "tst_school_printout.moc"
