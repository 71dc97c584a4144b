#pragma once

class Clock;
class Tfont_f;
class Tform3;
class Thisto_f;
class Tplan_f;
class UserDialogs;

// What the windows share for the whole run: the boxes they ask and report
// through, the clock, and the four windows, each filled in as it comes into
// being (the main window first, so its start-up runs while the others do not
// exist yet).
struct Program {
    UserDialogs &dialogs;
    const Clock &clock;
    Tplan_f *plan_f = nullptr;
    Tform3 *form3 = nullptr;
    Thisto_f *histo_f = nullptr;
    Tfont_f *font_f = nullptr;
};
