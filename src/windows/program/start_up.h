#pragma once

class SchoolModel;
class Tplan_f;
class PrintFont;
struct RunHistory;
struct Services;

// The start-up sequence, once the main window is made and before the history
// window is: the window's own steps and the program's file work, in their
// fixed order. A failing step abandons the rest; the error is shown once,
// and the program runs on with what was done.
void runStartUp(Tplan_f &window, Services &services, RunHistory &history, PrintFont &printFont, SchoolModel &school);
