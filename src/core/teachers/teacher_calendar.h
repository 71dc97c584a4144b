#pragma once

#include "core/school/class_calendar.h"
#include "core/substitutions/substitution_day.h"
#include "core/teachers/teacher_weeks.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>

// A teacher's week as an iCalendar file, written as a class's is
// (classCalendar): each lesson given a weekly event at the school's hours
// (schoolHours), lessons taught together once with their classes in the
// summary ("1A, 1B Religia"), each lesson of a clash on its own. Each event's
// identifier is the same for a teacher, day, lesson and lesson given at
// every export, and no other teacher's or class's event has it, whatever
// the names.
// The substitution days change single dates: the teacher's lesson missed
// keeps its place, that day's occurrence marked cancelled, and each lesson
// taken for another is an event of its own ("Zastępstwo: 1A Fizyka").
ClassCalendar teacherCalendar(const TeacherWeek &week, const QStringList &hours, const CalendarTerm &term,
                              const QDateTime &stamp, const QList<SubstitutionDay> &days = {});
