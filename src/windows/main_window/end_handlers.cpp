#include "windows/main_window/plan_f.h"

#include "core/companions/companion_programs.h"
#include "windows/shared/services.h"
#include "windows/shared/window_system.h"

#include <QCoreApplication>

// The exit. Unsaved edits are asked about first, and the user may stay with
// them. Writing the run history comes next, so that an error there leaves
// the window open and opaque. Closing the program's main window ends the
// program (Qt would end it only for a visible window).
void Tplan_f::onExitClicked()
{
    if (!settleUnsavedEdits())
        return;
    m_links.recordRun();
    Wygaszaj();
    setEnabled(false);
    hide();
    close();
    QCoreApplication::quit();
}

QList<int> wygaszajOpacities()
{
    QList<int> opacities;
    for (int opacity = 255; opacity >= 10; opacity -= 5)
        opacities.append(opacity);
    return opacities;
}

// No other event is handled while the window fades, and each opacity
// reaches the screen before the next is set, so that the fade is seen.
void Tplan_f::Wygaszaj()
{
    for (const int opacity : wygaszajOpacities()) {
        setWindowOpacity(opacity / 255.0);
        flushToWindowSystem();
    }
}

// "Historia": the history window is initialised again from disk (which
// may end the program in network mode) and shown, not modally.
void Tplan_f::onHistoryClicked()
{
    m_links.showHistory();
}

// "Ochrona danych" and "Moje zadania" start the companion programs and show
// nothing, whether they start or not.
void Tplan_f::onBackupClicked()
{
    startCompanion(BackupProgram, {}, m_services.editorFolder);
}

void Tplan_f::onTasksClicked()
{
    startCompanion(TaskOrganizer, TaskOrganizerArguments, m_services.editorFolder);
}
