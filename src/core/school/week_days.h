#pragma once

#include "core/school/school.h"

#include <QString>

#include <optional>

// A day's name as the grid's header writes it, day 0 (Monday) to 6 (Sunday).
inline QString dayName(int day)
{
    static const QString names[DaysInWeek] = {"Poniedziałek", "Wtorek", "Środa",    "Czwartek",
                                              "Piątek",       "Sobota", "Niedziela"};
    return names[day];
}

// The day a user names: its Polish name or its usual abbreviation ("pon",
// "wt", "śr", "czw", "pt", "sob", "nd", "niedz"), in any letter case, with or
// without Polish letters ("sroda"), or its number 1 (Monday) to 7; day 0 to 6.
std::optional<int> dayFromText(QStringView text);
