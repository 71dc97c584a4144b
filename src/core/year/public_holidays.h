#pragma once

#include "core/year/school_year.h"

#include <QDate>
#include <QList>

// Easter Sunday of the year by the Gregorian computus.
QDate easterSunday(int year);

// Poland's public holidays of the calendar year, by date, one day each.
QList<DayOff> publicHolidays(int year);

// The breaks that the regulation of the school year fixes in the calendar
// year: the spring one, from the Thursday before Easter to the Tuesday after
// it, and the winter one from 23 to 31 December.
QList<DayOff> regulationBreaks(int year);

// The public holidays and the regulation's breaks that touch the days from
// `first` to `last`, by their first day.
QList<DayOff> statutoryDaysOff(QDate first, QDate last);

// Whether the stretch is one of those statutoryDaysOff gives, by its kind and
// dates, whatever its name.
bool isStatutory(const DayOff &day);
