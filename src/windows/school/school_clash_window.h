#pragma once

#include "core/school/class_boxes.h"
#include "core/teachers/teacher_files.h"

#include <QDialog>
#include <QHash>

#include <functional>

class QLabel;
class QModelIndex;
class QTableWidget;
class UserDialogs;

// The clashes of the whole school: a table of the rooms that two or more
// classes hold at one lesson (but one lesson taught together), then of the
// teachers due in two places at one lesson, each with its day, lesson and
// the classes' lessons; below it the plan files that could not be read and
// what the teachers' tables hold that could not. Enter or a double click on
// a row opens its first class in the main window, the clashing cell (the
// room's or the subject's) current; again, the next of its classes, and so
// round.
class SchoolClashWindow : public QDialog {
    Q_OBJECT
public:
    // Opens a class, named as its boxes name it, at a cell of the grid.
    using OpenClassAt = std::function<void(const QString &level, const QString &section, int column, int row)>;

    SchoolClashWindow(UserDialogs &dialogs, OpenClassAt openClassAt, QWidget *parent = nullptr);

    // The clashes among the school's classes, each row's visits anew.
    void showClashes(const School &school, const TeacherTablesRead &teachers);

    QTableWidget *table;
    QLabel *summary;
    QLabel *unreadableList;

private:
    // What a row opens: its classes in turn, at one cell.
    struct Clash {
        int column;
        int lesson;
        QStringList classes;
        int visits = 0;
    };
    void addRow(const QStringList &texts, Clash clash);
    void openNextClassOf(const QModelIndex &row);

    UserDialogs &m_dialogs;
    OpenClassAt m_openClassAt;
    QList<Clash> m_clashes;             // a row each
    QHash<QString, ClassBoxes> m_boxes; // each class's boxes, by its name
};
