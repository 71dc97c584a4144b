#include "core/school/school_model.h"
#include "core/shared/clock.h"
#include "windows/school/free_rooms_window.h"
#include "windows/school/school_commands.h"
#include "windows/shared/services.h"

#include <QDateTime>
#include <QWidget>

// Today and the lesson under way first; the class on screen counts as the
// grid holds it. The window is made once and shown again.
void showFreeRooms(const SchoolCommandContext &context)
{
    const School school = context.school.read(context.classOnScreen);
    const QDateTime now = context.services.clock.now();
    showCommandWindow<FreeRoomsWindow>(
        context.window, [&] { return new FreeRoomsWindow(&context.window); },
        [&](FreeRoomsWindow &window) { window.showSchool(school, now.date().dayOfWeek() - 1, now.time()); });
}
