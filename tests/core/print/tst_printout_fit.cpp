#include "core/print/painter_canvas.h"
#include "core/print/plan_printout.h"
#include "core/print/print_font.h"
#include "core/print/school_pdf.h"
#include "core/print/school_printout.h"
#include "support/core/recording_canvas.h"
#include "support/core/school_builder.h"
#include "support/core/working_folder.h"

#include <QPdfWriter>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <optional>

namespace {

PrintFontState sansOf(int points)
{
    PrintFontState font;
    if (points > 0) {
        font.record.setFaceName(u"Liberation Sans");
        font.record.setPointSize(points);
    }
    font.printFaceName = font.record.faceName();
    font.printSize = font.record.pointSize();
    return font;
}

// A text as the recorder saw it drawn at a point, with the em height the
// font had then; no text: never drawn there.
struct Drawn {
    std::optional<QString> text;
    int height = 0;
};

Drawn drawnAt(const RecordingCanvas &canvas, const QPoint &at)
{
    const QString call = QStringLiteral("text %1,%2 ").arg(at.x()).arg(at.y());
    int height = canvas.defaultFontHeight();
    for (const QString &made : canvas.calls) {
        if (made.startsWith(u"height ")) {
            const int dots = made.mid(7).toInt();
            height = dots > 0 ? dots : canvas.defaultFontHeight();
        } else if (made.startsWith(call)) {
            return {made.mid(call.size()), height};
        }
    }
    return {};
}

// A box of the printout in layout millimetres.
struct Box {
    int x;
    int y;
    int width;
    int height;
};

// Every box a page draws, and the title's place above them, as wide as the
// table: the header band, and each lesson row cut into `rowBoxes`.
QList<Box> pageBoxes(const QList<std::pair<int, int>> &rowBoxes)
{
    QList<Box> boxes = {{10, 0, 250, 13}, {10, 13, 10, 10}, {20, 13, 30, 10}};
    for (int day = 0; day < 7; ++day)
        boxes << Box{50 + 30 * day, 13, 30, 10};
    for (int row = 0; row < 13; ++row)
        for (const auto &[x, width] : rowBoxes)
            boxes << Box{x, 23 + 6 * row, width, 6};
    return boxes;
}

QList<Box> classPageBoxes()
{
    QList<std::pair<int, int>> row = {{10, 10}, {20, 30}};
    for (int day = 0; day < 7; ++day)
        row << std::pair(50 + 30 * day, 22) << std::pair(72 + 30 * day, 8);
    return pageBoxes(row);
}

QList<Box> roomPageBoxes()
{
    QList<std::pair<int, int>> row = {{10, 10}, {20, 30}};
    for (int day = 0; day < 7; ++day)
        row << std::pair(50 + 30 * day, 30);
    return pageBoxes(row);
}

struct Word {
    int page;
    QString text;
    QRectF box; // in points from the page's top-left corner
};

// The words of a PDF file with their boxes, as poppler's pdftotext finds
// them; fails the test when it cannot run.
QList<Word> pdfWords(const QString &pdftotext, const QString &pdf)
{
    QProcess run;
    run.start(pdftotext, {"-bbox-layout", pdf, "-"});
    if (!run.waitForFinished(-1) || run.exitCode() != 0)
        qFatal("pdftotext failed: %s", run.readAllStandardError().constData());
    QList<Word> words;
    int page = -1;
    QXmlStreamReader xml(run.readAllStandardOutput());
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"page") {
            ++page;
        } else if (xml.name() == u"word") {
            const auto at = [&](const char *name) { return xml.attributes().value(name).toDouble(); };
            const QRectF box(QPointF(at("xMin"), at("yMin")), QPointF(at("xMax"), at("yMax")));
            words.append({page, xml.readElementText(), box});
        }
    }
    if (xml.hasError())
        qFatal("pdftotext's page not read: %s", qPrintable(xml.errorString()));
    return words;
}

// The words outside every box, each as "page N: word"; the page's printable
// area begins at `origin`, in points.
QStringList wordsOutside(const QList<Word> &words, const QList<Box> &boxes, const QPointF &origin)
{
    // A layout millimetre is 24 dots at 600 dots an inch: 2.88 points.
    const auto points = [&](const Box &box) {
        return QRectF(box.x * 2.88, box.y * 2.88, box.width * 2.88, box.height * 2.88).translated(origin);
    };
    QStringList outside;
    for (const Word &word : words)
        if (std::none_of(boxes.begin(), boxes.end(), [&](const Box &box) { return points(box).contains(word.box); }))
            outside << QStringLiteral("page %1: %2").arg(word.page + 1).arg(word.text);
    return outside;
}

} // namespace

class PrintoutFitTest : public QObject {
    Q_OBJECT
private slots:
    void textInItsBox_data();
    void textInItsBox();
    void pdf_everyWordInsideItsBox();
};

