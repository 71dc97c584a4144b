#pragma once

#include "core/school/room_clashes.h"
#include "core/timetable/cell_block_text.h"

#include <QList>
#include <QStringList>

#include <array>
#include <functional>

// A room's week: who is in it at each lesson of each day, with the subject;
// two or more classes at one lesson are a clash.
struct RoomWeek {
    QString room; // in its commonest spelling (school_texts.h)
    std::array<QList<RoomUse>, DaysInWeek * TPlanRecord::Rows> uses;

    // Day 0 (Monday) to 6, lesson row 1 to 13.
    const QList<RoomUse> &at(int day, int lesson) const { return uses[day * TPlanRecord::Rows + lesson - 1]; }
    QList<RoomUse> &at(int day, int lesson) { return uses[day * TPlanRecord::Rows + lesson - 1]; }
};

// The week of every room the classes write, rooms in natural order, each
// lesson's classes in classOrder.
QList<RoomWeek> roomWeeks(const QList<SchoolClass> &classes);

// The school's hours of each lesson row 1 to 13, for pages that show no
// class's own: the hours-column text of the first class in classOrder that
// writes it readably as a lesson's time (lesson_times.h), or "".
QStringList schoolHours(const QList<SchoolClass> &classes);

// A week as a spreadsheet takes it: a line "Lekcja", "Godziny" and the
// days' names, then a line per lesson: its number, the school's hours and
// each day's cell.
CellBlock weekBlock(const QStringList &hours, const std::function<QString(int day, int lesson)> &cell);

// The week as a spreadsheet takes it: a line "Lekcja", "Godziny" and the
// days' names, then a line per lesson: its number, the school's hours and
// each day's classes with their subjects ("1A (Fizyka)", a clash as
// "1A (Fizyka), 2B (Chemia)").
CellBlock roomWeekBlock(const RoomWeek &week, const QStringList &hours);

// A room's title: "Sala 12", and a room written with the word as written,
// its first letter a capital ("Sala gim.").
QString roomTitle(const QString &room);
