#include "core/school/free_rooms.h"

#include "core/school/lesson_times.h"
#include "core/school/room_weeks.h"

QStringList schoolRooms(const QList<SchoolClass> &classes)
{
    QStringList rooms;
    for (const RoomWeek &week : roomWeeks(classes))
        rooms.append(week.room);
    return rooms;
}

QStringList freeRooms(const QList<SchoolClass> &classes, int day, int lesson)
{
    QStringList free;
    for (const RoomWeek &week : roomWeeks(classes)) {
        if (week.at(day, lesson).isEmpty())
            free.append(week.room);
    }
    return free;
}

int lessonAt(const QList<SchoolClass> &classes, QTime time)
{
    const QStringList hours = schoolHours(classes);
    for (int lesson = 1; lesson <= hours.size(); ++lesson) {
        const auto readable = readLessonTime(hours[lesson - 1]);
        if (readable && time < readable->end)
            return lesson;
    }
    return 0;
}
