#include "core/print/school_printout.h"
#include "core/school/school_model.h"
#include "windows/school/chosen_pages.h"
#include "windows/school/school_commands.h"
#include "windows/shared/services.h"
#include "windows/shared/user_dialogs.h"

// One page per class in class order, the class on screen as the grid holds
// it; nothing is printed without a class, and the plans that cannot be read
// are left out only when the user says so.
void printAll(const SchoolCommandContext &context)
{
    const School school = context.school.read(context.classOnScreen);
    if (!leaveOutUnreadable(context, school.unreadable))
        return;
    if (school.classes.isEmpty()) {
        context.services.dialogs.showInformation(&context.window, "Informacja", "Brak planów klas do wydrukowania.");
        return;
    }
    printChosenPages<SchoolClass>(context, school.classes, "Drukowanie planów klas...",
                                  [](PrintCanvas &printer, const PrintFontState &font,
                                     const QList<SchoolClass> &classes,
                                     const PrintProgress &progress) { printSchool(printer, font, classes, progress); });
}
