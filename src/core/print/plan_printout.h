#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>

class PrintCanvas;
struct PrintFontState;

// The printer routines of the timetable printout. Positions and sizes are
// whole layout millimetres of round(resolution / 25) dots each.
class PlanPrinter {
public:
    explicit PlanPrinter(PrintCanvas &canvas);

    void UstawMiary();
    void Poziomo();
    void Pionowo();
    void Ramka(int x, int y, int width, int height);
    void Czcionka(const QString &face, int points);
    void Napis(int x, int y, const QString &text);
    // Napis for a text in a box whose right edge is at `boxRight`: one too
    // wide for the box is drawn smaller, down to 6 points, and cut at the
    // box beyond that, so that it never runs over the box's edge.
    void textInBox(int x, int y, int boxRight, const QString &text);
    void Pogrub(quint8 flag);

    int dx() const { return m_dx; }
    int dy() const { return m_dy; }

private:
    PrintCanvas &m_canvas;
    QPoint m_resolution;
    int m_height = 0; // as Czcionka set it
    int m_dx = 0;
    int m_dy = 0;
};

// The character height in dots of a size in points: size × resolution / 72,
// rounded to the nearest whole dot, halves to the even neighbour.
int characterHeight(int points, int verticalResolution);

// Prints the timetable as one landscape page: the title "Tabulo " + the class
// label's text, the header band and the 13 lesson rows from `cell(column,
// row)`, in the print font (its face and size copies, the record's style and
// colour). The printer is left in portrait.
void printPlan(PrintCanvas &canvas, const PrintFontState &font, const QString &classLabel,
               const std::function<QString(int column, int row)> &cell);

// One printout job of any number of pages: in the print font's style and
// colour, in landscape unless asked otherwise, `drawPages` drawing between
// the job's start and end. The printer is left in portrait.
void printJob(PrintCanvas &canvas, const PrintFontState &font, const std::function<void()> &drawPages,
              bool landscape = true);

// A week's page (a room's, a teacher's), drawn inside a job begun by
// printJob in the style of a class's: the title, the same header band, and
// per lesson its number, the school's hours (`hours`, lesson 1 first) and
// each day's `cell(day, lesson)` across the day's whole box.
void printWeekPage(PrintCanvas &canvas, const PrintFontState &font, const QString &title, const QStringList &hours,
                   const std::function<QString(int day, int lesson)> &cell);

// The page that printPlan prints, drawn inside a job begun by printJob.
void printPlanPage(PrintCanvas &canvas, const PrintFontState &font, const QString &classLabel,
                   const std::function<QString(int column, int row)> &cell);
