// ics: a class's lessons as a calendar file.
#include "cli/command.h"
#include "cli/command_output.h"
#include "cli/failure.h"
#include "cli/plan_commands.h"
#include "cli/working_folder.h"
#include "core/school/class_calendar.h"
#include "core/school/week_days.h"

#include <QTextStream>

int writeClassCalendar(const QString &className, const QString &icsPath, const QString &folder, QTextStream &out,
                       QTextStream &err, const PlanOptions &options)
{
    if (!options.firstDay.isValid() || !options.lastDay.isValid())
        return usageError(err, QStringLiteral("ics potrzebuje dat --od RRRR-MM-DD i --do RRRR-MM-DD"));
    if (options.firstDay > options.lastDay)
        return usageError(err, QStringLiteral("data --od jest późniejsza niż --do"));
    return guarded(err, [&] {
        const SchoolClass schoolClass = classOf(className, folder);
        const ClassCalendar calendar = classCalendar(schoolClass, options.firstDay, options.lastDay,
                                                     QDateTime::currentDateTimeUtc());
        for (const auto &[day, lesson] : calendar.unreadableHours)
            tell(err, QStringLiteral("pominięto lekcję: %1, lekcja %2 (nie można odczytać godzin „%3”)")
                          .arg(dayName(day))
                          .arg(lesson)
                          .arg(schoolClass.plan.cell(0, lesson)));
        writeOutput(icsPath, calendar.ics, out);
        return calendar.unreadableHours.isEmpty() ? int(ExitDone) : int(ExitFiles);
    });
}

Command icsCommand()
{
    return {.name = QStringLiteral("ics"),
            .arguments = {QStringLiteral("KLASA"), QStringLiteral("PLIK.ics")},
            .neededOptions = QStringLiteral("--od RRRR-MM-DD --do RRRR-MM-DD"),
            .options = {FirstDay, LastDay},
            .help = QStringLiteral("zapisuje lekcje klasy jako plik kalendarza (iCalendar): co tydzień między tymi "
                                   "dniami, o godzinach z kolumny godzin, czasu polskiego; „-” zamiast nazwy pliku: "
                                   "na standardowe wyjście; lekcje o nieczytelnych godzinach pomija i je wymienia"),
            .run = [](const QStringList &arguments, const QString &folder, const PlanOptions &options, QTextStream &out,
                      QTextStream &err) {
                return writeClassCalendar(arguments[0], arguments[1], folder, out, err, options);
            }};
}
