#include "windows/print/font_f.h"

#include "windows/print/print_dialogs.h"
#include "core/print/print_font.h"
#include "core/shared/colour_value.h"

Tfont_f::Tfont_f(PrintDialogs &printDialogs, PrintFontState &printFont, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_printDialogs(printDialogs)
    , m_printFont(printFont)
    , m_dialogFont{QStringLiteral("Tahoma"), 8, 0, colourvalue::WindowText}
{
    // Only the main window's closing ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle("Fonty");
}

void Tfont_f::ZapiszFonty(const QString &name)
{
    if (readFontRecord(m_printFont, name)) {
        const TFontRecord &stored = m_printFont.record;
        m_dialogFont.colour = stored.colour();
        if (!stored.faceName().isEmpty())
            m_dialogFont.face = stored.faceName();
        m_dialogFont.pointSize = stored.size();
        m_dialogFont.style = stored.style();
    }
    const std::optional<FontChoice> choice = m_printDialogs.chooseFont(this, m_dialogFont);
    if (!choice)
        return;
    m_dialogFont = *choice;
    storeChoice(m_printFont, *choice, fontFilePath(name));
}
