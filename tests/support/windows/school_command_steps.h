#pragma once

#include "support/core/working_folder.h"
#include "support/windows/find_control.h"
#include "support/windows/test_program.h"
#include "support/windows/widget_texts.h"
#include "windows/main_window/plan_f.h"
#include "windows/timetable/plan_grid.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

// Steps of the tests of the whole-school commands, run on the main window.

// The program's main window on a working folder of its own, the current
// one while it lives.
struct ProgramOnFolder {
    WorkingFolder folder{{"Admini", "PLAN"}};
    TestProgram t;
    TestMainWindow window{t};
    PlanGrid *grid = control<PlanGrid>(window, "grid");
};

// Types the class into the boxes, as the user picks a class.
inline void openClass(Tplan_f &window, const QString &level, const QString &section)
{
    QTest::keyClicks(control<QComboBox>(window, "levelBox")->lineEdit(), level);
    QTest::keyClicks(control<QComboBox>(window, "sectionBox")->lineEdit(), section);
}

// Runs the grid's command of the text, as its context menu does.
inline void trigger(PlanGrid *grid, const QString &text)
{
    for (QAction *action : grid->actions())
        if (withoutMnemonic(action->text()) == text) {
            action->trigger();
            return;
        }
    QFAIL(qPrintable("no grid command " + text));
}

// The titles of the printed week pages that begin with `word` ("Sala",
// "Nauczyciel:"), in their order.
inline QStringList printedTitles(const QStringList &calls, const QString &word)
{
    QStringList titles;
    const QRegularExpression title("^text 264,120 (" + QRegularExpression::escape(word) + " .*)$");
    for (const QString &call : calls)
        if (const auto match = title.match(call); match.hasMatch())
            titles << match.captured(1);
    return titles;
}
