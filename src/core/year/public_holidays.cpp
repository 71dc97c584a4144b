/*
 * Computes Poland's statutory days off: Easter by arithmetic, the fixed and Easter-bound public
 * holidays of a year, and the two breaks of the school-year regulation. statutoryDaysOff gathers
 * both lists over every calendar year a range spans, keeps what overlaps it and sorts by first
 * day. isStatutory tests a stretch against that same list.
 */
#include "core/year/public_holidays.h"

#include <algorithm>

namespace {

// A holiday is a one-day stretch: its first and last day are the same date.
DayOff holiday(QDate date, const char *name)
{
    return {date, date, DayOff::Kind::Holiday, QString::fromUtf8(name)};
}

} // namespace

QDate easterSunday(int year)
{
    // The anonymous Gregorian algorithm: the Paschal full moon from the
    // Metonic cycle with the solar and lunar corrections of the centuries,
    // then the Sunday after it.
    const int a = year % 19;
    const int b = year / 100;
    const int c = year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    // h lies in 0..29 and l in 0..6, so the sum stays within March and April. For example, h + l −
    // 7m + 114 = 122 gives month 122/31 = 3 and day 122%31 + 1 = 30, that is 30 March.
    const int month = (h + l - 7 * m + 114) / 31;
    const int day = (h + l - 7 * m + 114) % 31 + 1;
    return {year, month, day};
}

QList<DayOff> publicHolidays(int year)
{
    const QDate easter = easterSunday(year);
    QList<DayOff> holidays = {
        holiday(QDate(year, 1, 1), "Nowy Rok"),
        holiday(QDate(year, 1, 6), "Święto Trzech Króli"),
        holiday(easter, "Wielkanoc"),
        holiday(easter.addDays(1), "Poniedziałek Wielkanocny"),
        holiday(QDate(year, 5, 1), "Święto Pracy"),
        holiday(QDate(year, 5, 3), "Święto Konstytucji 3 Maja"),
        holiday(easter.addDays(49), "Zielone Świątki"),
        holiday(easter.addDays(60), "Boże Ciało"),
        holiday(QDate(year, 8, 15), "Wniebowzięcie Najświętszej Maryi Panny"),
        holiday(QDate(year, 11, 1), "Wszystkich Świętych"),
        holiday(QDate(year, 11, 11), "Narodowe Święto Niepodległości"),
        holiday(QDate(year, 12, 25), "Boże Narodzenie"),
        holiday(QDate(year, 12, 26), "Drugi dzień Bożego Narodzenia"),
    };
    // Christmas Eve is a holiday since 2025.
    if (year >= 2025)
        holidays << holiday(QDate(year, 12, 24), "Wigilia Bożego Narodzenia");
    // Easter falls from 22 March to 25 April: the days that follow it may
    // come after 1 or 3 May.
    std::stable_sort(holidays.begin(), holidays.end(),
                     [](const DayOff &one, const DayOff &other) { return one.first < other.first; });
    return holidays;
}

QList<DayOff> regulationBreaks(int year)
{
    const QDate easter = easterSunday(year);
    return {
        {easter.addDays(-3), easter.addDays(2), DayOff::Kind::Break, QStringLiteral("Wiosenna przerwa świąteczna")},
        {QDate(year, 12, 23), QDate(year, 12, 31), DayOff::Kind::Break, QStringLiteral("Zimowa przerwa świąteczna")}};
}

QList<DayOff> statutoryDaysOff(QDate first, QDate last)
{
    QList<DayOff> days;
    // Each calendar year the range touches is taken whole. A school year running from September to
    // June therefore draws on both years' lists.
    for (int year = first.year(); year <= last.year(); ++year) {
        for (const DayOff &day : publicHolidays(year) + regulationBreaks(year)) {
            // A stretch is kept when it overlaps the range at all, and it is kept with its full
            // dates. A spring break running Thursday to Tuesday is kept whole even if the range
            // ends on the Saturday between.
            if (day.last >= first && day.first <= last)
                days << day;
        }
    }
    std::stable_sort(days.begin(), days.end(),
                     [](const DayOff &one, const DayOff &other) { return one.first < other.first; });
    return days;
}

bool isStatutory(const DayOff &day)
{
    // Only the stretch's own dates are searched, and a match needs the same kind and exactly the
    // same first and last day. The name is ignored, so a renamed holiday still counts as
    // statutory.
    const QList<DayOff> statutory = statutoryDaysOff(day.first, day.last);
    return std::any_of(statutory.cbegin(), statutory.cend(), [&day](const DayOff &one) {
        return one.kind == day.kind && one.first == day.first && one.last == day.last;
    });
}
