#pragma once

#include "core/school/school.h"

#include <QDialog>
#include <QTime>

class QComboBox;
class QLabel;
class QListWidget;
class QSpinBox;

// The rooms no class holds at a lesson: a day and a lesson to choose, the
// free rooms of the school read when the window was asked for, and the plan
// files that could not be read (a room of theirs may look free).
class FreeRoomsWindow : public QDialog {
    Q_OBJECT
public:
    explicit FreeRoomsWindow(QWidget *parent = nullptr);

    // Shows the school at the day and the lesson under way at `now` (the
    // first lesson when the hours tell none).
    void showSchool(const School &school, int day, QTime now);

    QComboBox *dayBox;
    QSpinBox *lessonBox;
    QLabel *listHeading; // the lesson and its hours
    QListWidget *roomList;
    QLabel *unreadableList;

private:
    void showFreeRooms();

    QList<SchoolClass> m_classes;
    QStringList m_hours; // the school's, lesson 1 first
};
