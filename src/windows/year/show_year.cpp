#include "core/school/school_model.h"
#include "core/shared/clock.h"
#include "windows/school/school_commands.h"
#include "windows/shared/services.h"
#include "windows/year/year_window.h"

#include <QWidget>

// The window is made once and shown again, its unsaved edits kept.
void showSchoolYear(const SchoolCommandContext &context)
{
    showCommandWindow<YearWindow>(
        context.window,
        [&] { return new YearWindow(context.services.dialogs, context.school.workingFolder(), &context.window); },
        [&](YearWindow &window) { window.showYear(context.services.clock.now().date()); });
}
