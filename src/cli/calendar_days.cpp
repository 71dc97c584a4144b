/*
 * Reads the school year kept in the working folder, telling each problem of its file on err, and
 * works out the days the calendars cover. The days come from the command line's dates or from that
 * year, with statutory days off applied.
 */
#include "cli/calendar_days.h"

#include "cli/failure.h"
#include "core/year/year_file.h"

KeptYear keptYear(const QString &folder, QTextStream &err)
{
    QStringList problems;
    KeptYear kept{YearDocument(folder).read(problems)};
    for (const QString &problem : problems)
        tell(err, problem);
    // A single problem marks the year as not read, and the calendar commands then end with
    // ExitFiles. The year itself still holds whatever read() returned.
    kept.read = problems.isEmpty();
    return kept;
}

std::optional<CalendarTerm> calendarTerm(const PlanOptions &options, const SchoolYear &kept)
{
    CalendarTerm term = kept;
    // Both dates must be valid to win. With only one valid date, the kept year's first and last
    // day stay.
    if (options.firstDay.isValid() && options.lastDay.isValid()) {
        term.first = options.firstDay;
        term.last = options.lastDay;
    }
    if (!term.isSet())
        return std::nullopt;
    return withStatutoryDaysOff(term);
}