// A class's cell by its grid column, a room's by its day; row 0 is the
// header band. At 600 dots an inch a layout millimetre is 24 dots, and the
// recorder's characters are a third of their height wide: 20 characters at
// 10 points (83 dots) take 554 dots, more than a subject's 21 millimetres.
void PrintoutFitTest::textInItsBox_data()
{
    QTest::addColumn<bool>("roomPage");
    QTest::addColumn<int>("points"); // 0: no font stored
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("boxX");
    QTest::addColumn<int>("boxWidth");
    QTest::addColumn<QString>("drawn");
    QTest::addColumn<bool>("smaller");

    const QString subject = "język angielski roz.";
    const QString room = "sala gimnastyczna nr";
    const QString clash = "1B (wychowanie fizyczne), 1A (wychowanie fizyczne)";
    QTest::newRow("a text that fits") << false << 10 << 3 << 2 << "Matematyka" << 80 << 22 << "Matematyka" << false;
    QTest::newRow("20 characters of a subject") << false << 10 << 1 << 1 << subject << 50 << 22 << subject << true;
    QTest::newRow("20 characters of Sunday's subject")
        << false << 10 << 13 << 13 << subject << 230 << 22 << subject << true;
    QTest::newRow("20 characters of a room, cut at the smallest size")
        << false << 10 << 2 << 1 << room << 72 << 8 << "sala gimna" << true;
    QTest::newRow("20 characters of hours at 14 points")
        << false << 14 << 0 << 5 << "10:00-10:45 (blok 2)" << 20 << 30 << "10:00-10:45 (blok 2)" << true;
    QTest::newRow("a room's page: two classes with long subjects")
        << true << 10 << 0 << 1 << clash << 50 << 30 << clash.left(41) << true;
    QTest::newRow("the header band at 30 points")
        << false << 30 << 1 << 0 << QString() << 50 << 30 << "Poniedziałek" << true;
    QTest::newRow("no font stored: the default height shrinks as well")
        << false << 0 << 5 << 7 << subject << 110 << 22 << subject << true;
    QTest::newRow("a font below the smallest size is cut, never enlarged")
        << false << 5 << 2 << 1 << room << 72 << 8 << "sala gimnas" << false;
}

void PrintoutFitTest::textInItsBox()
{
    QFETCH(bool, roomPage);
    QFETCH(int, points);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(int, boxX);
    QFETCH(int, boxWidth);
    QFETCH(QString, drawn);
    QFETCH(bool, smaller);
    const PrintFontState font = sansOf(points);
    const auto cell = [&](int at, int lesson) { return at == column && lesson == row ? text : QString(); };
    RecordingCanvas canvas;
    if (roomPage)
        printWeekPage(canvas, font, "Sala 12", {}, cell);
    else
        printPlanPage(canvas, font, "Klasa 1A", cell);

    const QPoint at((boxX + 1) * 24, (row == 0 ? 16 : 23 + 6 * (row - 1) + 1) * 24);
    const Drawn found = drawnAt(canvas, at);
    QCOMPARE(found.text.value_or("(not drawn)"), drawn);
    // It ends before the box's right line, the last dot of the box.
    const int boxRight = (boxX + boxWidth) * 24;
    QVERIFY(at.x() + canvas.textWidth(drawn, found.height) <= boxRight - 1);
    const int fontHeight = points > 0 ? characterHeight(points, 600) : canvas.defaultFontHeight();
    const int smallest = qMin(characterHeight(6, 600), fontHeight);
    QCOMPARE(found.height < fontHeight, smaller);
    QVERIFY(found.height >= smallest);
    if (drawn != text && row > 0) // cut only where even the smallest size is too wide
        QCOMPARE(found.height, smallest);
    if (!smaller) // the title, the header band and the rows: nothing else changes size
        QCOMPARE(canvas.calls.filter(QRegularExpression("^height ")).size(), 3);
}

// Every class's and every room's page of a school whose cells are all full,
// as a PDF file is printed, read back by an independent reader: each word
// lies inside a box of its page.
void PrintoutFitTest::pdf_everyWordInsideItsBox()
{
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    // 20 characters in every cell, the widest letters among them; both
    // classes in one room at every lesson.
    QList<ClassPlan> plans = {{"1A"}, {"2B"}};
    for (ClassPlan &plan : plans) {
        for (int day = 0; day < 7; ++day)
            for (int row = 1; row <= 13; ++row)
                plan.lessons << QStringLiteral("%1/%2 %3@%4")
                                    .arg(day)
                                    .arg(row)
                                    .arg(row % 2 ? "wychowanie fizyczne." : "MWMWMWMWMWMWMWMWMWMW")
                                    .arg(day % 2 ? "sala gimnastyczna nr" : "WWWWWWWWWWWWWWWWWWWW");
        plan.hours = QStringList(13, "10:00-10:45 (blok 2)");
    }
    const School school = schoolOf(plans);
    // Bold and slanted, the widest style.
    PrintFontState font = sansOf(10);
    font.record.setStyle(TFontRecord::Bold | TFontRecord::Italic);
    WorkingFolder folder;
    folder.writeFile("klasy.pdf", schoolPdf(school, font, "test"));
    QPointF origin;
    {
        // As schoolPdf makes its own.
        QPdfWriter pdf(folder.path("sale.pdf"));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setResolution(600);
        PainterCanvas canvas(pdf);
        QVERIFY(printRooms(canvas, font, roomWeeks(school.classes), schoolHours(school.classes)));
        QPageLayout landscape = pdf.pageLayout();
        landscape.setOrientation(QPageLayout::Landscape);
        origin = QPointF(landscape.paintRectPixels(600).topLeft()) * 72 / 600;
    }

    const QList<Word> classWords = pdfWords(pdftotext, folder.path("klasy.pdf"));
    QVERIFY(std::any_of(classWords.begin(), classWords.end(), [](const Word &word) { return word.text == "LP"; }));
    QCOMPARE(wordsOutside(classWords, classPageBoxes(), origin), QStringList());
    const QList<Word> roomWords = pdfWords(pdftotext, folder.path("sale.pdf"));
    QVERIFY(std::any_of(roomWords.begin(), roomWords.end(), [](const Word &word) { return word.text == "1A"; }));
    QCOMPARE(wordsOutside(roomWords, roomPageBoxes(), origin), QStringList());
}

QTEST_MAIN(PrintoutFitTest)
#include "tst_printout_fit.moc"
