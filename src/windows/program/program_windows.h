#pragma once

#include "core/history/run_history.h"
#include "core/print/print_font.h"
#include "core/school/school_model.h"
#include "windows/about/form3.h"
#include "windows/history/histo_f.h"
#include "windows/main_window/plan_f.h"
#include "windows/print/font_f.h"
#include "windows/program/running_mark.h"

#include <memory>

class PrintDialogs;
struct Services;

// The program's windows and what they share for the whole run, made in
// their order: the mark that the program runs, the main window, then the
// start-up sequence, then the history window's check of the data location
// (which may end the program). The history and about windows are made when
// first shown. The program's own main window may be on the screen before its
// controls are made (FrameShown); the message loop paints it after all this.
class ProgramWindows {
    // First, before any file is touched, and held to the end.
    RunningMark m_runningMark;

public:
    // Every file of the program lies in `workingFolder`, which the school
    // model keeps for the whole run.
    ProgramWindows(Services &services, PrintDialogs &printDialogs, const QString &workingFolder,
                   FrameShown frameShown = FrameShown::WhenShown);

    RunHistory History;
    SchoolModel school;
    PrintFont printFont;
    Tplan_f plan_f;

    // The about window; none until first shown.
    Tform3 *form3() const { return m_form3.get(); }

private:
    void showHistory();
    void showAbout();

    Services &m_services;
    Tfont_f m_fontHolder;
    std::unique_ptr<Thisto_f> m_histo_f;
    std::unique_ptr<Tform3> m_form3;
};
