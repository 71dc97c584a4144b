/*
 * Lays out timetable pages in whole layout millimetres through PlanPrinter, which turns them into
 * dots and remembers the current font height. printJob wraps any page drawing in one job with the
 * print font's style and colour. printPage draws the title, the header band and one row of boxes
 * per lesson, shrinking or cutting texts to fit their boxes. printPlanPage and printWeekPage
 * differ only in their row boxes and in how a box maps to a cell.
 */
#include "core/print/plan_printout.h"

#include "core/print/print_canvas.h"
#include "core/print/print_font.h"
#include "core/print/text_fit.h"
#include "core/shared/colour_value.h"
#include "core/timetable/plan_record.h"

namespace {

// A horizontal span in layout millimetres.
struct Box {
    int x;
    int width;

    int right() const { return x + width; }
};

// Nine boxes that tile from 10 to 260 mm, the first 10 mm wide and the rest 30 mm.
constexpr Box HeaderBoxes[] = {{10, 10},  {20, 30},  {50, 30},  {80, 30}, {110, 30},
                               {140, 30}, {170, 30}, {200, 30}, {230, 30}};
const QString HeaderTexts[] = {"LP",       "Godz",   "Poniedziałek", "Wtorek",   "Środa",
                               "Czwartek", "Piątek", "Sobota",       "Niedziela"};
// Vertical positions and heights, in layout millimetres.
constexpr int HeaderTop = 13;
constexpr int HeaderHeight = 10;
constexpr int HeaderTextTop = 16;
constexpr int FirstRowTop = 23;
constexpr int RowHeight = 6;
// The smallest size a text is shrunk to: about the smallest print that is
// still read with ease on a page held in the hand (a form's small print).
// A share of the chosen size would give unreadable texts under a small font.
constexpr int SmallestPoints = 6;

// The lesson number, the hours, then the subject and room of each day.
QList<Box> rowBoxes()
{
    // Sixteen boxes: the number and the hours, then for each day its 30 mm split into 22 for the
    // subject and 8 for the room; for example, day 0 covers 50 to 72 and 72 to 80.
    QList<Box> boxes = {{10, 10}, {20, 30}};
    for (int day = 0; day < 7; ++day)
        boxes << Box{50 + 30 * day, 22} << Box{72 + 30 * day, 8};
    return boxes;
}

} // namespace

// Integer arithmetic gives half-to-even rounding: 10 pt at 300 dpi is 3000 / 72 = 41 remainder 48,
// and 96 > 72 rounds up to 42; 3 pt at 36 dpi is 108 / 72 = 1 remainder 36, an exact half with an
// odd quotient, so it becomes 2.
int characterHeight(int points, int verticalResolution)
{
    const qint64 product = qint64(points) * verticalResolution;
    qint64 quotient = product / 72;
    const qint64 twiceRemainder = 2 * (product % 72);
    if (twiceRemainder > 72 || (twiceRemainder == 72 && quotient % 2 != 0))
        ++quotient;
    else if (twiceRemainder < -72 || (twiceRemainder == -72 && quotient % 2 != 0))
        --quotient;
    return static_cast<int>(quotient);
}

PlanPrinter::PlanPrinter(PrintCanvas &canvas)
    : m_canvas(canvas)
{
}

void PlanPrinter::UstawMiary()
{
    m_resolution = m_canvas.resolution();
    // Dots per layout millimetre: for example, 600 dpi gives 24 and 300 dpi gives 12.
    m_dx = qRound(m_resolution.x() / 25.0);
    m_dy = qRound(m_resolution.y() / 25.0);
}

void PlanPrinter::Poziomo()
{
    m_canvas.setLandscape(true);
}

void PlanPrinter::Pionowo()
{
    m_canvas.setLandscape(false);
}

void PlanPrinter::Ramka(int x, int y, int width, int height)
{
    // Both corners are multiples of the unit, and the far corner is exclusive, so neighbouring
    // boxes share an edge.
    m_canvas.box({x * m_dx, y * m_dy}, {(x + width) * m_dx, (y + height) * m_dy});
}

void PlanPrinter::Czcionka(const QString &face, int points)
{
    if (!face.isEmpty())
        m_canvas.setFontFace(face);
    // m_height is kept so that textInBox can return to it after shrinking a text.
    m_height = characterHeight(points, m_resolution.y());
    m_canvas.setFontHeight(m_height);
}

void PlanPrinter::Napis(int x, int y, const QString &text)
{
    m_canvas.text({x * m_dx, y * m_dy}, text);
}

