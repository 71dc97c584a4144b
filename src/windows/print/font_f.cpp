#include "windows/print/font_f.h"

#include "core/print/print_font.h"
#include "core/shared/colour_value.h"
#include "windows/print/print_dialogs.h"

Tfont_f::Tfont_f(PrintDialogs &printDialogs, PrintFontState &printFont, QString workingFolder, QWidget *dialogParent)
    : m_printDialogs(printDialogs)
    , m_printFont(printFont)
    , m_workingFolder(std::move(workingFolder))
    , m_dialogParent(dialogParent)
    , m_dialogFont{QStringLiteral("Tahoma"), 8, 0, colourvalue::WindowText}
{
}

void Tfont_f::ZapiszFonty(const QString &name)
{
    const QString path = fontFilePath(m_workingFolder, name);
    if (readFontRecord(m_printFont, path)) {
        const TFontRecord &stored = m_printFont.record;
        m_dialogFont.colour = stored.colour();
        if (!stored.faceName().isEmpty())
            m_dialogFont.face = stored.faceName();
        m_dialogFont.pointSize = stored.pointSize();
        m_dialogFont.style = stored.style();
    }
    const std::optional<FontChoice> choice = m_printDialogs.chooseFont(m_dialogParent, m_dialogFont);
    if (!choice)
        return;
    m_dialogFont = *choice;
    storeChoice(m_printFont, *choice, path);
}
