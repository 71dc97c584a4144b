#pragma once

#include "core/school/class_calendar.h"
#include "core/school/room_weeks.h"
#include "core/school/school.h"
#include "core/substitutions/substitution_day.h"
#include "core/teachers/teacher_weeks.h"
#include "core/web/site_files.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What the site's pages show: the school, each room's week and page, the
// school's hours, the day they were written, when the calendars are
// offered, their term, and, when the teachers' pages are asked for, the
// assignment and each teacher's week; then the substitution days with a page
// of their own and those the teachers' calendars hold.
struct SiteContents {
    const School &school;
    QList<RoomWeek> rooms;
    SitePageNames names;
    QStringList hours;
    QDate written;
    std::optional<CalendarTerm> calendars;
    std::optional<TeacherAssignment> assignment;
    QList<TeacherWeek> teachers;
    QList<SubstitutionDay> substitutionPages; // newest first
    QList<SubstitutionDay> calendarDays;      // within the term
};

SiteContents siteContents(const School &school, QDate written, const std::optional<CalendarTerm> &calendars,
                          const std::optional<TeacherTables> &teachers = std::nullopt);

// The site's files but the list, in the order they are written.
QStringList siteFileNames(const SiteContents &site);

// The site's files with their bytes, as the folder writes them: index.html
// with the classes by level, the rooms and the teachers, one page per class
// with its week (each room cell linking to the room's page, each teacher's
// short name to the teacher's) and, with a term, its calendar
// (classCalendar, stamped at midnight UTC of the day written), one page per
// room with its week (each class linking to the class's page), one page per
// teacher with the week and, with a term, its calendar (teacherCalendar,
// with the calendar days' substitutions), one page per substitution day
// (substitution_page.h, linked from the index and the classes' pages),
// every page dated "Stan na" the day written, and the style sheet styl.css.
// The pages are made from `site` when asked for, so it must outlive the
// files.
SiteFiles siteFiles(const SiteContents &site);
