#include "windows/print/print_dialogs.h"

#include "core/print/painter_canvas.h"
#include "core/shared/program_module.h"
#include "windows/print/font_chooser.h"
#include "windows/print/printer_module.h"

#include <QPageLayout>
#include <QPagedPaintDevice>

QtPrintDialogs::QtPrintDialogs(const QString &moduleFolder)
    : m_moduleFolder(moduleFolder)
{
}

QtPrintDialogs::~QtPrintDialogs() = default;

std::optional<FontChoice> QtPrintDialogs::chooseFont(QWidget *parent, const FontChoice &initial)
{
    FontChooser chooser(initial, parent);
    if (chooser.exec() != QDialog::Accepted)
        return std::nullopt;
    return chooser.choice();
}

ModulePrinter &QtPrintDialogs::printer()
{
    if (!m_printer) {
        m_printer = loadModule<PrinterModule>(m_moduleFolder, QStringLiteral("tabulo_print")).makePrinter();
        m_canvas = std::make_unique<PainterCanvas>(m_printer->device());
    }
    return *m_printer;
}

PrintCanvas *QtPrintDialogs::choosePrinter(QWidget *parent, int pageCount)
{
    return printer().choose(parent, pageCount) ? m_canvas.get() : nullptr;
}

std::pair<int, int> QtPrintDialogs::chosenPages() const
{
    return m_printer ? m_printer->chosenPages() : std::pair{0, 0};
}

void QtPrintDialogs::showPreview(QWidget *parent, const std::function<void(PrintCanvas &)> &draw)
{
    // The preview lays its pages out by the printer's orientation after they
    // are drawn, and a printout leaves the printer in portrait: the page
    // keeps landscape while the preview is open, and portrait comes after.
    printer().device().setPageOrientation(QPageLayout::Landscape);
    m_canvas->holdLandscape(true);
    m_printer->preview(parent, [&] { draw(*m_canvas); });
    m_canvas->holdLandscape(false);
    m_canvas->setLandscape(false);
}
