#include "core/print/print_font.h"
#include "core/print/school_printout.h"
#include "core/school/school_model.h"
#include "windows/print/print_dialogs.h"
#include "windows/school/school_commands.h"
#include "windows/shared/services.h"
#include "windows/shared/user_dialogs.h"

#include <QProgressDialog>

// One print dialog, then one page per class from its file; files that
// cannot be read are named at the end.
void printAll(const SchoolCommandContext &context)
{
    PrintCanvas *printer = context.printDialogs.choosePrinter(&context.window);
    if (!printer)
        return;
    const School school = context.school.readSaved();
    CzytajFonty(context.printFont, fontFilePath(context.services.workingFolder, FontFileName));
    QProgressDialog progress("Drukowanie planów klas...", "Anuluj", 0, school.classes.size(), &context.window);
    progress.setWindowModality(Qt::WindowModal);
    printSchool(*printer, context.printFont, school.classes, [&](int printed, int) {
        progress.setValue(printed);
        return !progress.wasCanceled();
    });
    if (!school.unreadable.isEmpty())
        context.services.dialogs.showInformation(&context.window, "Informacja",
                                                 "Nie wydrukowano planów, których nie można odczytać:\n"
                                                     + unreadableText(school.unreadable));
}
