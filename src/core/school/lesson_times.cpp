/*
 * Reads an hours-column text into start and end times with one pattern, compiled once.
 */
#include "core/school/lesson_times.h"

#include <QRegularExpression>
#include <QStringView>

std::optional<LessonTime> readLessonTime(QStringView text)
{
    static const QRegularExpression times(
        QStringLiteral(R"(^\s*(\d{1,2})[:.](\d{2})\s*[-\x{2013}\x{2014}]\s*(\d{1,2})[:.](\d{2})\s*$)"));
    const QRegularExpressionMatch match = times.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QTime start(match.capturedView(1).toInt(), match.capturedView(2).toInt());
    const QTime end(match.capturedView(3).toInt(), match.capturedView(4).toInt());
    // Hour 25 or minute 75 make an invalid QTime; "8:45-8:00" and equal times are refused too.
    if (!start.isValid() || !end.isValid() || end <= start)
        return std::nullopt;
    return LessonTime{start, end};
}
