/*
 * Feeds the shared week window with rooms, one choice per room name in the weeks' order, and
 * renders each cell of the chosen room as the classes using it at that day and lesson.
 */
#include "windows/school/room_week_window.h"

#include "windows/school/school_commands.h"

RoomWeekWindow::RoomWeekWindow(Print print, QWidget *parent)
    : WeeksWindow("Plan sali", "&Sala:", std::move(print), parent)
{
}

void RoomWeekWindow::showRooms(const QList<RoomWeek> &weeks, const QStringList &hours,
                               const QList<UnreadableFile> &unreadable)
{
    QStringList rooms;
    for (const RoomWeek &week : weeks)
        rooms << week.room;
    showUnreadable(unreadableList, unreadable);
    showWeeks(weeks, rooms, hours);
}

WeekWindow::Cell RoomWeekWindow::cell(int chosen, int day, int lesson) const
{
    const QList<RoomUse> &uses = week(chosen).at(day, lesson);
    const QString text = roomUsesText(uses);
    // The second part of the cell is set only when more than one class uses the room there,
    // prefixed "Kolizja: "; a single use or none leaves it empty.
    return {text, uses.size() > 1 ? "Kolizja: " + text : QString()};
}
