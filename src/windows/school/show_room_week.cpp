#include "core/print/print_font.h"
#include "core/print/school_printout.h"
#include "core/school/school_model.h"
#include "windows/school/chosen_pages.h"
#include "windows/school/room_week_window.h"
#include "windows/school/school_commands.h"
#include "windows/shared/services.h"

#include <QWidget>

// The class on screen counts as the grid holds it. The window is made once
// and shown again; it prints a room on one page, as a class is printed.
void showRoomWeek(const SchoolCommandContext &context)
{
    const School school = context.school.read(context.classOnScreen);
    showCommandWindow<RoomWeekWindow>(
        context.window, [&] { return new RoomWeekWindow(weekPrinter<RoomWeek>(context, printRooms), &context.window); },
        [&](RoomWeekWindow &window) {
            window.showRooms(roomWeeks(school.classes), schoolHours(school.classes), school.unreadable);
        });
}
