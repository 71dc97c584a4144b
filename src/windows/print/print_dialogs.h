#pragma once

#include "core/print/font_choice.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class ModulePrinter;
class PainterCanvas;
class PrintCanvas;
class QWidget;

// The font chooser and the print dialog, behind an interface that tests
// replace.
class PrintDialogs {
public:
    virtual ~PrintDialogs() = default;

    // The font chooser, starting from `initial`; nothing when cancelled.
    virtual std::optional<FontChoice> chooseFont(QWidget *parent, const FontChoice &initial) = 0;

    // The print dialog for a job of `pageCount` pages (a range of them may be
    // chosen when there are several); on confirmation the chosen printer to
    // draw on, which stays the same for the whole run; nothing when
    // cancelled.
    virtual PrintCanvas *choosePrinter(QWidget *parent, int pageCount) = 0;

    // The pages chosen in the last confirmed print dialog, the first and the
    // last counted from 1; 0 and 0 for all of them.
    virtual std::pair<int, int> chosenPages() const = 0;

    // The print preview: `draw` draws the page on the canvas it is given,
    // for the preview and again when the user prints from it.
    virtual void showPreview(QWidget *parent, const std::function<void(PrintCanvas &)> &draw) = 0;
};

// Qt's dialogs. The printer is created when first asked for, from the
// printer module (see printer_module.h) in `moduleFolder`; a module that
// cannot be loaded fails the print command with an input/output error.
class QtPrintDialogs : public PrintDialogs {
public:
    explicit QtPrintDialogs(const QString &moduleFolder);
    ~QtPrintDialogs() override;

    std::optional<FontChoice> chooseFont(QWidget *parent, const FontChoice &initial) override;
    PrintCanvas *choosePrinter(QWidget *parent, int pageCount) override;
    std::pair<int, int> chosenPages() const override;
    void showPreview(QWidget *parent, const std::function<void(PrintCanvas &)> &draw) override;

private:
    ModulePrinter &printer();

    QString m_moduleFolder;
    std::unique_ptr<ModulePrinter> m_printer;
    std::unique_ptr<PainterCanvas> m_canvas;
};