void PlanPrinter::textInBox(int x, int y, int boxRight, const QString &text)
{
    // A height of 0, from a size of 0 points, stands for the canvas's default height.
    const int height = m_height > 0 ? m_height : m_canvas.defaultFontHeight();
    // The box's right line is its last dot: the text ends before it.
    const int width = (boxRight - x) * m_dx - 1;
    const FittedText fitted = fitText(m_canvas, text, width, height, characterHeight(SmallestPoints, m_resolution.y()));
    // The height is changed only when the text was shrunk, and restored afterwards so that later
    // texts start from the Czcionka height.
    if (fitted.height != height)
        m_canvas.setFontHeight(fitted.height);
    Napis(x, y, fitted.text);
    if (fitted.height != height)
        m_canvas.setFontHeight(m_height);
}

void PlanPrinter::Pogrub(quint8 flag)
{
    // Flags other than 0 and 1 leave the style unchanged.
    if (flag == 1)
        m_canvas.setFontStyle(1);
    else if (flag == 0)
        m_canvas.setFontStyle(0);
}

void printJob(PrintCanvas &canvas, const PrintFontState &font, const std::function<void()> &drawPages, bool landscape)
{
    PlanPrinter printer(canvas);
    // Style and colour are set before the job so that beginJob hands them to the painter.
    canvas.setFontStyle(font.record.style());
    canvas.setFontColour(colourvalue::toColour(font.record.colour()));
    if (landscape)
        printer.Poziomo();
    else
        printer.Pionowo();
    canvas.beginJob();
    drawPages();
    canvas.endJob();
    // Portrait is restored after the job ends, whatever orientation it printed in.
    printer.Pionowo();
}

namespace {

// The title, the header band and the lesson rows in `boxes`, the first box
// of a row holding its number and the others `cell(box, row)`, box 1 on.
void printPage(PrintCanvas &canvas, const PrintFontState &font, const QString &title, const QList<Box> &boxes,
               const std::function<QString(int box, int row)> &cell)
{
    PlanPrinter printer(canvas);
    printer.UstawMiary();
    // The title is drawn 5 points larger than the print size.
    printer.Czcionka(font.printFaceName, font.printSize + 5);
    printer.Napis(11, 5, title);
    for (const Box &box : HeaderBoxes)
        printer.Ramka(box.x, HeaderTop, box.width, HeaderHeight);
    printer.Czcionka(font.printFaceName, font.printSize);
    // Header texts are drawn bold.
    printer.Pogrub(1);
    for (int i = 0; i < 9; ++i)
        printer.textInBox(HeaderBoxes[i].x + 1, HeaderTextTop, HeaderBoxes[i].right(), HeaderTexts[i]);
    printer.Czcionka(font.printFaceName, font.printSize);
    // Pogrub(0) clears bold, and the record's own style is then put back for the rows.
    printer.Pogrub(0);
    canvas.setFontStyle(font.record.style());

    for (int row = 1; row <= TPlanRecord::Rows; ++row) {
        // For example, row 3 starts at 23 + 6 × 2 = 35 mm.
        const int top = FirstRowTop + RowHeight * (row - 1);
        for (const Box &box : boxes)
            printer.Ramka(box.x, top, box.width, RowHeight);
        // The first box holds the lesson number, not a cell.
        printer.textInBox(boxes[0].x + 1, top + 1, boxes[0].right(), QString::number(row));
        for (int box = 1; box < boxes.size(); ++box)
            printer.textInBox(boxes[box].x + 1, top + 1, boxes[box].right(), cell(box, row));
    }
}

} // namespace

void printPlanPage(PrintCanvas &canvas, const PrintFontState &font, const QString &classLabel,
                   const std::function<QString(int column, int row)> &cell)
{
    // Box 1 onward maps to column 0 onward.
    printPage(canvas, font, "Tabulo " + classLabel, rowBoxes(), [&](int box, int row) { return cell(box - 1, row); });
}

void printWeekPage(PrintCanvas &canvas, const PrintFontState &font, const QString &title, const QStringList &hours,
                   const std::function<QString(int day, int lesson)> &cell)
{
    // The header band's boxes: a day's subject and room share one.
    const QList<Box> boxes(std::begin(HeaderBoxes), std::end(HeaderBoxes));
    printPage(canvas, font, title, boxes,
              [&](int box, int row) { return box == 1 ? hours.value(row - 1) : cell(box - 2, row); });
}

void printPlan(PrintCanvas &canvas, const PrintFontState &font, const QString &classLabel,
               const std::function<QString(int column, int row)> &cell)
{
    printJob(canvas, font, [&] { printPlanPage(canvas, font, classLabel, cell); });
}
