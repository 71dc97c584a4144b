#include "core/school/school_model.h"
#include "windows/school/school_clash_window.h"
#include "windows/school/school_commands.h"
#include "windows/shared/services.h"

#include <QWidget>

// The class on screen counts as the grid holds it, not as saved. The window
// is made once and shown again; its rows open their classes in the window
// the command runs in.
void checkClashes(const SchoolCommandContext &context)
{
    const School school = context.school.read(context.classOnScreen);
    const TeacherTablesRead teachers = context.school.readTeachers(school);
    showCommandWindow<SchoolClashWindow>(
        context.window,
        [&] { return new SchoolClashWindow(context.services.dialogs, context.openClassAt, &context.window); },
        [&](SchoolClashWindow &window) { window.showClashes(school, teachers); });
}
