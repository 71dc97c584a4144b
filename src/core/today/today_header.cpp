/*
 * Builds the main window's header for a date. The date first goes through the short date format
 * and back. Its weekday number, Sunday 1 to Saturday 7, then picks the Polish weekday name and the
 * label colour, and its month and day pick the name-day line.
 */
#include "core/today/today_header.h"

#include "core/shared/short_date_format.h"
#include "core/today/name_days.h"

namespace {

QString twoDigits(int number)
{
    // Pads to two digits with a leading zero: 5 gives "05".
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

} // namespace

int weekdayNumber(const QDate &date)
{
    // Sunday's 7 becomes 7 % 7 + 1 = 1 and Saturday's 6 becomes 7, so the week starts on Sunday.
    return date.dayOfWeek() % 7 + 1; // Qt counts Monday 1 to Sunday 7
}

QString weekdayName(int weekday)
{
    static const QString names[] = {"niedziela", "poniedziałek", "wtorek", "środa", "czwartek", "piątek", "sobota"};
    return weekday >= 1 && weekday <= 7 ? names[weekday - 1] : QString();
}

std::optional<QColor> classLabelColour(int weekday)
{
    if (weekday == 7)
        return QColor(Qt::blue);
    if (weekday == 1)
        return QColor(Qt::red);
    return std::nullopt;
}

QString nameDayLine(int month, int day)
{
    return QStringLiteral("imieniny  ") + nameDays(month, day);
}

QString dateText(const QDate &date)
{
    return twoDigits(date.day()) + u'-' + twoDigits(date.month()) + u'-' + QString::number(date.year());
}

TodayHeader todayHeader(const QDate &systemDate)
{
    TodayHeader header;
    header.today = shortdate::fromText(shortdate::toText(systemDate));
    header.weekday = weekdayNumber(header.today);
    header.nameDayLine = nameDayLine(header.today.month(), header.today.day());
    header.dateLine = dateText(header.today) + u' ' + weekdayName(header.weekday);
    header.classLabelColour = classLabelColour(header.weekday);
    return header;
}
