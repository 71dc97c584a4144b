/*
 * Checks the timetable printout at two levels: printPlan and PlanPrinter drawing onto a
 * RecordingCanvas that records each call as a line such as "box 240,312 480,552", and the main
 * window's print button going through TestProgram's print dialogs. Expected coordinates are in
 * printer dots; at 600 dpi a millimetre is 24 dots, so 240 dots is 10 mm. A PDF written through
 * PainterCanvas checks that the job gives one landscape page.
 */
#include "core/print/painter_canvas.h"
#include "core/print/plan_printout.h"
#include "core/print/print_font.h"
#include "support/core/working_folder.h"
#include "support/windows/test_program.h"
#include "windows/main_window/plan_f.h"
#include "windows/timetable/plan_grid.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPdfWriter>
#include <QTest>
#include <QToolButton>

namespace {

// A cell source that leaves every cell blank; printPlan calls it with column and row.
QString emptyCell(int, int)
{
    return QString();
}

// Sets the stored record and the print face and size to the same values.
PrintFontState storedFont(const QString &face, int size, quint8 style, qint32 colour)
{
    PrintFontState font;
    font.record.setFaceName(face);
    font.record.setPointSize(size);
    font.record.setStyle(style);
    font.record.setColour(colour);
    font.printFaceName = face;
    font.printSize = size;
    return font;
}

} // namespace

class PlanPrintoutTest : public QObject {
    Q_OBJECT
private slots:
    void characterHeight_data();
    void characterHeight();
    void layoutMillimetre_data();
    void layoutMillimetre();
    void job_orderOfSettings();
    void job_headerAndRowsAt600Dpi();
    void job_emptyTimetable();
    void job_zeroFontRecord();
    void pdf_onePageLandscape();
    void window_printsGridAsShown();
    void window_cancelPrintsNothing();
    void window_shortFontFilePrintsNothing();
};

void PlanPrintoutTest::characterHeight_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("dots");
    // Dots are points times dpi over 72, rounded half to even: 10 × 600 / 72 = 83.3 gives 83, 15 ×
    // 300 / 72 = 62.5 gives 62 and 9 × 300 / 72 = 37.5 gives 38.
    QTest::newRow("10 pt at 600") << 10 << 600 << 83;
    QTest::newRow("15 pt at 600") << 15 << 600 << 125;
    QTest::newRow("15 pt at 300, half to even") << 15 << 300 << 62;
    QTest::newRow("10 pt at 300") << 10 << 300 << 42;
    QTest::newRow("9 pt at 300, half to even up") << 9 << 300 << 38; // 37.5
    QTest::newRow("0 pt") << 0 << 600 << 0;
    QTest::newRow("5 pt at 600") << 5 << 600 << 42;
}

void PlanPrintoutTest::characterHeight()
{
    QFETCH(int, points);
    QFETCH(int, dpi);
    QFETCH(int, dots);
    QCOMPARE(::characterHeight(points, dpi), dots);
}

void PlanPrintoutTest::layoutMillimetre_data()
{
    QTest::addColumn<QPoint>("dpi");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    // dx and dy are dots per millimetre along each axis, taken separately, so 600 by 1200 dpi
    // gives 24 and 48.
    QTest::newRow("600") << QPoint(600, 600) << 24 << 24;
    QTest::newRow("300") << QPoint(300, 300) << 12 << 12;
    QTest::newRow("360") << QPoint(360, 360) << 14 << 14;
    QTest::newRow("720") << QPoint(720, 720) << 29 << 29;
    QTest::newRow("600 by 1200") << QPoint(600, 1200) << 24 << 48;
}

void PlanPrintoutTest::layoutMillimetre()
{
    QFETCH(QPoint, dpi);
    QFETCH(int, dx);
    QFETCH(int, dy);
    RecordingCanvas canvas(dpi);
    PlanPrinter printer(canvas);
    printer.UstawMiary();
    QCOMPARE(printer.dx(), dx);
    QCOMPARE(printer.dy(), dy);
    // Ramka takes left, top, width and height in millimetres: (10, 13, 10, 10) at 600 dpi gives
    // box 240,312 480,552.
    printer.Ramka(10, 13, 10, 10);
    QCOMPARE(canvas.calls.last(),
             QStringLiteral("box %1,%2 %3,%4").arg(10 * dx).arg(13 * dy).arg(20 * dx).arg(23 * dy));
}

