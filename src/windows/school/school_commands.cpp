#include "windows/school/school_commands.h"

#include "core/print/print_font.h"
#include "core/print/school_printout.h"
#include "core/school/room_clashes.h"
#include "core/school/school_model.h"
#include "core/web/school_site.h"
#include "windows/print/print_dialogs.h"
#include "windows/school/room_clash_window.h"
#include "windows/shared/handler_guard.h"
#include "windows/shared/services.h"

#include <QAction>
#include <QDir>
#include <QProgressDialog>

namespace {

// The class on screen counts as the grid holds it, not as saved. The window
// is made once and shown again.
void checkRooms(const SchoolCommandContext &context)
{
    const School school = context.school.readWithClassOnScreen();
    auto *clashWindow = context.window.findChild<RoomClashWindow *>();
    if (!clashWindow)
        clashWindow = new RoomClashWindow(&context.window);
    clashWindow->showClashes(findClashes(school.classes), school.unreadable);
    clashWindow->show();
    clashWindow->raise();
}

// One print dialog, then one page per class from its file; files that
// cannot be read are named at the end.
void printAll(const SchoolCommandContext &context)
{
    PrintCanvas *printer = context.printDialogs.choosePrinter(&context.window);
    if (!printer)
        return;
    const School school = context.school.readSaved();
    CzytajFonty(context.printFont, fontFilePath(context.services.workingFolder, FontFileName));
    QProgressDialog progress("Drukowanie planów klas...", "Anuluj", 0, school.classes.size(), &context.window);
    progress.setWindowModality(Qt::WindowModal);
    printSchool(*printer, context.printFont, school.classes, [&](int printed, int) {
        progress.setValue(printed);
        return !progress.wasCanceled();
    });
    if (!school.unreadable.isEmpty())
        context.services.dialogs.showInformation(&context.window, "Informacja",
                                                 "Nie wydrukowano planów, których nie można odczytać:\n"
                                                     + unreadableText(school.unreadable));
}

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

} // namespace

const QList<SchoolCommand> &schoolCommands()
{
    static const QList<SchoolCommand> all = {
        {QStringLiteral("Sprawdź sale we wszystkich klasach..."), checkRooms},
        {QStringLiteral("Drukuj wszystkie klasy..."), printAll},
        {QStringLiteral("Zapisz plan szkoły jako strony WWW..."), publishSite},
    };
    return all;
}

void addSchoolCommands(QWidget &menuOwner, const SchoolCommandContext &context)
{
    auto *separator = new QAction(&menuOwner);
    separator->setSeparator(true);
    menuOwner.addAction(separator);
    for (const SchoolCommand &command : schoolCommands()) {
        auto *action = new QAction(command.menuText, &menuOwner);
        menuOwner.addAction(action);
        QObject::connect(action, &QAction::triggered, &context.window, [context, run = command.run] {
            runGuarded(context.services.dialogs, &context.window, [&] { run(context); });
        });
    }
}
