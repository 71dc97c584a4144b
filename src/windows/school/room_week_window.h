#pragma once

#include "core/school/room_weeks.h"
#include "windows/school/week_window.h"

// A room's week: a room to choose, each cell the classes there with their
// subjects, a clash marked; "Drukuj" prints the room on one page. Below, the
// plan files that could not be read.
class RoomWeekWindow : public WeeksWindow<RoomWeek> {
    Q_OBJECT
public:
    explicit RoomWeekWindow(Print print, QWidget *parent = nullptr);

    // Shows the rooms, keeping the room chosen before where it still is.
    void showRooms(const QList<RoomWeek> &weeks, const QStringList &hours, const QList<UnreadableFile> &unreadable);

private:
    Cell cell(int chosen, int day, int lesson) const override;
};
