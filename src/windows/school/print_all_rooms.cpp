/*
 * Prints the week of each room, one page per room, after the user accepts that unreadable plans
 * are left out.
 */
#include "core/print/school_printout.h"
#include "core/school/room_weeks.h"
#include "core/school/school_model.h"
#include "windows/school/chosen_pages.h"
#include "windows/school/school_commands.h"
#include "windows/shared/services.h"
#include "windows/shared/user_dialogs.h"

// One page per room in natural order, for the doors, from the classes as
// printAll takes them.
void printAllRooms(const SchoolCommandContext &context)
{
    const School school = context.school.read(context.classOnScreen);
    if (!leaveOutUnreadable(context, school.unreadable))
        return;
    // The room weeks come only from the readable classes.
    const QList<RoomWeek> weeks = roomWeeks(school.classes);
    if (weeks.isEmpty()) {
        context.services.dialogs.showInformation(&context.window, "Informacja",
                                                 "Żadna klasa nie ma jeszcze wpisanych sal.");
        return;
    }
    // The hours are worked out once from all classes, not only the chosen pages. The printing
    // callback captures them by reference, which holds because printChosenPages calls it before
    // returning.
    const QStringList hours = schoolHours(school.classes);
    printChosenPages<RoomWeek>(
        context, weeks, "Drukowanie planów sal...",
        [&](PrintCanvas &printer, const PrintFontState &font, const QList<RoomWeek> &chosen,
            const PrintProgress &progress) { printRooms(printer, font, chosen, hours, progress); });
}
