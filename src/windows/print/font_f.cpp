/*
 * Keeps the print-font chooser's starting font between calls: each ZapiszFonty call refreshes it
 * from the stored record, opens the chooser, and keeps and stores a confirmed choice.
 */
#include "windows/print/font_f.h"

#include "core/print/print_font.h"
#include "core/shared/colour_value.h"
#include "windows/print/print_dialogs.h"

Tfont_f::Tfont_f(PrintDialogs &printDialogs, PrintFont &printFont, QWidget *dialogParent)
    : m_printDialogs(printDialogs)
    , m_printFont(printFont)
    , m_dialogParent(dialogParent)
    , m_dialogFont{QStringLiteral("Tahoma"), 8, 0, colourvalue::WindowText}
{
}

void Tfont_f::ZapiszFonty()
{
    if (const std::optional<TFontRecord> stored = m_printFont.readRecord()) {
        m_dialogFont.colour = stored->colour();
        // An empty stored face keeps the face from before rather than blanking it.
        if (!stored->faceName().isEmpty())
            m_dialogFont.face = stored->faceName();
        m_dialogFont.pointSize = stored->pointSize();
        m_dialogFont.style = stored->style();
    }
    const std::optional<FontChoice> choice = m_printDialogs.chooseFont(m_dialogParent, m_dialogFont);
    // Cancelling leaves both the starting font and the stored record as they were.
    if (!choice)
        return;
    m_dialogFont = *choice;
    m_printFont.store(*choice);
}
