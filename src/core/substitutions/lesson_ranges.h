#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// Lessons as a user types them for an absence or a class away: numbers and
// ranges, "1-3, 5" (blanks, commas and semicolons between them, a dash or an
// en dash in a range). An empty text is no lesson: the whole day.

// The lessons in order, each once; none at all for a text that names
// anything but lessons 1 to 13.
std::optional<QList<int>> lessonsFromText(QStringView text);

// The lessons as lessonsFromText reads them, runs of three or more as a
// range: "1-3, 5", "2, 3".
QString lessonRangesText(const QList<int> &lessons);
