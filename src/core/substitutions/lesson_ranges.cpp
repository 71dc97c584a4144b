/*
 * Reads lesson numbers and ranges from typed text into a sorted list without repeats, and writes
 * such a list back in short form.
 */
#include "core/substitutions/lesson_ranges.h"

#include "core/timetable/plan_record.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace {

std::optional<int> lessonFrom(QStringView text)
{
    bool ok = false;
    const int lesson = text.trimmed().toInt(&ok);
    if (!ok || lesson < 1 || lesson > TPlanRecord::Rows)
        return std::nullopt;
    return lesson;
}

} // namespace

std::optional<QList<int>> lessonsFromText(QStringView text)
{
    static const QRegularExpression separators(QStringLiteral("[,;\\s]+"));
    static const QRegularExpression dash(QStringLiteral("\\s*[-–]\\s*"));
    QList<int> lessons;
    // Dashes with blanks around them are closed up first, so "1 - 3" stays one part when the text
    // is split at blanks.
    const QString ranges = text.toString().replace(dash, QStringLiteral("-"));
    for (const QString &part : ranges.split(separators, Qt::SkipEmptyParts)) {
        const QStringList ends = part.split(u'-');
        // A part with two dashes, such as "1-2-3", fails the whole text. A part without a dash is
        // a single lesson, its first and last the same.
        if (ends.size() > 2)
            return std::nullopt;
        const std::optional<int> first = lessonFrom(ends.first());
        const std::optional<int> last = lessonFrom(ends.last());
        // A reversed range such as "5-3" fails, as does "3-", whose empty end is no number.
        if (!first || !last || *first > *last)
            return std::nullopt;
        for (int lesson = *first; lesson <= *last; ++lesson)
            lessons << lesson;
    }
    std::ranges::sort(lessons);
    // Overlaps collapse, so "1-3, 2" gives 1, 2, 3.
    lessons.erase(std::unique(lessons.begin(), lessons.end()), lessons.end());
    return lessons;
}

QString lessonRangesText(const QList<int> &lessons)
{
    QStringList parts;
    for (qsizetype first = 0; first < lessons.size();) {
        qsizetype last = first;
        while (last + 1 < lessons.size() && lessons[last + 1] == lessons[last] + 1)
            ++last;
        // Runs of two stay apart: 2, 3, 5, 6, 7 gives "2, 3, 5-7".
        if (last - first >= 2) {
            parts << QString::number(lessons[first]) + u'-' + QString::number(lessons[last]);
        } else {
            for (qsizetype i = first; i <= last; ++i)
                parts << QString::number(lessons[i]);
        }
        first = last + 1;
    }
    return parts.join(QStringLiteral(", "));
}
