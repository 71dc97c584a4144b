/*
 * Keeps the font the print-font dialog starts from and saves the user's choice of print font.
 * ZapiszFonty reads the named font file into the program's shared PrintFont state and seeds the
 * dialog from it. It then runs the chooser and, on acceptance, writes the choice into the font
 * file and back into that shared state. A cancelled dialog changes neither the file nor the state.
 */
#include "print/font_f.h"

#include "app/program.h"
#include "print/print_dialogs.h"
#include "print/print_font.h"
#include "shared/colour_value.h"
#include "shared/record_file.h"

Tfont_f::Tfont_f(Program &program, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_program(program)
    , m_dialogFont{QStringLiteral("Tahoma"), 8, 0, colourvalue::WindowText}
{
    // Only the main window's closing ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle("Fonty");
}

void Tfont_f::ZapiszFonty(const QString &name)
{
    PrintFontState &font = m_program.PrintFont;
    if (readFontRecord(font, name)) {
        const TFontRecord &stored = font.record;
        m_dialogFont.colour = stored.colour();
        // An empty stored face keeps the previous face rather than offering the dialog a blank
        // name.
        if (!stored.faceName().isEmpty())
            m_dialogFont.face = stored.faceName();
        m_dialogFont.pointSize = stored.size();
        m_dialogFont.style = stored.style();
    }
    const std::optional<FontChoice> choice = m_program.printDialogs.chooseFont(this, m_dialogFont);
    if (!choice)
        return;
    m_dialogFont = *choice;

    // Starting from the held record keeps the bytes no setter touches as they were; when the file
    // was missing, this is whatever record the state already held.
    TFontRecord record = font.record;
    record.setColour(choice->colour);
    record.setFaceName(choice->face);
    record.setSize(choice->pointSize);
    record.setStyle(choice->style);
    // The file is written before the state changes, so an IoError thrown here leaves PrintFont on
    // its old record while m_dialogFont already holds the new choice.
    recordfile::write(fontFilePath(name), record.bytes());
    font.record = record;
    font.printFaceName = record.faceName();
    font.printSize = record.size();
}
