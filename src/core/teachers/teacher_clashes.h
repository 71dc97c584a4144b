#pragma once

#include "core/school/room_clashes.h"
#include "core/teachers/teacher_weeks.h"

#include <QHash>
#include <QList>
#include <QString>

// A teacher due in two places at the same lesson of one day: two or more
// lessons that are not one lesson taught together.
struct TeacherClash {
    QString teacher;              // the short name as the teachers' table writes it
    int day;                      // 0 (Monday) to 6 (Sunday)
    int lesson;                   // grid row 1 to 13
    QList<TeacherLesson> lessons; // in classOrder
};

// Whether the classes in one room at one time are one lesson taught
// together: all have the same subject, and one teacher teaches it in each.
// Without an assignment no lesson is, so every such room is a clash.
bool taughtTogether(const TeacherAssignment &assignment, const QList<RoomUse> &uses);

// Every clash of the school: the rooms held twice but by lessons taught
// together, by day, lesson and room; then the teachers due in two places, by
// day, lesson and the teachers' order.
struct SchoolClashes {
    QList<RoomClash> rooms;
    QList<TeacherClash> teachers;
};
SchoolClashes findSchoolClashes(const QList<SchoolClass> &classes, const TeacherAssignment &assignment);

// What the other classes' teachers teach when, looked up in constant time so
// that the grid can mark a typed subject at each key press without touching
// the disk.
class TeacherBookings {
public:
    // The lessons of the classes but the one named `leftOut` (the class on
    // screen, whose lessons the grid holds).
    TeacherBookings(const QList<SchoolClass> &classes, const TeacherTables &tables, const QString &leftOut = QString());

    // The mark's text for a subject typed in the class at that time, with
    // the room typed beside it: for each of the subject's teachers who also
    // teaches another lesson then (one not taught together with this one), a
    // line "Nauczyciel KW uczy w tym czasie: 2B (Fizyka)"; empty when none.
    QString busyText(int day, int lesson, QStringView className, QStringView subject, QStringView room) const;

    // Whether the other classes in a room with the class at one time have
    // one lesson with it, taught together, so that the room is not taken.
    bool roomSharedTogether(QStringView className, QStringView subject, const QList<RoomUse> &others) const;

private:
    TeacherAssignment m_assignment;
    QHash<QString, QList<TeacherLesson>> m_lessons; // by day, lesson and teacherKey
};
