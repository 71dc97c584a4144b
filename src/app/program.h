#pragma once

#include "print/print_font.h"

class Clock;
class PrintDialogs;
class Tfont_f;
class Tform3;
class Thisto_f;
class Tplan_f;
class UserDialogs;

// What the windows share for the whole run: the boxes they ask and report
// through, the clock, the print font, and the four windows, each filled in as
// it comes into being (the main window first, so its start-up runs while the
// others do not exist yet).
struct Program {
    UserDialogs &dialogs;
    PrintDialogs &printDialogs;
    const Clock &clock;
    PrintFontState PrintFont{};
    Tplan_f *plan_f = nullptr;
    Tform3 *form3 = nullptr;
    Thisto_f *histo_f = nullptr;
    Tfont_f *font_f = nullptr;
};
