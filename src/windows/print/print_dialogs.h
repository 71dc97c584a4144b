#pragma once

#include "core/print/font_choice.h"

#include <functional>
#include <memory>
#include <optional>

class PainterCanvas;
class PrintCanvas;
class QPrinter;
class QWidget;

// The font chooser and the print dialog, behind an interface that tests
// replace.
class PrintDialogs {
public:
    virtual ~PrintDialogs() = default;

    // The font chooser, starting from `initial`; nothing when cancelled.
    virtual std::optional<FontChoice> chooseFont(QWidget *parent, const FontChoice &initial) = 0;

    // The print dialog; on confirmation the chosen printer to draw on, which
    // stays the same for the whole run; nothing when cancelled.
    virtual PrintCanvas *choosePrinter(QWidget *parent) = 0;

    // The print preview: `draw` draws the page on the canvas it is given,
    // for the preview and again when the user prints from it.
    virtual void showPreview(QWidget *parent, const std::function<void(PrintCanvas &)> &draw) = 0;
};

// Qt's dialogs. The printer is created when first asked for.
class QtPrintDialogs : public PrintDialogs {
public:
    QtPrintDialogs();
    ~QtPrintDialogs() override;

    std::optional<FontChoice> chooseFont(QWidget *parent, const FontChoice &initial) override;
    PrintCanvas *choosePrinter(QWidget *parent) override;
    void showPreview(QWidget *parent, const std::function<void(PrintCanvas &)> &draw) override;

private:
    QPrinter &printer();

    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<PainterCanvas> m_canvas;
};
