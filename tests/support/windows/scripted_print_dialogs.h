#pragma once

#include "support/core/recording_canvas.h"
#include "windows/print/print_dialogs.h"

#include <QList>

// The font chooser answers with `fontAnswer` (nothing: cancelled) and
// records the font it was opened with; the print dialog hands out `printer`
// while `printerConfirmed` holds; the preview draws on `preview`.
class ScriptedPrintDialogs : public PrintDialogs {
public:
    std::optional<FontChoice> chooseFont(QWidget *, const FontChoice &initial) override
    {
        fontShown << initial;
        return fontAnswer;
    }
    PrintCanvas *choosePrinter(QWidget *) override
    {
        ++printDialogsShown;
        return printerConfirmed ? &printer : nullptr;
    }
    void showPreview(QWidget *, const std::function<void(PrintCanvas &)> &draw) override { draw(preview); }

    std::optional<FontChoice> fontAnswer;
    QList<FontChoice> fontShown;
    bool printerConfirmed = true;
    int printDialogsShown = 0;
    RecordingCanvas printer;
    RecordingCanvas preview;
};
