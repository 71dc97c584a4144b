#pragma once

#include "core/history/run_history.h"
#include "core/print/print_font.h"
#include "core/school/school_model.h"
#include "support/core/pinned_clock.h"
#include "support/windows/find_control.h"
#include "support/windows/scripted_dialogs.h"
#include "support/windows/scripted_print_dialogs.h"
#include "windows/main_window/plan_f.h"
#include "windows/program/start_up.h"
#include "windows/shared/services.h"
#include "windows/timetable/plan_grid.h"

#include <QDir>
#include <QLabel>
#include <QMetaObject>
#include <QTimer>

// The program's shared parts with scripted boxes, a recording printer, a
// pinned clock (Tuesday, 5 March 2024, 09:05:07 unless a test sets another
// time), and an end of the program and a desktop that only take notes. The
// working folder is the current folder when it is made.
struct TestProgram {
    ScriptedDialogs dialogs;
    ScriptedPrintDialogs printDialogs;
    PinnedClock clock;
    int programEnds = 0;
    QList<QUrl> addressesOpened;
    Services services{.dialogs = dialogs,
                      .clock = clock,
                      .endProgram = [this] { ++programEnds; },
                      .openAddress = [this](const QUrl &address) { addressesOpened << address; },
                      .editorFolder = QString(),
                      .moduleFolder = QStringLiteral(TABULO_BUILT_MODULES)};
    RunHistory history;
    SchoolModel school{QDir::currentPath()};
    PrintFont printFont{school.workingFolder()};
    // What the main window's links do; a test sets those it uses, at any
    // time. Ending the work writes the run history, as in the program.
    MainWindowLinks links{.showHistory = {}, .choosePrintFont = {}, .showAbout = {}, .recordRun = [this] {
                              ZapiszUruchomienia(history, school.workingFolder());
                          }};
};

// The main window on a test's shared parts, following the test's links,
// with the start-up sequence run as the program runs it.
class TestMainWindow : public Tplan_f {
public:
    explicit TestMainWindow(TestProgram &t)
        : Tplan_f(t.services, t.printDialogs, t.printFont, t.school,
                  {.showHistory = [program = &t] { program->links.showHistory(); },
                   .choosePrintFont = [program = &t] { program->links.choosePrintFont(); },
                   .showAbout = [program = &t] { program->links.showAbout(); },
                   .recordRun = [program = &t] { program->links.recordRun(); }})
    {
        runStartUp(*this, t.services, t.history, t.printFont, t.school);
    }
};

// One tick of the main window's state timer, run at once as the timer runs
// it, so that a test need not wait for the timer.
inline void tickStateTimer(QWidget &window)
{
    if (!QMetaObject::invokeMethod(control<QTimer>(window, "stateTimer"), "timeout"))
        qFatal("the state timer's tick did not run");
}

// Whether the main window marks its plan changed and not saved, after a
// tick of its state timer: the picture the timer shows then.
inline bool changesMarked(QWidget &window)
{
    tickStateTimer(window);
    return !control<QLabel>(window, "changesIcon")->isHidden();
}

// Changes a cell of the main window's grid as typing into it does: one step
// of the undo history, not saved.
inline void editCell(QWidget &window, int column, int row, const QString &text)
{
    auto *grid = control<PlanGrid>(window, "grid");
    grid->changeCells(QStringLiteral("wpisanie"), {{column, row, grid->cell(column, row), text}});
}
