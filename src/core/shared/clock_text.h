#pragma once

#include <QLocale>
#include <QString>
#include <QTime>

// The time of day as the user's locale writes its long time: the hour (with a
// leading zero where the locale asks for one), then minutes and seconds, with
// the locale's time separator, and under a 12-hour locale its morning or
// afternoon marker before or after the time. Never a time zone. Digits are
// always Latin. Under a Polish locale: 09:05:07.
class ClockFormat {
public:
    explicit ClockFormat(const QLocale &locale);

    QString text(const QTime &time) const;

    // The format of the locale the program started with.
    static const ClockFormat &user();

private:
    enum class Marker { None, Before, After };

    QString m_digits; // in QTime::toString notation
    Marker m_marker = Marker::None;
    QString m_am;
    QString m_pm;
};

// The clock text of a time in the user's format.
QString clockText(const QTime &time);

// The locale's date separator: the first mark between the parts of its short
// date format.
QString dateSeparator(const QLocale &locale);
