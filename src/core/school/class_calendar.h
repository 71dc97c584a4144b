#pragma once

#include "core/school/school.h"
#include "core/year/school_year.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>

// The days a calendar runs over: a school year, from its first day to its
// last, its days off left out.
using CalendarTerm = SchoolYear;

// A class's lessons as an iCalendar file (RFC 5545) for calendar programs:
// each lesson a weekly event from its first day on or after the term's first
// to its last on or before the term's last, each day off between them left
// out (EXDATE, which calendar programs read alike, the event's identifier
// kept), at the times the class's hours column gives
// (lesson_times.h) in Poland's time zone, defined in the file, so that a
// lesson stays at 8:00 across the change of summer time. The subject is the
// summary ("Lekcja" where only a room is written) and "Sala 12" the
// location; each event's identifier is the same for a class, day and lesson
// at every export, so that a calendar that imports the file again updates
// its events. `stamp` is when the file is made.
struct ClassCalendar {
    QByteArray ics;
    // The lessons left out because their hours cannot be read, as day 0 to
    // 6 and lesson row 1 to 13.
    QList<std::pair<int, int>> unreadableHours;
};
ClassCalendar classCalendar(const SchoolClass &schoolClass, const CalendarTerm &term, const QDateTime &stamp);

// One weekly event of a calendar of lessons (a class's, a teacher's).
struct CalendarLesson {
    int day;       // 0 (Monday) to 6
    int lesson;    // grid row 1 to 13
    QString hours; // the hours column's text, read as lesson_times.h tells
    QString uid;   // the event's identifier, the same at every export
    QString summary;
    QString room; // may be empty
};

// A lesson of one date of a calendar of lessons: a lesson of that day alone
// (a substitution), or, `cancelled`, that day's occurrence of the weekly
// event `uid` called off, kept and marked so (its teacher absent).
struct CalendarDayLesson {
    QDate date;
    int lesson;    // grid row 1 to 13
    QString hours; // as CalendarLesson's
    QString uid;
    QString summary;
    QString room;
    bool cancelled = false;
};

// The calendar named `title` with the lessons, written as classCalendar
// writes a class's: each lesson a weekly event over the term, its days off
// left out, a lesson whose hours cannot be read left out and named; then
// each lesson of one date within the term, left out on a day off, where its
// hours cannot be read or, cancelled, where the weekly event has no lesson
// that day.
ClassCalendar lessonCalendar(const QString &title, const QList<CalendarLesson> &lessons, const CalendarTerm &term,
                             const QDateTime &stamp, const QList<CalendarDayLesson> &dayLessons = {});

// "pn-3": the day's short code and the lesson, unique for a day and lesson,
// as the events' identifiers hold them.
QString dayLessonCode(int day, int lesson);

// The UTC offset in seconds of Poland's time at that local date and time:
// one hour, two from the last Sunday of March to the last of October.
int polandUtcOffset(QDate date, QTime time);
