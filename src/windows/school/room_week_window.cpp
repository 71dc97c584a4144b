#include "windows/school/room_week_window.h"

#include "windows/school/school_commands.h"

RoomWeekWindow::RoomWeekWindow(Print print, QWidget *parent)
    : WeekWindow("Plan sali", "&Sala:", parent)
    , m_print(std::move(print))
{
}

void RoomWeekWindow::showRooms(const QList<RoomWeek> &weeks, const QStringList &hours,
                               const QList<UnreadableFile> &unreadable)
{
    m_weeks = weeks;
    QStringList rooms;
    for (const RoomWeek &week : weeks)
        rooms << week.room;
    showUnreadable(unreadableList, unreadable);
    showChoices(rooms, hours);
}

WeekWindow::Cell RoomWeekWindow::cell(int chosen, int day, int lesson) const
{
    const QList<RoomUse> &uses = m_weeks[chosen].at(day, lesson);
    const QString text = roomUsesText(uses);
    return {text, uses.size() > 1 ? "Kolizja: " + text : QString()};
}

void RoomWeekWindow::print(int chosen) const
{
    m_print(m_weeks[chosen], hours());
}
