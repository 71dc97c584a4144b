#pragma once

#include <QtPlugin>

#include <functional>
#include <memory>
#include <utility>

class QPagedPaintDevice;
class QWidget;

// One printer of Qt's print support and its dialogs. Qt's print support is
// loaded with the module that holds it, when the program first prints: the
// window starts without it.
class ModulePrinter {
public:
    virtual ~ModulePrinter() = default;

    // The printer to draw on, the same one for the printer's whole life.
    virtual QPagedPaintDevice &device() = 0;

    // The print dialog for a job of `pageCount` pages (a range of them may be
    // chosen when there are several); true when confirmed.
    virtual bool choose(QWidget *parent, int pageCount) = 0;

    // The pages chosen in the last confirmed print dialog, the first and the
    // last counted from 1; 0 and 0 for all of them.
    virtual std::pair<int, int> chosenPages() const = 0;

    // The print preview: `drawPage` draws the page on device(), for the
    // preview and again when the user prints from it.
    virtual void preview(QWidget *parent, const std::function<void()> &drawPage) = 0;
};

// The module's root object: it makes the printers.
class PrinterModule {
public:
    virtual ~PrinterModule() = default;
    virtual std::unique_ptr<ModulePrinter> makePrinter() const = 0;
};

#define TABULO_PRINTER_MODULE_IID "org.example.tabulo.PrinterModule/1"
Q_DECLARE_INTERFACE(PrinterModule, TABULO_PRINTER_MODULE_IID)
