#include "core/print/print_font.h"
#include "core/print/school_printout.h"
#include "core/school/school_model.h"
#include "windows/print/print_dialogs.h"
#include "windows/school/room_week_window.h"
#include "windows/school/school_commands.h"
#include "windows/shared/services.h"

#include <QWidget>

// The class on screen counts as the grid holds it. The window is made once
// and shown again; it prints a room on one page, as a class is printed.
void showRoomWeek(const SchoolCommandContext &context)
{
    const School school = context.school.read(context.classOnScreen);
    const auto print = [context](const RoomWeek &week, const QStringList &hours) {
        PrintCanvas *printer = context.printDialogs.choosePrinter(&context.window, 1);
        if (!printer)
            return;
        printRooms(*printer, context.printFont.forPrinting(), {week}, hours);
    };
    showCommandWindow<RoomWeekWindow>(
        context.window, [&] { return new RoomWeekWindow(print, &context.window); },
        [&](RoomWeekWindow &window) {
            window.showRooms(roomWeeks(school.classes), schoolHours(school.classes), school.unreadable);
        });
}
