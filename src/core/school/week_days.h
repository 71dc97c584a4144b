#pragma once

#include "core/school/school.h"

#include <QString>

// A day's name as the grid's header writes it, day 0 (Monday) to 6 (Sunday).
inline QString dayName(int day)
{
    static const QString names[DaysInWeek] = {"Poniedziałek", "Wtorek", "Środa",    "Czwartek",
                                              "Piątek",       "Sobota", "Niedziela"};
    return names[day];
}
