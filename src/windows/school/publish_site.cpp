#include "core/school/school_model.h"
#include "core/web/school_site.h"
#include "windows/school/school_commands.h"
#include "windows/shared/services.h"
#include "windows/shared/user_dialogs.h"

#include <QDir>

void publishSite(const SchoolCommandContext &context)
{
    const QString folder = context.services.dialogs.chooseFolder(&context.window, "Folder stron WWW planu szkoły");
    if (folder.isEmpty())
        return;
    const School school = context.school.readSaved();
    writeSchoolSite(school, folder);
    QString text = "Zapisano strony WWW planu szkoły w folderze " + QDir::toNativeSeparators(folder) + ".";
    if (!school.unreadable.isEmpty())
        text += "\nPominięto plany, których nie można odczytać:\n" + unreadableText(school.unreadable);
    context.services.dialogs.showInformation(&context.window, "Informacja", text);
}
