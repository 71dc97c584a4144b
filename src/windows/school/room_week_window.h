#pragma once

#include "core/school/room_weeks.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

// A room's week: a room to choose, the lessons as rows and the days as
// columns after the school's hours, each cell the classes there with their
// subjects, a clash marked; "Drukuj" prints the room on one page. Below, the
// plan files that could not be read.
class RoomWeekWindow : public QDialog {
    Q_OBJECT
public:
    using Print = std::function<void(const RoomWeek &week, const QStringList &hours)>;
    explicit RoomWeekWindow(Print print, QWidget *parent = nullptr);

    // Shows the rooms, keeping the room chosen before where it still is.
    void showRooms(const QList<RoomWeek> &weeks, const QStringList &hours, const QList<UnreadableFile> &unreadable);

    QComboBox *roomBox;
    QTableWidget *table;
    QPushButton *printButton;
    QLabel *unreadableList;

private:
    void showWeek();

    Print m_print;
    QList<RoomWeek> m_weeks;
    QStringList m_hours;
};
