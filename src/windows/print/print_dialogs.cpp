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
        // A PDF printed from here is titled as tabulo-plan titles its own.
        m_printer->setDocName(QStringLiteral("Plan lekcji"));
        m_printer->setCreator(QStringLiteral("Tabulo"));
        m_canvas = std::make_unique<PainterCanvas>(*m_printer);
    }
    return *m_printer;
}

PrintCanvas *QtPrintDialogs::choosePrinter(QWidget *parent, int pageCount)
{
    QPrintDialog dialog(&printer(), parent);
    dialog.setMinMax(1, pageCount);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, pageCount > 1);
    // A range chosen for an earlier job means nothing for this one.
    m_printer->setPrintRange(QPrinter::AllPages);
    m_printer->setFromTo(0, 0);
    return dialog.exec() == QDialog::Accepted ? m_canvas.get() : nullptr;
}

std::pair<int, int> QtPrintDialogs::chosenPages() const
{
    if (!m_printer || m_printer->printRange() != QPrinter::PageRange)
        return {0, 0};
    return {m_printer->fromPage(), m_printer->toPage()};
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
