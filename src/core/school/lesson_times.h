#pragma once

#include <QTime>

#include <optional>

class QStringView;

// A lesson's time as the hours column writes it: "8:00-8:45", "8.00-8.45",
// "8:00 – 8:45", with or without blanks, with a hyphen, an en dash or an em
// dash between; none when the text cannot be read so.
struct LessonTime {
    QTime start;
    QTime end;
};
std::optional<LessonTime> readLessonTime(QStringView text);
