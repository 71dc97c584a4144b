/*
 * Prints lists of pages, each list as one job. printPages runs the job, starting a new page
 * between pages and asking the progress callback after each one whether to go on. printWeeks
 * adapts room and teacher weeks to printWeekPage. printSchool prints one plan page per class.
 */
#include "core/print/school_printout.h"

#include "core/print/plan_printout.h"
#include "core/print/print_canvas.h"

namespace {

// One job of `total` pages, page i drawn by `drawPage(i)`, told to
// `progress` after each; none without pages.
bool printPages(PrintCanvas &canvas, const PrintFontState &font, int total, const std::function<void(int)> &drawPage,
                const PrintProgress &progress)
{
    // With no pages no job is started, and this counts as complete.
    if (total == 0)
        return true;
    int printed = 0;
    bool going = true;
    printJob(canvas, font, [&] {
        while (going && printed < total) {
            // Each page after the first starts a new page first, so no blank page is left at the
            // end.
            if (printed > 0)
                canvas.newPage();
            drawPage(printed);
            ++printed;
            // A progress callback returning false stops the job after the current page; without a
            // callback every page is printed.
            going = !progress || progress(printed, total);
        }
    });
    // True only when every page was drawn; for example, stopping after 2 of 5 pages gives false.
    return printed == total;
}

// One job of a page per week, each titled `title(week)` with the school's
// hours and `cell(week, day, lesson)` across each day's box.
template<typename Week, typename Title, typename Cell>
bool printWeeks(PrintCanvas &canvas, const PrintFontState &font, const QList<Week> &weeks, const QStringList &hours,
                Title title, Cell cell, const PrintProgress &progress)
{
    const auto drawWeek = [&](int page) {
        const Week &week = weeks[page];
        printWeekPage(canvas, font, title(week), hours, [&](int day, int lesson) { return cell(week, day, lesson); });
    };
    // Page i draws weeks[i], so the page count is the number of weeks.
    return printPages(canvas, font, int(weeks.size()), drawWeek, progress);
}

} // namespace

bool printSchool(PrintCanvas &canvas, const PrintFontState &font, const QList<SchoolClass> &classes,
                 const PrintProgress &progress)
{
    const auto drawClass = [&](int page) {
        const TPlanRecord &plan = classes[page].plan;
        // The title is "Klasa " followed by the class's name, and each cell comes straight from
        // the class's plan record.
        printPlanPage(canvas, font, "Klasa " + classes[page].name,
                      [&plan](int column, int row) { return plan.cell(column, row); });
    };
    return printPages(canvas, font, int(classes.size()), drawClass, progress);
}

bool printRooms(PrintCanvas &canvas, const PrintFontState &font, const QList<RoomWeek> &weeks, const QStringList &hours,
                const PrintProgress &progress)
{
    return printWeeks(
        canvas, font, weeks, hours, [](const RoomWeek &week) { return roomTitle(week.room); },
        [](const RoomWeek &week, int day, int lesson) { return roomUsesText(week.at(day, lesson)); }, progress);
}

bool printTeachers(PrintCanvas &canvas, const PrintFontState &font, const QList<TeacherWeek> &weeks,
                   const QStringList &hours, const PrintProgress &progress)
{
    return printWeeks(
        canvas, font, weeks, hours, [](const TeacherWeek &week) { return teacherWeekTitle(week.teacher); },
        [](const TeacherWeek &week, int day, int lesson) { return teacherLessonsText(week.at(day, lesson)); },
        progress);
}
