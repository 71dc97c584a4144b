#include "windows/school/school_commands.h"

#include "windows/print/print_dialogs.h"
#include "core/print/print_font.h"
#include "core/print/school_printout.h"
#include "windows/shared/handler_guard.h"
#include "windows/shared/services.h"
#include "windows/timetable/plan_grid.h"
#include "windows/school/room_clash_window.h"
#include "core/web/school_site.h"

#include <QAction>
#include <QDir>
#include <QProgressDialog>

SchoolCommands::SchoolCommands(QWidget &window, PlanGrid &grid, Services &services, PrintDialogs &printDialogs,
                               PrintFontState &printFont, std::function<SchoolClass()> classOnScreen)
    : QObject(&window)
    , m_window(window)
    , m_grid(grid)
    , m_services(services)
    , m_printDialogs(printDialogs)
    , m_printFont(printFont)
    , m_classOnScreen(std::move(classOnScreen))
{
    auto *separator = new QAction(&grid);
    separator->setSeparator(true);
    auto *check = new QAction("Sprawdź sale we wszystkich klasach...", &grid);
    auto *print = new QAction("Drukuj wszystkie klasy...", &grid);
    auto *publish = new QAction("Zapisz plan szkoły jako strony WWW...", &grid);
    grid.addActions({separator, check, print, publish});
    connectGuarded(check, &QAction::triggered, this, services.dialogs, &SchoolCommands::checkRooms, &window);
    connectGuarded(print, &QAction::triggered, this, services.dialogs, &SchoolCommands::printAll, &window);
    connectGuarded(publish, &QAction::triggered, this, services.dialogs, &SchoolCommands::publishSite, &window);
}

// The class on screen counts as the grid holds it, not as saved.
void SchoolCommands::checkRooms()
{
    School school = readSchool(m_services.workingFolder);
    const SchoolClass onScreen = m_classOnScreen();
    school.classes.removeIf([&](const SchoolClass &other) { return other.name == onScreen.name; });
    m_grid.setRoomBookings(RoomBookings(school.classes));
    school.classes.append(onScreen);
    if (!m_clashWindow)
        m_clashWindow = new RoomClashWindow(&m_window);
    m_clashWindow->showClashes(findClashes(school.classes), school.unreadable);
    m_clashWindow->show();
    m_clashWindow->raise();
}

// One print dialog, then one page per class from its file; files that
// cannot be read are named at the end.
void SchoolCommands::printAll()
{
    PrintCanvas *printer = m_printDialogs.choosePrinter(&m_window);
    if (!printer)
        return;
    const School school = readSchool(m_services.workingFolder);
    CzytajFonty(m_printFont, FontFileName);
    QProgressDialog progress("Drukowanie planów klas...", "Anuluj", 0, school.classes.size(), &m_window);
    progress.setWindowModality(Qt::WindowModal);
    printSchool(*printer, m_printFont, school.classes, [&](int printed, int) {
        progress.setValue(printed);
        return !progress.wasCanceled();
    });
    if (!school.unreadable.isEmpty())
        m_services.dialogs.showInformation(&m_window, "Informacja",
                                           "Nie wydrukowano planów, których nie można odczytać:\n"
                                               + unreadableText(school.unreadable));
}

void SchoolCommands::publishSite()
{
    const QString folder = m_services.dialogs.chooseFolder(&m_window, "Folder stron WWW planu szkoły");
    if (folder.isEmpty())
        return;
    const School school = readSchool(m_services.workingFolder);
    writeSchoolSite(school, folder);
    QString text = "Zapisano strony WWW planu szkoły w folderze " + QDir::toNativeSeparators(folder) + ".";
    if (!school.unreadable.isEmpty())
        text += "\nPominięto plany, których nie można odczytać:\n" + unreadableText(school.unreadable);
    m_services.dialogs.showInformation(&m_window, "Informacja", text);
}
