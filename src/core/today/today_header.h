#pragma once

#include <QColor>
#include <QDate>
#include <QString>

#include <optional>

// Today's header of the main window: the date line with the weekday, the
// name-day line and the weekend colour of the class label. Computed once at
// start-up from the system date.
struct TodayHeader {
    QDate today;
    int weekday = 0;                        // 1 = Sunday, 2 = Monday ... 7 = Saturday
    QString dateLine;                       // 05-03-2024 wtorek
    QString nameDayLine;                    // "imieniny  " and the day's names
    std::optional<QColor> classLabelColour; // blue on Saturday, red on Sunday
};

// 1 = Sunday to 7 = Saturday.
int weekdayNumber(const QDate &date);
QString weekdayName(int weekday);
std::optional<QColor> classLabelColour(int weekday);
QString nameDayLine(int month, int day);
QString dateText(const QDate &date);

// The header of a system date. The date goes through the short date format
// and back, so it is the calendar date that format gives.
TodayHeader todayHeader(const QDate &systemDate);
