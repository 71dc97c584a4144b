#pragma once

#include "core/school/room_weeks.h"
#include "windows/school/week_window.h"

#include <functional>

// A room's week: a room to choose, each cell the classes there with their
// subjects, a clash marked; "Drukuj" prints the room on one page. Below, the
// plan files that could not be read.
class RoomWeekWindow : public WeekWindow {
    Q_OBJECT
public:
    using Print = std::function<void(const RoomWeek &week, const QStringList &hours)>;
    explicit RoomWeekWindow(Print print, QWidget *parent = nullptr);

    // Shows the rooms, keeping the room chosen before where it still is.
    void showRooms(const QList<RoomWeek> &weeks, const QStringList &hours, const QList<UnreadableFile> &unreadable);

private:
    Cell cell(int chosen, int day, int lesson) const override;
    void print(int chosen) const override;

    Print m_print;
    QList<RoomWeek> m_weeks;
};
