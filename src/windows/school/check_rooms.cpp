#include "core/school/room_clashes.h"
#include "core/school/school_model.h"
#include "windows/school/room_clash_window.h"
#include "windows/school/school_commands.h"

#include <QWidget>

// The class on screen counts as the grid holds it, not as saved. The window
// is made once and shown again.
void checkRooms(const SchoolCommandContext &context)
{
    const School school = context.school.read(context.classOnScreen);
    showCommandWindow<RoomClashWindow>(
        context.window, [&] { return new RoomClashWindow(&context.window); },
        [&](RoomClashWindow &window) { window.showClashes(findClashes(school.classes), school.unreadable); });
}
