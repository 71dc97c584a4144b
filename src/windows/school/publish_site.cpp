#include "core/school/school_model.h"
#include "core/shared/clock.h"
#include "core/shared/folder_paths.h"
#include "core/teachers/teacher_tables_document.h"
#include "core/web/school_site.h"
#include "core/year/year_file.h"
#include "windows/school/school_commands.h"
#include "windows/school/site_publishing.h"
#include "windows/shared/services.h"
#include "windows/shared/user_dialogs.h"

#include <QDir>
#include <QStandardPaths>

namespace {

// The user's documents, never the working folder: a site must not mix with
// the program's own files.
QString startFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::HomeLocation) : documents;
}

QString shown(const QString &folder)
{
    return QDir::toNativeSeparators(folder);
}

// The first names one a line, and how many more.
QString someNames(const QStringList &names)
{
    const qsizetype shownNames = 10;
    QString text = names.first(std::min(names.size(), shownNames)).join(u'\n');
    if (names.size() > shownNames)
        text += QStringLiteral("\ni %1 innych").arg(names.size() - shownNames);
    return text;
}

QString foreignFilesQuestion(const QString &folder, const SiteFolderCheck &check)
{
    QString text = "W folderze " + shown(folder) + " są pliki, których nie zapisał Tabulo:\n"
                   + someNames(check.foreign);
    if (!check.replaced.isEmpty())
        text += "\n\nStrony zastąpią pliki: " + check.replaced.join(QStringLiteral(", ")) + ".";
    return text + "\nInne pliki pozostaną bez zmian.\n\nZapisać w nim strony WWW planu szkoły?";
}

struct SiteFolder {
    QString folder;
    SiteFolderCheck check;
};

// A folder the user chooses that is no working folder nor refused for
// another reason: each refusal is said and the dialog opens again, on the
// refused folder's parent, until the user picks one or cancels. A folder
// typed that is not there yet is the writer's to make.
std::optional<SiteFolder> chooseSiteFolder(UserDialogs &dialogs, QWidget *window, const School &school,
                                           const std::optional<CalendarTerm> &calendars,
                                           const std::optional<TeacherTables> &teachers,
                                           const SiteSubstitutions &substitutions)
{
    QString start = startFolder();
    for (;;) {
        const QString folder = dialogs.chooseFolder(window, "Folder stron WWW planu szkoły", start);
        if (folder.isEmpty())
            return std::nullopt;
        const SiteFolderCheck check = checkSiteFolder(school, folder, calendars, teachers, substitutions);
        if (check.refusal.isEmpty())
            return SiteFolder{folder, check};
        dialogs.showError(window, "Nie można zapisać stron WWW w folderze " + shown(folder) + ": " + check.refusal
                                      + ".\nWybierz inny folder.");
        start = parentFolder(folder);
    }
}

} // namespace

// Into a folder the user chooses (chooseSiteFolder), and beside files the
// program did not write only when the user says so.
void publishSchoolSite(UserDialogs &dialogs, QWidget *window, const School &school, QDate today,
                       const std::function<TeacherTablesRead()> &readTeachers, const SiteSubstitutions &substitutions)
{
    if (!leaveOutUnreadable(dialogs, window, school.unreadable))
        return;
    if (school.classes.isEmpty()) {
        dialogs.showInformation(window, "Informacja", "Brak planów klas do zapisania jako strony WWW.");
        return;
    }
    // The school's year proposed when it is set; the calendars leave out its
    // days off (its window names what its file lacks) and the statutory ones.
    QStringList yearProblems;
    const SchoolYear kept = YearDocument(substitutions.workingFolder).read(yearProblems);
    SiteChoice choice = dialogs.askSiteChoice(window, kept.isSet() ? kept : proposedSchoolYear(today));
    if (choice.calendars)
        choice.calendars = withStatutoryDaysOff({choice.calendars->first, choice.calendars->last, kept.daysOff});
    std::optional<TeacherTables> teachers;
    QStringList tableProblems;
    if (choice.teachers) {
        TeacherTablesRead read = readTeachers();
        teachers = std::move(read.tables);
        tableProblems = std::move(read.problems);
    }
    const std::optional<SiteFolder> site = chooseSiteFolder(dialogs, window, school, choice.calendars, teachers,
                                                            substitutions);
    if (!site)
        return;
    const QString &folder = site->folder;
    const SiteFolderCheck &check = site->check;
    if (!check.foreign.isEmpty() && !dialogs.askYesNo(window, "Pytanie", foreignFilesQuestion(folder, check), false))
        return;
    try {
        writeSchoolSite(school, folder, today, choice.calendars, teachers, substitutions);
    } catch (const SiteFilesNotWritten &failure) {
        dialogs.showError(window, "Zapisano strony WWW planu szkoły w folderze " + shown(folder)
                                      + " bez plików, których nie można zapisać lub usunąć:\n" + failure.message()
                                      + ".");
        return;
    }
    QString text = "Zapisano strony WWW planu szkoły w folderze " + shown(folder) + ".";
    if (!school.unreadable.isEmpty())
        text += "\nPominięto plany, których nie można odczytać:\n" + unreadableText(school.unreadable);
    if (!tableProblems.isEmpty())
        text += "\nBłędy w tabelach nauczycieli (strony nauczycieli mogą być niepełne):\n" + tableProblems.join(u'\n');
    dialogs.showInformation(window, "Informacja", text);
}

// Every class, the class on screen as the grid holds it; the substitution
// days already published stay.
void publishSite(const SchoolCommandContext &context)
{
    const QString workingFolder = context.school.workingFolder();
    const School school = context.school.read(context.classOnScreen);
    publishSchoolSite(context.services.dialogs, &context.window, school, context.services.clock.now().date(),
                      [&] { return TeacherTablesDocument(workingFolder).read(school); }, {workingFolder, std::nullopt});
}
