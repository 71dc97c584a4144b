#include "windows/print/print_dialogs.h"

#include "core/print/painter_canvas.h"
#include "windows/print/font_chooser.h"

#include <QPageLayout>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

QtPrintDialogs::QtPrintDialogs() = default;
QtPrintDialogs::~QtPrintDialogs() = default;

std::optional<FontChoice> QtPrintDialogs::chooseFont(QWidget *parent, const FontChoice &initial)
{
    FontChooser chooser(initial, parent);
    if (chooser.exec() != QDialog::Accepted)
        return std::nullopt;
    return chooser.choice();
}

QPrinter &QtPrintDialogs::printer()
{
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_canvas = std::make_unique<PainterCanvas>(*m_printer);
    }
    return *m_printer;
}

PrintCanvas *QtPrintDialogs::choosePrinter(QWidget *parent)
{
    QPrintDialog dialog(&printer(), parent);
    return dialog.exec() == QDialog::Accepted ? m_canvas.get() : nullptr;
}

void QtPrintDialogs::showPreview(QWidget *parent, const std::function<void(PrintCanvas &)> &draw)
{
    // The preview lays its pages out by the printer's orientation after they
    // are drawn, and a printout leaves the printer in portrait: the page
    // keeps landscape while the preview is open, and portrait comes after.
    printer().setPageOrientation(QPageLayout::Landscape);
    m_canvas->holdLandscape(true);
    QPrintPreviewDialog dialog(m_printer.get(), parent);
    // The preview and printing from it both draw on the printer given to
    // the dialog, so the page is the one the print command prints.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, [&](QPrinter *target) {
        Q_ASSERT(target == m_printer.get());
        draw(*m_canvas);
    });
    dialog.exec();
    m_canvas->holdLandscape(false);
    m_canvas->setLandscape(false);
}
