#pragma once

#include "core/school/school.h"

#include <QStringList>

// A class from lessons written "day/lesson subject@room", e.g. "0/1 Fizyka@12"
// (day 0 is Monday; the room may be left out with its "@").
inline SchoolClass schoolClass(const QString &name, const QStringList &lessons)
{
    SchoolClass result{name, TPlanRecord()};
    for (const QString &lesson : lessons) {
        const qsizetype slash = lesson.indexOf(u'/');
        const qsizetype space = lesson.indexOf(u' ');
        const qsizetype at = lesson.indexOf(u'@');
        const int day = lesson.left(slash).toInt();
        const int row = lesson.mid(slash + 1, space - slash - 1).toInt();
        result.plan.setCell(subjectColumn(day), row, lesson.mid(space + 1, at < 0 ? -1 : at - space - 1));
        if (at >= 0)
            result.plan.setCell(roomColumn(day), row, lesson.mid(at + 1));
    }
    return result;
}
