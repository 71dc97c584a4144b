#include "windows/main_window/plan_f.h"

#include "core/print/plan_printout.h"
#include "core/print/print_font.h"
#include "windows/print/print_dialogs.h"
#include "windows/shared/handler_guard.h"
#include "windows/shared/services.h"
#include "windows/timetable/plan_grid.h"

#include <QFrame>
#include <QLabel>

// "Czcionka druku": the grid shows the record afterwards whatever the
// chooser's outcome.
void Tplan_f::onPrintFontClicked()
{
    m_links.choosePrintFont();
    applyPrintFont();
}

// Prints the grid as it stands, saved or not.
void Tplan_f::onPrintClicked()
{
    helpPanel->hide();
    PrintCanvas *printer = m_printDialogs.choosePrinter(this, 1);
    if (!printer)
        return;
    drawPrintout(*printer);
}

// The preview shows the very page the print command prints.
void Tplan_f::showPrintPreview()
{
    m_printDialogs.showPreview(
        this, [this](PrintCanvas &canvas) { runGuarded(m_services.dialogs, this, [&] { drawPrintout(canvas); }); });
}

void Tplan_f::drawPrintout(PrintCanvas &canvas)
{
    printPlan(canvas, m_printFont.forPrinting(), classLabel->text(),
              [this](int column, int row) { return grid->cell(column, row); });
}
