#pragma once

#include "core/print/font_choice.h"

#include <QString>

class PrintDialogs;
class QWidget;
class PrintFont;

// The print-font holder. It owns the font chooser's font for the whole run:
// Tahoma 8 points in the window-text colour at first, then the last preset
// or confirmed choice.
class Tfont_f {
public:
    // The chooser opens over `dialogParent`.
    Tfont_f(PrintDialogs &printDialogs, PrintFont &printFont, QWidget *dialogParent = nullptr);

    // Lets the user choose the print font, starting from the stored one, and
    // stores a confirmed choice in the print font's file. A failing read
    // shows no chooser; a failing write keeps the previous file and the
    // print font.
    void ZapiszFonty();

    const FontChoice &dialogFont() const { return m_dialogFont; }

private:
    PrintDialogs &m_printDialogs;
    PrintFont &m_printFont;
    QWidget *m_dialogParent;
    FontChoice m_dialogFont;
};
