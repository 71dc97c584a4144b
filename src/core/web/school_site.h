#pragma once

#include "core/school/class_calendar.h"
#include "core/school/school.h"
#include "core/web/site_files.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

// The file in the site's folder that lists, one name a line, the files the
// program wrote there: only those are ever replaced or removed.
inline constexpr char SiteListFileName[] = ".tabulo-strony";

// What the folder holds, as writing the school's site there must heed.
struct SiteFolderCheck {
    // Why no site may be written there, in Polish, following "nie można
    // zapisać stron w <folder>: "; empty when it may. A working folder (one
    // holding PLAN or Admini) is refused, and so is a site file's place
    // held by a folder, a link, a stream or a read-only file.
    QString refusal;
    // What the program did not write and that the user must allow first:
    // every entry of a folder without the list, or, with it, each file
    // of the site's names that the list does not hold.
    QStringList foreign;
    // Of those, the ones the site would replace.
    QStringList replaced;
};

// Looks at the folder, changing nothing; a missing folder is one to make.
// With a term the site holds the classes' calendars too.
SiteFolderCheck checkSiteFolder(const School &school, const QString &folder,
                                const std::optional<CalendarTerm> &calendars = std::nullopt);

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
void writeSchoolSite(const School &school, const QString &folder, QDate written = QDate::currentDate(),
                     const std::optional<CalendarTerm> &calendars = std::nullopt);
