#include "core/school/school_model.h"
#include "core/shared/clock.h"
#include "core/teachers/teacher_tables_document.h"
#include "windows/school/school_commands.h"
#include "windows/shared/services.h"
#include "windows/substitutions/substitution_month_window.h"
#include "windows/substitutions/substitutions_window.h"

#include <QWidget>

// The class on screen counts as the grid holds it, for the lessons. The
// window is made once and shown again, a day's unsaved edits kept; else it
// opens at today.
void showSubstitutions(const SchoolCommandContext &context)
{
    const School school = context.school.read(context.classOnScreen);
    const TeacherTablesRead teachers = TeacherTablesDocument(context.school.workingFolder()).read(school);
    showCommandWindow<SubstitutionsWindow>(
        context.window,
        [&] {
            return new SubstitutionsWindow(context.services.dialogs, context.printDialogs, context.printFont,
                                           context.school.workingFolder(), &context.window);
        },
        [&](SubstitutionsWindow &window) { window.showSchool(school, teachers, context.services.clock.now().date()); });
}

// Opens at this month, the stored days read anew.
void showSubstitutionMonth(const SchoolCommandContext &context)
{
    const TeacherTablesRead teachers =
        TeacherTablesDocument(context.school.workingFolder()).read(context.school.read(context.classOnScreen));
    showCommandWindow<SubstitutionMonthWindow>(
        context.window, [&] { return new SubstitutionMonthWindow(context.school.workingFolder(), &context.window); },
        [&](SubstitutionMonthWindow &window) { window.showMonth(teachers, context.services.clock.now().date()); });
}
