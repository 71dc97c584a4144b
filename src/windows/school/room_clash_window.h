#pragma once

#include "core/school/class_boxes.h"
#include "core/school/room_clashes.h"

#include <QDialog>
#include <QHash>

#include <functional>

class QLabel;
class QModelIndex;
class QTableWidget;
class UserDialogs;

// The rooms that two or more classes hold at one lesson, for the whole
// school: a table of room, day, lesson and the classes with their subjects,
// and below it the plan files that could not be read. Enter or a double
// click on a row opens its first class in the main window, the clashing
// cell current; again, the next of its classes, and so round.
class RoomClashWindow : public QDialog {
    Q_OBJECT
public:
    // Opens a class, named as its boxes name it, at a cell of the grid.
    using OpenClassAt = std::function<void(const QString &level, const QString &section, int column, int row)>;

    RoomClashWindow(UserDialogs &dialogs, OpenClassAt openClassAt, QWidget *parent = nullptr);

    // The clashes among the school's classes, each row's visits anew.
    void showClashes(const School &school);

    QTableWidget *table;
    QLabel *summary;
    QLabel *unreadableList;

private:
    void openNextClassOf(const QModelIndex &row);

    UserDialogs &m_dialogs;
    OpenClassAt m_openClassAt;
    QList<RoomClash> m_clashes;         // a row each
    QList<int> m_visits;                // how many times each row opened a class
    QHash<QString, ClassBoxes> m_boxes; // each class's boxes, by its name
};
