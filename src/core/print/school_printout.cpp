#include "core/print/school_printout.h"

#include "core/print/plan_printout.h"
#include "core/print/print_canvas.h"

namespace {

// One job of `total` pages, page i drawn by `drawPage(i)`, told to
// `progress` after each; none without pages.
bool printPages(PrintCanvas &canvas, const PrintFontState &font, int total, const std::function<void(int)> &drawPage,
                const PrintProgress &progress)
{
    if (total == 0)
        return true;
    int printed = 0;
    bool going = true;
    printJob(canvas, font, [&] {
        while (going && printed < total) {
            if (printed > 0)
                canvas.newPage();
            drawPage(printed);
            ++printed;
            going = !progress || progress(printed, total);
        }
    });
    return printed == total;
}

} // namespace

bool printSchool(PrintCanvas &canvas, const PrintFontState &font, const QList<SchoolClass> &classes,
                 const PrintProgress &progress)
{
    const auto drawClass = [&](int page) {
        const TPlanRecord &plan = classes[page].plan;
        printPlanPage(canvas, font, "Klasa " + classes[page].name,
                      [&plan](int column, int row) { return plan.cell(column, row); });
    };
    return printPages(canvas, font, int(classes.size()), drawClass, progress);
}

bool printRooms(PrintCanvas &canvas, const PrintFontState &font, const QList<RoomWeek> &weeks, const QStringList &hours,
                const PrintProgress &progress)
{
    const auto drawRoom = [&](int page) {
        const RoomWeek &week = weeks[page];
        printRoomPage(canvas, font, roomTitle(week.room), hours,
                      [&week](int day, int lesson) { return roomUsesText(week.at(day, lesson)); });
    };
    return printPages(canvas, font, int(weeks.size()), drawRoom, progress);
}
