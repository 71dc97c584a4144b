#pragma once

#include "core/school/class_calendar.h"
#include "core/school/school.h"
#include "core/teachers/teacher_tables.h"
#include "core/web/site_files.h"
#include "core/web/site_folder.h"

#include <QDate>
#include <QString>

#include <optional>

// The school's site as the rest of the program asks for it: the pages
// (site_pages.h) written in the site's folder (site_folder.h). The pages'
// file names, classPageFileName and SitePageNames, are in site_files.h; the
// folder's list, SiteListFileName, and what a check finds, SiteFolderCheck,
// in site_list.h and site_folder.h.

// The substitutions a site shows, from the days kept in the working
// folder's PLAN (SubstitutionDays): a page for each day whose page the site's
// folder lists already, and for `publish`; a listed day no longer kept loses
// its page. With a term, the teachers' calendars hold every day kept within
// it. Without a working folder, none.
struct SiteSubstitutions {
    QString workingFolder;
    std::optional<QDate> publish;
};

// Looks at the folder, changing nothing; a missing folder is one to make.
// With a term the site holds the calendars too, with the teachers' tables
// the teachers' pages.
SiteFolderCheck checkSiteFolder(const School &school, const QString &folder,
                                const std::optional<CalendarTerm> &calendars = std::nullopt,
                                const std::optional<TeacherTables> &teachers = std::nullopt,
                                const SiteSubstitutions &substitutions = {});

// The school's timetable as static web pages in `folder` (made if missing):
// index.html with the classes by level and the rooms, one page per class
// with its week, one per room with its week (each room cell of a class page
// links to it, each class in it to the class's page), every page dated
// "Stan na" the day `written`, and the shared stylesheet styl.css, each
// replaced whole or not at all,
// and the list of them. The pages of former classes that the list names
// are removed; nothing else there is touched. What checkSiteFolder refuses
// raises IoError before anything is written; foreign files of the site's
// names are replaced, so the caller asks about them first. A failing step
// raises IoError.
// With a term, each class's page offers its calendar for that term
// (classCalendar; a lesson whose hours cannot be read is left out), written
// beside the page with the page's name and ".ics".
// With the teachers' tables, index.html lists the teachers too, each with a
// page of the teacher's week ("nauczyciel-kw.html"; each class in it links to
// the class's page, each room to the room's) and, with a term, the teacher's
// calendar beside it (teacherCalendar); each lesson of a class page links
// the short names of its teachers to their pages.
// With the substitutions, the pages of their days (substitution_page.h).
void writeSchoolSite(const School &school, const QString &folder, QDate written = QDate::currentDate(),
                     const std::optional<CalendarTerm> &calendars = std::nullopt,
                     const std::optional<TeacherTables> &teachers = std::nullopt,
                     const SiteSubstitutions &substitutions = {});
