#include "core/print/school_printout.h"

#include "core/print/plan_printout.h"
#include "core/print/print_canvas.h"

bool printSchool(PrintCanvas &canvas, const PrintFontState &font, const QList<SchoolClass> &classes,
                 const PrintProgress &progress)
{
    if (classes.isEmpty())
        return true;
    const int total = int(classes.size());
    int printed = 0;
    bool going = true;
    printJob(canvas, font, [&] {
        while (going && printed < total) {
            if (printed > 0)
                canvas.newPage();
            const TPlanRecord &plan = classes[printed].plan;
            printPlanPage(canvas, font, "Klasa " + classes[printed].name,
                          [&plan](int column, int row) { return plan.cell(column, row); });
            ++printed;
            going = !progress || progress(printed, total);
        }
    });
    return printed == total;
}
