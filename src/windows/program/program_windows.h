#pragma once

#include "windows/about/form3.h"
#include "windows/main_window/plan_f.h"
#include "windows/history/histo_f.h"
#include "core/history/run_history.h"
#include "windows/print/font_f.h"
#include "core/print/print_font.h"

#include <memory>

class PrintDialogs;
struct Services;

// The program's windows, each made once for the whole run, in their order:
// the main window (whose making runs the start-up sequence), the history
// window (whose making runs its initialisation, which may end the program),
// and the print-font holder. The about window has no start-up work and is
// made when first shown. The run history and the print font live here too,
// for the windows that share them.
class ProgramWindows {
public:
    ProgramWindows(Services &services, PrintDialogs &printDialogs);

    RunHistory History;
    PrintFontState PrintFont;
    Tplan_f plan_f;
    Thisto_f histo_f;
    Tfont_f font_f;

    // The about window; none until first shown.
    Tform3 *form3() const { return m_form3.get(); }

private:
    void showAbout();

    Services &m_services;
    std::unique_ptr<Tform3> m_form3;
};
