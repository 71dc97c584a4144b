/*
 * Builds the program's shared state and windows from one working folder, then runs the start-up
 * work once they exist. The main window reaches the history, print font and about windows only
 * through callbacks bound to this object. The history and about windows are made on demand and
 * kept for later showings.
 */
#include "windows/program/program_windows.h"

#include "windows/program/start_up.h"
#include "windows/shared/handler_guard.h"
#include "windows/shared/services.h"

// Members are made in declaration order, so school exists before printFont and plan_f read its
// working folder.
ProgramWindows::ProgramWindows(Services &services, PrintDialogs &printDialogs, const QString &workingFolder,
                               FrameShown frameShown)
    : school(workingFolder)
    , printFont(school.workingFolder())
    , plan_f(services, printDialogs, printFont, school,
             {.showHistory = [this] { showHistory(); },
              .choosePrintFont = [this] { m_fontHolder.ZapiszFonty(); },
              .showAbout = [this] { showAbout(); },
              .recordRun = [this] { ZapiszUruchomienia(History, school.workingFolder()); }},
             frameShown)
    , m_services(services)
    , m_fontHolder(printDialogs, printFont, &plan_f)
{
    runStartUp(plan_f, services, History, printFont, school);
    // This step is guarded on its own, so it still runs when a start-up step failed and runStartUp
    // stopped early.
    runGuarded(services.dialogs, &plan_f,
               [&] { checkDataLocation(services, History, school.workingFolder(), &plan_f); });
}

// The history window is made when first shown; its making reads the history
// from disk as each later showing does.
void ProgramWindows::showHistory()
{
    // A later request shows the window already made instead of making another.
    if (m_histo_f) {
        m_histo_f->showAgain();
        return;
    }
    m_histo_f = std::make_unique<Thisto_f>(m_services, History, school.workingFolder());
    m_histo_f->show();
    m_histo_f->raise();
}

// Not modal, and enabled again whatever it was.
void ProgramWindows::showAbout()
{
    // The about window is made once, with the main window as parent, and reused after that.
    if (!m_form3)
        m_form3 = std::make_unique<Tform3>(m_services, &plan_f);
    m_form3->setEnabled(true);
    m_form3->show();
    m_form3->raise();
    m_form3->activateWindow();
}
