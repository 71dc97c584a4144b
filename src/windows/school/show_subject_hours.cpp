#include "core/school/school_model.h"
#include "core/school/subject_hours.h"
#include "windows/school/school_commands.h"
#include "windows/school/subject_hours_window.h"

#include <QWidget>

// The class on screen counts as the grid holds it. The window is made once
// and shown again.
void showSubjectHours(const SchoolCommandContext &context)
{
    const School school = context.school.read(context.classOnScreen);
    showCommandWindow<SubjectHoursWindow>(
        context.window, [&] { return new SubjectHoursWindow(&context.window); },
        [&](SubjectHoursWindow &window) { window.showHours(countSubjectHours(school.classes), school.unreadable); });
}
