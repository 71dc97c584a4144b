/*
 * Answers which rooms the school uses, which are free at a lesson, and which lesson row a clock
 * time falls in, from the classes' room cells and the school's hours.
 */
#include "core/school/free_rooms.h"

#include "core/school/lesson_times.h"
#include "core/school/room_weeks.h"
#include "core/school/school_texts.h"

#include <QSet>

#include <algorithm>

QStringList schoolRooms(const QList<SchoolClass> &classes)
{
    QStringList rooms;
    for (const RoomWeek &week : roomWeeks(classes))
        rooms.append(week.room);
    return rooms;
}

// One pass over the room cells, without the weeks: the rooms, less those
// held at the lesson.
QStringList freeRooms(const QList<SchoolClass> &classes, int day, int lesson)
{
    SpellingGroups rooms;
    QSet<int> held;
    for (const SchoolClass *schoolClass : eachClassOnce(classes)) {
        for (int atDay = 0; atDay < DaysInWeek; ++atDay) {
            for (int atLesson = 1; atLesson <= TPlanRecord::Rows; ++atLesson) {
                // Every room cell of the week is added, so the list holds all the school's rooms;
                // only those at the asked day and lesson are marked held, and a negative index,
                // taken here as no room, is skipped.
                const int room = rooms.add(schoolClass->plan.cell(roomColumn(atDay), atLesson));
                if (room >= 0 && atDay == day && atLesson == lesson)
                    held.insert(room);
            }
        }
    }
    QStringList free;
    for (int room = 0; room < rooms.size(); ++room) {
        if (!held.contains(room))
            free.append(rooms.shown(room));
    }
    const NaturalOrder natural;
    std::ranges::sort(free, [&](const QString &a, const QString &b) { return natural(a, b); });
    return free;
}

int lessonAt(const QList<SchoolClass> &classes, QTime time)
{
    const QStringList hours = schoolHours(classes);
    for (int lesson = 1; lesson <= hours.size(); ++lesson) {
        // Rows whose hours cannot be read are skipped, so a later row can still answer.
        const auto readable = readLessonTime(hours[lesson - 1]);
        if (readable && time < readable->end)
            return lesson;
    }
    return 0;
}
