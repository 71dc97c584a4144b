#include "core/print/print_font.h"
#include "core/print/school_printout.h"
#include "core/school/school_model.h"
#include "windows/print/print_dialogs.h"
#include "windows/school/school_commands.h"
#include "windows/shared/services.h"
#include "windows/shared/user_dialogs.h"

#include <QProgressDialog>

namespace {

// The classes on the pages the print dialog chose, all when it chose none.
QList<SchoolClass> chosenPages(const QList<SchoolClass> &classes, std::pair<int, int> pages)
{
    if (pages.first < 1)
        return classes;
    const qsizetype first = pages.first - 1;
    return classes.mid(first, std::min<qsizetype>(pages.second, classes.size()) - first);
}

} // namespace

// One page per class in class order, the class on screen as the grid holds
// it; nothing is printed without a class, and the plans that cannot be read
// are left out only when the user says so.
void printAll(const SchoolCommandContext &context)
{
    const School school = context.school.readWithClassOnScreen();
    if (!leaveOutUnreadable(context, school.unreadable))
        return;
    if (school.classes.isEmpty()) {
        context.services.dialogs.showInformation(&context.window, "Informacja", "Brak planów klas do wydrukowania.");
        return;
    }
    PrintCanvas *printer = context.printDialogs.choosePrinter(&context.window, int(school.classes.size()));
    if (!printer)
        return;
    const QList<SchoolClass> classes = chosenPages(school.classes, context.printDialogs.chosenPages());
    CzytajFonty(context.printFont, fontFilePath(context.services.workingFolder, FontFileName));
    QProgressDialog progress("Drukowanie planów klas...", "Anuluj", 0, int(classes.size()), &context.window);
    progress.setWindowModality(Qt::WindowModal);
    printSchool(*printer, context.printFont, classes, [&](int printed, int) {
        progress.setValue(printed);
        return !progress.wasCanceled();
    });
}
