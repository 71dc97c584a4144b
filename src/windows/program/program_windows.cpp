#include "windows/program/program_windows.h"

ProgramWindows::ProgramWindows(Services &services, PrintDialogs &printDialogs)
    : plan_f(services, printDialogs, History, PrintFont,
             {.showHistory = [this] { histo_f.showAgain(); },
              .choosePrintFont = [this] { font_f.ZapiszFonty(FontFileName); },
              .showAbout = [this] { showAbout(); }})
    , histo_f(services, History)
    , font_f(printDialogs, PrintFont)
    , m_services(services)
{
}

// Not modal, and enabled again whatever it was.
void ProgramWindows::showAbout()
{
    if (!m_form3)
        m_form3 = std::make_unique<Tform3>(m_services, &plan_f);
    m_form3->setEnabled(true);
    m_form3->show();
    m_form3->raise();
    m_form3->activateWindow();
}
