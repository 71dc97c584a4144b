#include "windows/shared/controls.h"

#include <QIcon>
#include <QPixmap>

#include <cstring>

// The pictures are compiled in as the XPM arrays they are written as, and
// made from those arrays directly: no image reader is asked which format a
// file holds, and no image plugin is loaded for them.
// clang-format off
#include "windows/shared/pictures/app_icon.xpm"
#include "windows/shared/pictures/back.xpm"
#include "windows/shared/pictures/backup.xpm"
#include "windows/shared/pictures/calendar.xpm"
#include "windows/shared/pictures/changes_32.xpm"
#include "windows/shared/pictures/close_calendar.xpm"
#include "windows/shared/pictures/close_help.xpm"
#include "windows/shared/pictures/exit.xpm"
#include "windows/shared/pictures/font.xpm"
#include "windows/shared/pictures/help.xpm"
#include "windows/shared/pictures/history.xpm"
#include "windows/shared/pictures/mail.xpm"
#include "windows/shared/pictures/print.xpm"
#include "windows/shared/pictures/read.xpm"
#include "windows/shared/pictures/save.xpm"
#include "windows/shared/pictures/tasks.xpm"
#include "windows/shared/pictures/web.xpm"
// clang-format on

namespace controls {
namespace {

struct NamedPicture {
    const char *name;
    const char *const *xpm;
};

const NamedPicture Pictures[] = {
    {"app_icon", app_icon_xpm},
    {"back", back_xpm},
    {"backup", backup_xpm},
    {"calendar", calendar_xpm},
    {"changes_32", changes_32_xpm},
    {"close_calendar", close_calendar_xpm},
    {"close_help", close_help_xpm},
    {"exit", exit_xpm},
    {"font", font_xpm},
    {"help", help_xpm},
    {"history", history_xpm},
    {"mail", mail_xpm},
    {"print", print_xpm},
    {"read", read_xpm},
    {"save", save_xpm},
    {"tasks", tasks_xpm},
    {"web", web_xpm},
};

} // namespace

QIcon picture(const char *name)
{
    for (const NamedPicture &each : Pictures) {
        if (std::strcmp(each.name, name) == 0)
            return QIcon(QPixmap(each.xpm));
    }
    Q_ASSERT_X(false, "controls::picture", name);
    return QIcon();
}

} // namespace controls
