#pragma once

#include "app/program.h"
#include "support/pinned_clock.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_print_dialogs.h"

// The program's shared parts with scripted boxes, a recording printer, a
// pinned clock (Tuesday, 5 March 2024, 09:05:07 unless a test sets another
// time), and an end of the program and a desktop that only take notes.
struct TestProgram {
    ScriptedDialogs dialogs;
    ScriptedPrintDialogs printDialogs;
    PinnedClock clock;
    int programEnds = 0;
    QList<QUrl> addressesOpened;
    Program program{.dialogs = dialogs,
                    .printDialogs = printDialogs,
                    .clock = clock,
                    .endProgram = [this] { ++programEnds; },
                    .openAddress = [this](const QUrl &address) { addressesOpened << address; },
                    .editorFolder = QString()};
};
