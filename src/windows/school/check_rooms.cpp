#include "core/school/room_clashes.h"
#include "core/school/school_model.h"
#include "windows/school/room_clash_window.h"
#include "windows/school/school_commands.h"
#include "windows/shared/services.h"

#include <QWidget>

// The class on screen counts as the grid holds it, not as saved. The window
// is made once and shown again; its rows open their classes in the window
// the command runs in.
void checkRooms(const SchoolCommandContext &context)
{
    const School school = context.school.read(context.classOnScreen);
    showCommandWindow<RoomClashWindow>(
        context.window,
        [&] { return new RoomClashWindow(context.services.dialogs, context.openClassAt, &context.window); },
        [&](RoomClashWindow &window) { window.showClashes(school); });
}
