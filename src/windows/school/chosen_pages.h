#pragma once

#include "core/print/print_font.h"
#include "core/print/school_printout.h"
#include "windows/print/print_dialogs.h"
#include "windows/school/school_commands.h"
#include "windows/shared/services.h"

#include <QProgressDialog>

#include <functional>

// Asks for a printer for one page per item and prints the items of the pages
// chosen (all when none are), in the print font as stored now, behind a progress
// box whose "Anuluj" ends the job after the page being printed.
template<typename Item>
void printChosenPages(
    const SchoolCommandContext &context, const QList<Item> &items, const QString &progressText,
    const std::function<void(PrintCanvas &, const PrintFontState &, const QList<Item> &, const PrintProgress &)> &print)
{
    PrintCanvas *printer = context.printDialogs.choosePrinter(&context.window, int(items.size()));
    if (!printer)
        return;
    const auto [first, last] = context.printDialogs.chosenPages();
    const QList<Item> chosen = first < 1 ? items
                                         : items.mid(first - 1, std::min<qsizetype>(last, items.size()) - (first - 1));
    const PrintFontState &font = context.printFont.forPrinting();
    QProgressDialog progress(progressText, "Anuluj", 0, int(chosen.size()), &context.window);
    progress.setWindowModality(Qt::WindowModal);
    print(*printer, font, chosen, [&](int printed, int) {
        progress.setValue(printed);
        return !progress.wasCanceled();
    });
}

// What prints one week on a page of its own: asks for a printer for one
// page and prints the week there with `print` in the print font as stored
// now.
template<typename Week>
std::function<void(const Week &, const QStringList &)>
weekPrinter(const SchoolCommandContext &context,
            bool (*print)(PrintCanvas &, const PrintFontState &, const QList<Week> &, const QStringList &hours,
                          const PrintProgress &))
{
    return [context, print](const Week &week, const QStringList &hours) {
        if (PrintCanvas *printer = context.printDialogs.choosePrinter(&context.window, 1))
            print(*printer, context.printFont.forPrinting(), {week}, hours, {});
    };
}
