#pragma once

#include "core/school/school.h"
#include "windows/timetable/set_cells_command.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class PrintDialogs;
class QAction;
class PrintFont;
class QLabel;
class QWidget;
class SchoolModel;
struct Services;
class UserDialogs;

// What a whole-school command works with: the window it belongs to, the
// school, the desktop's boxes, the printer and its font, and the class on
// screen as the grid holds it when the command runs.
struct SchoolCommandContext {
    QWidget &window;
    SchoolModel &school;
    Services &services;
    PrintDialogs &printDialogs;
    PrintFont &printFont;
    SchoolClass classOnScreen;
    // Changes cells of the class on screen as one step the user can undo,
    // marking its plan changed (not saved).
    std::function<void(const QList<SetCellsCommand::Change> &changes)> changeClassOnScreen;
    // Replaces the class on screen with the one the boxes' texts name, as a
    // change of the boxes does, and makes the grid's cell at `column` and
    // `row` (1 to 13) current, the main window in front. A failing read
    // raises IoError and leaves the window as it was.
    std::function<void(const QString &level, const QString &section, int column, int row)> openClassAt;
};

// A command for the whole school: its text in the menus, "&" before the
// letter underlined, and what it runs (a core function, with the dialogs
// around it).
struct SchoolCommand {
    QString menuText;
    void (*run)(const SchoolCommandContext &context);
};

// What the commands run, each in a file of its own.
void checkClashes(const SchoolCommandContext &context);
void printAll(const SchoolCommandContext &context);
void publishSite(const SchoolCommandContext &context);
void showSubjectHours(const SchoolCommandContext &context);
void showFreeRooms(const SchoolCommandContext &context);
void showRoomWeek(const SchoolCommandContext &context);
void printAllRooms(const SchoolCommandContext &context);
void renameInSchool(const SchoolCommandContext &context);
void showTeacherWeek(const SchoolCommandContext &context);
void printAllTeachers(const SchoolCommandContext &context);
void showTeacherHours(const SchoolCommandContext &context);
void showTeachers(const SchoolCommandContext &context);
void showSubstitutions(const SchoolCommandContext &context);
void showSubstitutionMonth(const SchoolCommandContext &context);
void showSchoolYear(const SchoolCommandContext &context);

// Asks whether to go on without the classes whose plans cannot be read,
// naming them; "Nie" is the default. True at once when there are none.
bool leaveOutUnreadable(const SchoolCommandContext &context, const QList<UnreadableFile> &unreadable);
// The same over any window.
bool leaveOutUnreadable(UserDialogs &dialogs, QWidget *window, const QList<UnreadableFile> &unreadable);

// Lists the plan files that could not be read under the heading, the label
// hidden when there are none.
void showUnreadable(QLabel *list, const QList<UnreadableFile> &unreadable,
                    const QString &heading = QStringLiteral("Nie odczytano planów:"));

// A command's window: made by `make` the first time, found again later, and
// shown in front once `fill` has filled it.
template<typename Window, typename Make, typename Fill>
void showCommandWindow(QWidget &owner, Make make, Fill fill)
{
    auto *window = owner.findChild<Window *>();
    if (!window)
        window = make();
    fill(*window);
    window->show();
    window->raise();
}

// The whole-school commands, in their menu order. A new command is one row
// here and the core function it calls.
const QList<SchoolCommand> &schoolCommands();

// Adds the commands to the widget's context menu after a separator, each
// running inside the guard with the context that `context` makes when the
// command is chosen. Returns their actions, for another menu to show too.
QList<QAction *> addSchoolCommands(QWidget &menuOwner, const std::function<SchoolCommandContext()> &context);
