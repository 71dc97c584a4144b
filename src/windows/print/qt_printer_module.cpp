// The module with Qt's print support: its printer, print dialog and preview.
#include "windows/print/printer_module.h"

#include <QObject>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

class QtModulePrinter : public ModulePrinter {
public:
    QtModulePrinter()
        : m_printer(QPrinter::HighResolution)
    {
        // A PDF printed from here is titled as tabulo-plan titles its own.
        m_printer.setDocName(QStringLiteral("Plan lekcji"));
        m_printer.setCreator(QStringLiteral("Tabulo"));
    }

    QPagedPaintDevice &device() override { return m_printer; }

    bool choose(QWidget *parent, int pageCount) override
    {
        QPrintDialog dialog(&m_printer, parent);
        dialog.setMinMax(1, pageCount);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, pageCount > 1);
        // A range chosen for an earlier job means nothing for this one.
        m_printer.setPrintRange(QPrinter::AllPages);
        m_printer.setFromTo(0, 0);
        return dialog.exec() == QDialog::Accepted;
    }

    std::pair<int, int> chosenPages() const override
    {
        if (m_printer.printRange() != QPrinter::PageRange)
            return {0, 0};
        return {m_printer.fromPage(), m_printer.toPage()};
    }

    void preview(QWidget *parent, const std::function<void()> &drawPage) override
    {
        QPrintPreviewDialog dialog(&m_printer, parent);
        // The preview and printing from it both draw on the printer given to
        // the dialog, so the page is the one the print command prints.
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, [&](QPrinter *target) {
            Q_ASSERT(target == &m_printer);
            drawPage();
        });
        dialog.exec();
    }

private:
    QPrinter m_printer;
};

} // namespace

class QtPrinterModule : public QObject, public PrinterModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TABULO_PRINTER_MODULE_IID)
    Q_INTERFACES(PrinterModule)

public:
    std::unique_ptr<ModulePrinter> makePrinter() const override { return std::make_unique<QtModulePrinter>(); }
};

#include "qt_printer_module.moc"
