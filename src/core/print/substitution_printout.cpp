/*
 * Prints the day's substitutions as a framed table of six columns, a header row and then one row
 * per lesson. printSubstitutions turns each lesson into six texts with lineOf, picks one row
 * height from the number of rows, and has printJob run a callback that prints the rows page by
 * page through printPageOf, which repeats the title and headers on every page.
 */
#include "core/print/substitution_printout.h"

#include "core/print/plan_printout.h"
#include "core/print/print_canvas.h"
#include "core/print/print_font.h"

#include <algorithm>

namespace {

struct Column {
    int x;
    int width;
    QString header;

    // Columns touch: each one's right edge is the next one's x, and the last ends at 190.
    int right() const { return x + width; }
};

// In layout millimetres, within an A4 page's printable width.
const Column Columns[] = {{10, 12, "Lekcja"},    {22, 26, "Godziny"},     {48, 30, "Klasa"},
                          {78, 42, "Nieobecny"}, {120, 46, "Zastępstwo"}, {166, 24, "Sala"}};
constexpr int HeaderTop = 13;
constexpr int HeaderHeight = 8;
constexpr int FirstRowTop = HeaderTop + HeaderHeight;
constexpr int PageBottom = 270;
constexpr int TallestRow = 7;
constexpr int LowestRow = 4;

QString teacherName(const TeacherAssignment &assignment, const QString &shortName)
{
    const Teacher *teacher = assignment.teacher(shortName);
    return teacher ? teacherTitle(*teacher) : shortName;
}

QStringList lineOf(const LessonToCover &lesson, const QStringList &hours, const TeacherAssignment &assignment)
{
    // A substitute teacher is named as the absent one is; any other kind of cover is written by
    // coverText.
    const QString cover = lesson.cover.kind == Cover::Kind::Substitute ? teacherName(assignment, lesson.cover.teacher)
                                                                       : coverText(lesson.cover);
    // hours.value yields an empty text for a lesson number outside the school's hours.
    return {QString::number(lesson.lesson),
            hours.value(lesson.lesson - 1),
            lesson.classes.join(QStringLiteral(", ")),
            teacherName(assignment, lesson.absentTeacher),
            cover,
            lesson.room};
}

void printRow(PlanPrinter &printer, int top, int height, const QStringList &texts)
{
    for (qsizetype i = 0; i < std::ssize(Columns); ++i) {
        printer.Ramka(Columns[i].x, top, Columns[i].width, height);
        // Text starts one unit inside the frame and is bounded by the column's right edge; a
        // column without a text gets an empty one.
        printer.textInBox(Columns[i].x + 1, top + 1, Columns[i].right(), texts.value(i));
    }
}

void printPageOf(PrintCanvas &canvas, const PrintFontState &font, const QString &title, const QList<QStringList> &lines,
                 int rowHeight)
{
    PlanPrinter printer(canvas);
    printer.UstawMiary();
    printer.Czcionka(font.printFaceName, font.printSize + 5);
    printer.Napis(11, 5, title);
    printer.Czcionka(font.printFaceName, font.printSize);
    printer.Pogrub(1);
    QStringList headers;
    for (const Column &column : Columns)
        headers << column.header;
    printRow(printer, HeaderTop, HeaderHeight, headers);
    printer.Pogrub(0);
    canvas.setFontStyle(font.record.style());
    for (qsizetype i = 0; i < lines.size(); ++i)
        printRow(printer, FirstRowTop + rowHeight * int(i), rowHeight, lines[i]);
}

} // namespace

void printSubstitutions(PrintCanvas &canvas, const PrintFontState &font, const SubstitutionDay &day,
                        const QStringList &hours, const TeacherAssignment &assignment)
{
    QList<QStringList> lines;
    for (const LessonToCover &lesson : day.lessons)
        lines << lineOf(lesson, hours, assignment);
    const int room = PageBottom - FirstRowTop;
    // An empty day keeps the tallest row; otherwise the 249 units below the header are shared out,
    // clamped to 4..7: 30 lines give 8, so 7; 40 give 6; 100 give 2, so 4, and perPage is then 62,
    // making two pages.
    const int rowHeight = std::clamp(lines.isEmpty() ? TallestRow : room / int(lines.size()), LowestRow, TallestRow);
    const int perPage = room / rowHeight;
    const QString title = substitutionsTitle(day.date);
    printJob(
        canvas, font,
        [&] {
            // The first == 0 test makes an empty day still print one page with the title and
            // headers; each later page starts on a new canvas page.
            for (qsizetype first = 0; first == 0 || first < lines.size(); first += perPage) {
                if (first > 0)
                    canvas.newPage();
                printPageOf(canvas, font, title, lines.mid(first, perPage), rowHeight);
            }
        },
        false);
}
