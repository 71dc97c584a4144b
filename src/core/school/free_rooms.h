#pragma once

#include "core/school/school.h"

#include <QStringList>
#include <QTime>

// Every room the classes write anywhere in their weeks, told apart as the
// school's texts are (school_texts.h), each in its commonest spelling, in
// natural order ("2" before "12").
QStringList schoolRooms(const QList<SchoolClass> &classes);

// The school's rooms that no class holds at that lesson (row 1 to 13) of
// that day (0, Monday, to 6), in natural order.
QStringList freeRooms(const QList<SchoolClass> &classes, int day, int lesson);

// The lesson under way at `time`, or the next one in a break or before the
// first: the first lesson row whose school hours (room_weeks.h) end after
// it; 0 when none does.
int lessonAt(const QList<SchoolClass> &classes, QTime time);
