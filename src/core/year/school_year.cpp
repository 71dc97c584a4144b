/*
 * Answers whether a date of the school year is a day off, and builds the regulation's proposed
 * year from a given day. The proposal's dates come first, then the statutory days off between them
 * from statutoryDaysOff, then, in the second overload, the school's own kept days that are not
 * statutory.
 */
#include "core/year/school_year.h"

#include "core/year/public_holidays.h"

#include <algorithm>

bool SchoolYear::isDayOff(QDate date) const
{
    return std::any_of(daysOff.cbegin(), daysOff.cend(), [date](const DayOff &day) { return day.contains(date); });
}

SchoolYear proposedSchoolYear(QDate today)
{
    // July through December start a school year in the same calendar year; January through June
    // belong to the one begun the year before. For a day in March, the year started the previous
    // September.
    const int startYear = today.month() >= 7 ? today.year() : today.year() - 1;
    QDate first(startYear, 9, 1);
    // Adding 8 − dayOfWeek moves to the next Monday: a Friday (5) gains 3 days, a Saturday 2 and a
    // Sunday 1.
    if (first.dayOfWeek() >= Qt::Friday)
        first = first.addDays(8 - first.dayOfWeek());
    // The first Friday after 20 June.
    QDate last(startYear + 1, 6, 21);
    // When 21 June is a Sunday (7), (5 − 7 + 7) % 7 = 5, giving Friday the 26th. When it is
    // already a Friday, nothing is added.
    last = last.addDays((Qt::Friday - last.dayOfWeek() + 7) % 7);
    return {first, last, statutoryDaysOff(first, last)};
}

SchoolYear proposedSchoolYear(QDate today, const QList<DayOff> &kept)
{
    SchoolYear year = proposedSchoolYear(today);
    // Kept stretches that match a statutory one are dropped, because the proposal already holds
    // them. The rest keep their order after the proposal's own.
    std::copy_if(kept.cbegin(), kept.cend(), std::back_inserter(year.daysOff),
                 [](const DayOff &day) { return !isStatutory(day); });
    return year;
}

SchoolYear withStatutoryDaysOff(SchoolYear year)
{
    year.daysOff += statutoryDaysOff(year.first, year.last);
    return year;
}
