#include "core/school/school_model.h"
#include "windows/school/school_commands.h"
#include "windows/shared/services.h"
#include "windows/teachers/teachers_window.h"

#include <QWidget>

// The class on screen counts as the grid holds it, for its subjects. The
// window is made once and shown again, its unsaved edits kept.
void showTeachers(const SchoolCommandContext &context)
{
    const School school = context.school.read(context.classOnScreen);
    showCommandWindow<TeachersWindow>(
        context.window,
        [&] { return new TeachersWindow(context.services.dialogs, context.school.workingFolder(), &context.window); },
        [&](TeachersWindow &window) { window.showTables(school); });
}
