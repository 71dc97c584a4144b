#pragma once

#include "core/school/room_clashes.h"

#include <QDialog>

class QLabel;
class QTableWidget;

// The rooms that two or more classes hold at one lesson, for the whole
// school: a table of room, day, lesson and the classes with their subjects,
// and below it the plan files that could not be read.
class RoomClashWindow : public QDialog {
    Q_OBJECT
public:
    explicit RoomClashWindow(QWidget *parent = nullptr);

    void showClashes(const QList<RoomClash> &clashes, const QList<UnreadableFile> &unreadable);

    QTableWidget *table;
    QLabel *summary;
    QLabel *unreadableList;
};