void PlanPrintoutTest::job_orderOfSettings()
{
    RecordingCanvas canvas;
    printPlan(canvas, storedFont("Liberation Serif", 10, TFontRecord::Italic | TFontRecord::Underline, 0x0000FF),
              "Klasa 1A", emptyCell);
    const QStringList &calls = canvas.calls;
    // Style, colour and landscape come before begin; the stored colour 0x0000FF is recorded as
    // #ff0000, and the title height 125 is 15 pt at 600 dpi, five points above the stored 10.
    QCOMPARE(calls.mid(0, 7), QStringList({"style 6", "colour #ff0000", "landscape", "begin", "face Liberation Serif",
                                           "height 125", "text 264,120 Tabulo Klasa 1A"}));
    // Header texts bold only, then the rows in the stored style again.
    const qsizetype header = calls.indexOf("text 264,384 LP");
    // The three calls before the first header text set the face, the 10 pt height of 83 dots, and
    // bold only.
    QCOMPARE(calls.mid(header - 3, 3), QStringList({"face Liberation Serif", "height 83", "style 1"}));
    const qsizetype rows = calls.indexOf("text 5544,384 Niedziela") + 1;
    // After the last header text the style is cleared to 0 and then set back to the stored 6.
    QCOMPARE(calls.mid(rows, 4), QStringList({"face Liberation Serif", "height 83", "style 0", "style 6"}));
    // The job ends and the canvas is put back to portrait.
    QCOMPARE(calls.mid(calls.size() - 2), QStringList({"end", "portrait"}));
}

void PlanPrintoutTest::job_headerAndRowsAt600Dpi()
{
    RecordingCanvas canvas;
    printPlan(canvas, storedFont("Arial", 10, 0, 0), "Klasa 2B",
              [](int column, int row) { return QStringLiteral("c%1r%2").arg(column).arg(row); });
    const QStringList &calls = canvas.calls;
    QCOMPARE(calls.count(u"begin"), 1);
    // 9 header boxes plus 13 rows of 16 boxes: the number column and columns 0 to 14.
    QCOMPARE(calls.filter(QRegularExpression("^box ")).size(), 9 + 13 * 16);
    QVERIFY(calls.contains("box 240,312 480,552"));   // lesson-number header
    QVERIFY(calls.contains("box 5520,312 6240,552")); // Sunday header
    QVERIFY(calls.contains("text 1224,384 Poniedziałek"));
    // Row 1: the boxes first, then the texts one millimetre lower.
    const qsizetype firstRow = calls.indexOf("box 240,552 480,696");
    // Rows are 6 mm tall, 552 to 696 dots; a row's 16 boxes come before its 16 texts, each text 1
    // mm right of and below its box's corner.
    QCOMPARE(calls.mid(firstRow, 3),
             QStringList({"box 240,552 480,696", "box 480,552 1200,696", "box 1200,552 1728,696"}));
    QCOMPARE(calls.mid(firstRow + 16, 4),
             QStringList({"text 264,576 1", "text 504,576 c0r1", "text 1224,576 c1r1", "text 1752,576 c2r1"}));
    // Row 13 ends the page at 101 mm; its Sunday room is column 14.
    QVERIFY(calls.contains("box 6048,2280 6240,2424"));
    QVERIFY(calls.contains("text 6072,2304 c14r13"));
    QVERIFY(calls.contains("text 264,2304 13"));
}

void PlanPrintoutTest::job_emptyTimetable()
{
    RecordingCanvas canvas;
    // An empty class still prints the title prefix, and every header and cell gets a text call: 1
    // + 9 + 13 × 16.
    printPlan(canvas, storedFont("Arial", 10, 0, 0), QString(), emptyCell);
    QVERIFY(canvas.calls.contains("text 264,120 Tabulo "));
    QCOMPARE(canvas.calls.filter(QRegularExpression("^text ")).size(), 1 + 9 + 13 * 16);
}

