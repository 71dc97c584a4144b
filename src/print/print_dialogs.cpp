/*
 * Shows the print dialogs with Qt: a font chooser run modally, and a printer dialog. The printer
 * and the canvas that draws on it are made on the first choosePrinter call and kept, so later
 * calls reuse the same printer and its settings.
 */
#include "print/print_dialogs.h"

#include "print/font_chooser.h"
#include "print/painter_canvas.h"

#include <QPrintDialog>
#include <QPrinter>

QtPrintDialogs::QtPrintDialogs() = default;
QtPrintDialogs::~QtPrintDialogs() = default;

std::optional<FontChoice> QtPrintDialogs::chooseFont(QWidget *parent, const FontChoice &initial)
{
    FontChooser chooser(initial, parent);
    // Any result other than Accepted, closing the window included, counts as cancel.
    if (chooser.exec() != QDialog::Accepted)
        return std::nullopt;
    return chooser.choice();
}

PrintCanvas *QtPrintDialogs::choosePrinter(QWidget *parent)
{
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_canvas = std::make_unique<PainterCanvas>(*m_printer);
    }
    QPrintDialog dialog(m_printer.get(), parent);
    // The canvas stays owned by this object; a cancelled dialog returns nullptr.
    return dialog.exec() == QDialog::Accepted ? m_canvas.get() : nullptr;
}
