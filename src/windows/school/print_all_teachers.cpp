#include "core/print/school_printout.h"
#include "core/school/room_weeks.h"
#include "windows/school/chosen_pages.h"
#include "windows/school/school_commands.h"
#include "windows/school/school_with_teachers.h"
#include "windows/shared/services.h"
#include "windows/shared/user_dialogs.h"

namespace {

// Asks whether to print although the teachers' files have problems, naming
// them; "Nie" is the default. True at once when there are none.
bool printDespite(const SchoolCommandContext &context, const QStringList &problems)
{
    if (problems.isEmpty())
        return true;
    return context.services.dialogs.askYesNo(
        &context.window, "Pytanie", "Błędy w plikach nauczycieli:\n" + problems.join(u'\n') + "\n\nDrukować mimo to?",
        false);
}

} // namespace

// One page per teacher in the teachers' table's order, from the classes as
// printAll takes them.
void printAllTeachers(const SchoolCommandContext &context)
{
    const SchoolWithTeachers read = readSchoolWithTeachers(context);
    if (!leaveOutUnreadable(context, read.school.unreadable) || !printDespite(context, read.problems))
        return;
    const QList<TeacherWeek> weeks = read.weeks();
    if (weeks.isEmpty()) {
        context.services.dialogs.showInformation(&context.window, "Informacja", "Brak nauczycieli do wydrukowania.");
        return;
    }
    const QStringList hours = schoolHours(read.school.classes);
    printChosenPages<TeacherWeek>(
        context, weeks, "Drukowanie planów nauczycieli...",
        [&](PrintCanvas &printer, const PrintFontState &font, const QList<TeacherWeek> &chosen,
            const PrintProgress &progress) { printTeachers(printer, font, chosen, hours, progress); });
}
