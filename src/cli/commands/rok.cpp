// rok: the school year kept beside the plans, or the one proposed.
#include "cli/calendar_days.h"
#include "cli/command.h"
#include "cli/command_output.h"
#include "cli/failure.h"
#include "cli/plan_commands.h"
#include "cli/working_folder.h"
#include "core/year/year_file.h"

#include <QTextStream>

// Today's date comes in as a parameter, so the proposal depends only on `today` and the days off
// already kept.
int showSchoolYear(const QString &folder, QDate today, QTextStream &out, QTextStream &err)
{
    return guarded(err, [&] {
        requirePlanFolder(folder);
        KeptYear kept = keptYear(folder, err);
        // A year is proposed only when the year file was read and holds no year. When the file
        // could not be read (kept.read is false), the unset year is printed as it is and the
        // command ends with ExitFiles.
        if (!kept.year.isSet() && kept.read) {
            // The proposal keeps the days off that were read from the file.
            kept.year = proposedSchoolYear(today, kept.year.daysOff);
            tell(err, QStringLiteral("brak ustawień roku szkolnego w PLAN/%1; propozycja na rok szkolny %2/%3")
                          .arg(YearFileName)
                          .arg(kept.year.first.year())
                          .arg(kept.year.last.year()));
        }
        // The header row comes first, then the year's rows, and the whole block passes through
        // visibleBlockText.
        out << visibleBlockText(QList<QStringList>{YearHeader} + yearRows(kept.year));
        // The notice about a proposal does not change the exit code: a file that was read gives
        // ExitDone even when the year was only proposed.
        return kept.read ? int(ExitDone) : int(ExitFiles);
    });
}

Command rokCommand()
{
    return {.name = QStringLiteral("rok"),
            .help = QStringLiteral("wypisuje rok szkolny z PLAN/%1: pierwszy i ostatni dzień, przerwy i dni wolne, "
                                   "pola rozdzielone tabulatorami; bez ustawień propozycję na bieżący rok szkolny "
                                   "(od 1 września, a gdy to piątek lub weekend, od poniedziałku po nim, do "
                                   "ostatniego piątku czerwca, ze świętami i przerwami świątecznymi), którą, "
                                   "zapisaną jako PLAN/%1, można uzupełnić o ferie i dni wolne szkoły; kalendarze "
                                   "(ics, www) biegną przez ten rok i pomijają jego dni wolne")
                        .arg(YearFileName),
            .run = [](const QStringList &, const QString &folder, const PlanOptions &, QTextStream &out,
                      QTextStream &err) { return showSchoolYear(folder, QDate::currentDate(), out, err); }};
}
