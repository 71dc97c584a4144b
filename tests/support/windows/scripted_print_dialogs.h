#pragma once

#include "support/core/recording_canvas.h"
#include "windows/print/print_dialogs.h"

#include <QList>

// The font chooser answers with `fontAnswer` (nothing: cancelled) and
// records the font it was opened with; the print dialog hands out `printer`
// while `printerConfirmed` holds, for the pages in `pagesChosen`; the preview draws on `preview`.
class ScriptedPrintDialogs : public PrintDialogs {
public:
    std::optional<FontChoice> chooseFont(QWidget *, const FontChoice &initial) override
    {
        fontShown << initial;
        return fontAnswer;
    }
    PrintCanvas *choosePrinter(QWidget *, int pageCount) override
    {
        ++printDialogsShown;
        pagesOffered = pageCount;
        return printerConfirmed ? &printer : nullptr;
    }
    std::pair<int, int> chosenPages() const override { return pagesChosen; }
    void showPreview(QWidget *, const std::function<void(PrintCanvas &)> &draw) override { draw(preview); }

    std::optional<FontChoice> fontAnswer;
    QList<FontChoice> fontShown;
    bool printerConfirmed = true;
    int printDialogsShown = 0;
    int pagesOffered = 0;
    std::pair<int, int> pagesChosen{0, 0}; // all
    RecordingCanvas printer;
    RecordingCanvas preview;
};
