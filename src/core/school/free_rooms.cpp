#include "core/school/free_rooms.h"

#include "core/school/lesson_times.h"
#include "core/school/school_texts.h"

#include <QSet>

#include <algorithm>

namespace {

// Gathers the rooms into groups, calling `at` with each room cell's group.
template<typename Visit>
SpellingGroups gatherRooms(const QList<SchoolClass> &classes, Visit at)
{
    SpellingGroups rooms;
    for (const SchoolClass *schoolClass : eachClassOnce(classes)) {
        for (int day = 0; day < DaysInWeek; ++day) {
            for (int lesson = 1; lesson <= TPlanRecord::Rows; ++lesson) {
                const int group = rooms.add(schoolClass->plan.cell(roomColumn(day), lesson));
                if (group >= 0)
                    at(group, day, lesson);
            }
        }
    }
    return rooms;
}

QStringList sortedNaturally(QStringList rooms)
{
    const NaturalOrder natural;
    std::ranges::sort(rooms, [&](const QString &a, const QString &b) { return natural(a, b); });
    return rooms;
}

} // namespace

QStringList schoolRooms(const QList<SchoolClass> &classes)
{
    const SpellingGroups rooms = gatherRooms(classes, [](int, int, int) {});
    QStringList shown;
    for (int group = 0; group < rooms.size(); ++group)
        shown.append(rooms.shown(group));
    return sortedNaturally(shown);
}

QStringList freeRooms(const QList<SchoolClass> &classes, int day, int lesson)
{
    QSet<int> held;
    const SpellingGroups rooms = gatherRooms(classes, [&](int group, int atDay, int atLesson) {
        if (atDay == day && atLesson == lesson)
            held.insert(group);
    });
    QStringList free;
    for (int group = 0; group < rooms.size(); ++group) {
        if (!held.contains(group))
            free.append(rooms.shown(group));
    }
    return sortedNaturally(free);
}

int lessonAt(const QList<SchoolClass> &classes, QTime time)
{
    const QList<const SchoolClass *> ordered = eachClassOnce(classes);
    for (int lesson = 1; lesson <= TPlanRecord::Rows; ++lesson) {
        for (const SchoolClass *schoolClass : ordered) {
            if (const auto hours = readLessonTime(schoolClass->plan.cell(0, lesson))) {
                if (time < hours->end)
                    return lesson;
                break;
            }
        }
    }
    return 0;
}