void PlanPrintoutTest::job_zeroFontRecord()
{
    RecordingCanvas canvas;
    // A default PrintFontState sets no face; the title gets 0 + 5 = 5 pt, 42 dots, and the rows
    // height 0.
    printPlan(canvas, PrintFontState(), "Klasa 1A", emptyCell);
    QVERIFY(canvas.calls.filter(QRegularExpression("^face")).isEmpty());
    QCOMPARE(canvas.calls.mid(0, 6), QStringList({"style 0", "colour #000000", "landscape", "begin", "height 42",
                                                  "text 264,120 Tabulo Klasa 1A"}));
    QVERIFY(canvas.calls.contains("height 0"));
}

void PlanPrintoutTest::pdf_onePageLandscape()
{
    WorkingFolder folder;
    const QString path = folder.path("plan.pdf");
    {
        QPdfWriter pdf(path);
        pdf.setResolution(600);
        PainterCanvas canvas(pdf);
        printPlan(canvas, storedFont("Liberation Sans", 10, 0, 0), "Klasa 1A",
                  [](int column, int row) { return column == 1 && row == 1 ? "Matematyka" : ""; });
        // After printPlan the writer is back in portrait, while the page written to the file is
        // landscape.
        QCOMPARE(pdf.pageLayout().orientation(), QPageLayout::Portrait); // left in portrait
    }
    const QByteArray pdf = folder.readFile("plan.pdf");
    QVERIFY(pdf.startsWith("%PDF"));
    // Matching "/Type /Page" followed by a newline, return or space counts page objects without
    // the "/Type /Pages" tree node.
    QCOMPARE(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 1);
    const QRegularExpression mediaBox(R"(/MediaBox \[0 0 ([\d.]+) ([\d.]+)\])");
    const auto match = mediaBox.match(QString::fromLatin1(pdf));
    QVERIFY(match.hasMatch());
    // A MediaBox wider than tall means landscape.
    QVERIFY(match.captured(1).toDouble() > match.captured(2).toDouble()); // landscape
}

void PlanPrintoutTest::window_printsGridAsShown()
{
    WorkingFolder folder({"Admini", "PLAN", "FONT"});
    TestProgram t;
    TestMainWindow window(t);
    QFrame *helpPanel = control<QFrame>(window, "helpPanel");
    control<QComboBox>(window, "levelBox")->setEditText("3");
    control<QComboBox>(window, "sectionBox")->setEditText("C");
    // The cell is only typed into the grid, not saved, so the printout must take the grid's shown
    // contents.
    control<PlanGrid>(window, "grid")->setCell(0, 1, "8:00-8:45"); // not saved
    tickStateTimer(window);
    helpPanel->show();

    control<QToolButton>(window, "printButton")->click();

    // Printing hides the help panel.
    QVERIFY(helpPanel->isHidden());
    QVERIFY(t.printDialogs.printer.calls.contains("text 264,120 Tabulo Klasa 3C"));
    QVERIFY(t.printDialogs.printer.calls.contains("text 504,576 8:00-8:45"));
}

void PlanPrintoutTest::window_cancelPrintsNothing()
{
    WorkingFolder folder({"Admini", "PLAN"});
    TestProgram t;
    TestMainWindow window(t);
    QFrame *helpPanel = control<QFrame>(window, "helpPanel");
    // A refused print dialog must still have been shown once, leave the printer untouched and hide
    // the help panel.
    t.printDialogs.printerConfirmed = false;
    helpPanel->show();
    control<QToolButton>(window, "printButton")->click();
    QCOMPARE(t.printDialogs.printDialogsShown, 1);
    QVERIFY(t.printDialogs.printer.calls.isEmpty());
    QVERIFY(helpPanel->isHidden());
}

void PlanPrintoutTest::window_shortFontFilePrintsNothing()
{
    WorkingFolder folder({"Admini", "PLAN", "FONT"});
    TestProgram t;
    TestMainWindow window(t);
    // A 20-byte font file is too short to read; the read error is reported and nothing reaches the
    // printer.
    folder.writeFile("FONT/font_wabiko_2007.dat", QByteArray(20, 'x'));
    control<QToolButton>(window, "printButton")->click();
    QCOMPARE(t.dialogs.errors, QStringList{"Read beyond end of file"});
    QVERIFY(t.printDialogs.printer.calls.isEmpty());
}

// Builds the QApplication and runs every slot; the moc include supplies the meta-object of the
// class declared in this file.
QTEST_MAIN(PlanPrintoutTest)
#include "tst_plan_printout.moc"
