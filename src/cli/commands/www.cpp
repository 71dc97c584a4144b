// www: the school's web pages in a folder of their own.
#include "cli/calendar_days.h"
#include "cli/command.h"
#include "cli/failure.h"
#include "cli/plan_commands.h"
#include "cli/school_teachers.h"
#include "cli/working_folder.h"
#include "core/web/school_site.h"

#include <QTextStream>

namespace {

// The first names and how many more, for one line.
QString someNames(const QStringList &names)
{
    // At most five names are shown. With seven names, the text is the first five joined by commas,
    // followed by " i 2 innych".
    const qsizetype shown = 5;
    // The min keeps the slice in range when there are fewer than five names.
    QString text = names.first(std::min(names.size(), shown)).join(QStringLiteral(", "));
    if (names.size() > shown)
        text += QStringLiteral(" i %1 innych").arg(names.size() - shown);
    return text;
}

} // namespace

// Checks the date options, reads the kept year and the plans (with teacher tables when asked),
// checks the site folder, and only then writes the site. Nothing is written when the check refuses
// or when it finds foreign files and --do-niepustego was not given.
int writeSchoolPages(const QString &siteFolder, const QString &folder, QTextStream &err, const PlanOptions &options)
{
    // --od and --do must be given together. When neither is given, both dates are invalid and this
    // check passes.
    if (options.firstDay.isValid() != options.lastDay.isValid())
        return usageError(err, QStringLiteral("kalendarze potrzebują dat --od RRRR-MM-DD i --do RRRR-MM-DD"));
    // When neither date is set, both are invalid and compare equal, so only a real pair with --od
    // after --do is rejected.
    if (options.firstDay > options.lastDay)
        return usageError(err, QStringLiteral("data --od jest późniejsza niż --do"));
    return guarded(err, [&] {
        // The kept year is read even when dates are given. calendarTerm receives both the options
        // and the year, and kept.read decides the exit code at the end.
        const KeptYear kept = keptYear(folder, err);
        const std::optional<CalendarTerm> calendars = calendarTerm(options, kept.year);
        // With --nauczyciele, readSchoolTeachers also reads the teacher tables. Without it, only
        // the plans are read and wrapped in SchoolTeachers, so the final doneCode(read) works the
        // same way in both cases.
        const SchoolTeachers read = options.teachers
                                        ? readSchoolTeachers(folder, err, unreadableFor(options))
                                        : SchoolTeachers{readWorkingFolder(folder, err, unreadableFor(options))};
        const School &school = read.school;
        // The tables are passed on only when teachers were asked for; otherwise they stay nullopt.
        const std::optional<TeacherTables> teachers = options.teachers ? std::optional(read.tables) : std::nullopt;
        requireClasses(school, folder);
        const QString what = "nie można zapisać stron w " + shownPath(siteFolder);
        // The substitution days already published stay, as kept now.
        const SiteSubstitutions substitutions{folder, std::nullopt};
        // The folder is checked before anything is written, so a refusal or unexpected files stop
        // the command with the site untouched.
        const SiteFolderCheck check = checkSiteFolder(school, siteFolder, calendars, teachers, substitutions);
        if (!check.refusal.isEmpty())
            throw Failure{ExitFiles, what + ": " + check.refusal};
        // Foreign files block the write only without --do-niepustego. A refusal blocks it in every
        // case.
        if (!check.foreign.isEmpty() && !options.besideForeignFiles)
            throw Failure{ExitFiles,
                          QStringLiteral("nic nie zapisano, bo w folderze %1 są pliki, których nie zapisał Tabulo: %2 "
                                         "(--do-niepustego zapisuje tam strony mimo to)")
                              .arg(shownPath(siteFolder), someNames(check.foreign))};
        // fileStep turns an IoError into ExitFiles with `what`. SiteFilesNotWritten is caught
        // inside the step so that it gets its own message saying the rest of the site was written.
        fileStep(what, [&] {
            try {
                // The date is taken at the moment of writing and passed to the site.
                writeSchoolSite(school, siteFolder, QDate::currentDate(), calendars, teachers, substitutions);
            } catch (const SiteFilesNotWritten &failure) {
                // Failure passes the step's guard, which tells IoError alone.
                throw Failure{ExitFiles,
                              "strony zapisano w " + shownPath(siteFolder)
                                  + " bez plików, których nie można zapisać lub usunąć: " + failure.message()};
            }
        });
        // A year file that could not be read gives ExitFiles even though the site was written.
        return kept.read ? doneCode(read) : int(ExitFiles);
    });
}

Command wwwCommand()
{
    return {
        .name = QStringLiteral("www"),
        .arguments = {QStringLiteral("KATALOG")},
        .options = {LeaveOutUnreadable, BesideForeignFiles, FirstDay, LastDay, WithTeachers},
        .help = QStringLiteral("zapisuje plany jako strony WWW w katalogu (index.html, strona każdej klasy "
                               "i sali, styl.css i ich spis .tabulo-strony); zachowuje opublikowane strony zastępstw "
                               "zapisanych dni; usuwa strony klas i sal, których już nie ma, innych plików nie "
                               "zmienia; z --od i --do, a bez nich z ustawionym rokiem szkolnym (polecenie rok) "
                               "dołącza kalendarze klas, bez dni wolnych; z --nauczyciele "
                               "także stronę (i kalendarz) każdego nauczyciela, z odnośnikami z lekcji klas"),
        .run = [](const QStringList &arguments, const QString &folder, const PlanOptions &options, QTextStream &,
                  QTextStream &err) { return writeSchoolPages(arguments[0], folder, err, options); }};
}
