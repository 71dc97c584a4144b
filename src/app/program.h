#pragma once

#include "history/run_history.h"
#include "print/print_font.h"

#include <QString>
#include <QUrl>

#include <functional>

class Clock;
class PrintDialogs;
class Tfont_f;
class Tform3;
class Thisto_f;
class UserDialogs;

// What the windows share for the whole run: the boxes they ask and report
// through, the clock, what the program asks of the desktop, the print font,
// the run history, and the four windows, each filled in as it comes into
// being (the main window first, so its start-up runs while the others do not
// exist yet).
struct Program {
    UserDialogs &dialogs;
    PrintDialogs &printDialogs;
    const Clock &clock;
    // Ends the process at once with exit code 0; nothing else runs.
    std::function<void()> endProgram;
    // Opens a web or mailto: address with the user's default program.
    std::function<void(const QUrl &)> openAddress;
    // The folder of the editor's own executable, searched first for the
    // companion programs.
    QString editorFolder;
    PrintFontState PrintFont{};
    RunHistory History{};
    Tform3 *form3 = nullptr;
    Thisto_f *histo_f = nullptr;
    Tfont_f *font_f = nullptr;
};
