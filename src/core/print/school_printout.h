#pragma once

#include "core/school/room_weeks.h"
#include "core/school/school.h"
#include "core/teachers/teacher_weeks.h"

#include <QList>

#include <functional>

class PrintCanvas;
struct PrintFontState;

// Told after each page how many of all the pages are printed; answers false
// to stop there.
using PrintProgress = std::function<bool(int printed, int total)>;

// Prints every class in one job, one page each in the given order, each page
// as printPlan prints that class alone, labelled "Klasa " + its name. A stop
// ends the job after the pages printed so far; returns whether all were.
// Without classes nothing is printed.
bool printSchool(PrintCanvas &canvas, const PrintFontState &font, const QList<SchoolClass> &classes,
                 const PrintProgress &progress = {});

// Prints every room in one job, one page each in the given order, each page
// titled by roomTitle with the school's hours; stops as printSchool does.
bool printRooms(PrintCanvas &canvas, const PrintFontState &font, const QList<RoomWeek> &weeks, const QStringList &hours,
                const PrintProgress &progress = {});

// Prints every teacher's week in one job, one page each in the given order,
// each page titled by teacherWeekTitle with the school's hours and in each
// cell the lessons as teacherLessonsText writes them; stops as printSchool
// does.
bool printTeachers(PrintCanvas &canvas, const PrintFontState &font, const QList<TeacherWeek> &weeks,
                   const QStringList &hours, const PrintProgress &progress = {});
