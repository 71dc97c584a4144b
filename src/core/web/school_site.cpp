/*
 * Connects the site's contents to its folder. The file names, with the page of the day to publish
 * added, go to the folder's inspection. Writing then reads the substitution days from the working
 * folder before the files are made and written: the publish day plus each day whose page the
 * folder's list names, and with a term every kept day inside it.
 */
#include "core/web/school_site.h"

#include "core/substitutions/substitution_file.h"
#include "core/web/site_pages.h"
#include "core/web/substitution_page.h"

#include <algorithm>

namespace {

// The site's files' names, the day to publish's page among them.
QStringList namesWith(const SiteContents &site, const SiteSubstitutions &substitutions)
{
    QStringList names = siteFileNames(site);
    if (substitutions.publish)
        names.insert(names.size() - 2, substitutionPageFileName(*substitutions.publish));
    return names;
}

bool keptNothing(const SubstitutionDay &day)
{
    return day.absences.isEmpty() && day.classesAway.isEmpty() && day.lessons.isEmpty();
}

// The days the site shows, read from the working folder; a line of a day's
// file that cannot be read is left out, as the day's window names it.
void addSubstitutions(SiteContents &site, const SiteSubstitutions &substitutions, const QStringList &listed)
{
    if (substitutions.workingFolder.isEmpty())
        return;
    SubstitutionDays days(substitutions.workingFolder);
    QStringList problems;
    QList<QDate> dates;
    for (const QString &name : listed) {
        if (const std::optional<QDate> date = substitutionPageDate(name))
            dates << *date;
    }
    if (substitutions.publish)
        dates << *substitutions.publish;
    std::ranges::sort(dates, std::greater());
    // Sorting newest first puts equal dates together, so unique drops the publish day when the
    // list names it too.
    dates.erase(std::unique(dates.begin(), dates.end()), dates.end());
    for (const QDate date : std::as_const(dates)) {
        SubstitutionDay day = days.read(date, problems);
        // The publish day gets a page even when nothing is kept for it; a listed day with nothing
        // kept is left out.
        if (date == substitutions.publish || !keptNothing(day))
            site.substitutionPages << std::move(day);
    }
    if (!site.calendars)
        return;
    const CalendarTerm &term = *site.calendars;
    // Goes from the first of the term's first month up to term.last: a term of 2 September to 20
    // December reads September to December, and days outside the term are dropped below.
    for (QDate month(term.first.year(), term.first.month(), 1); month <= term.last; month = month.addMonths(1)) {
        for (SubstitutionDay &day : days.readMonth(month.year(), month.month(), problems)) {
            if (day.date >= term.first && day.date <= term.last)
                site.calendarDays << std::move(day);
        }
    }
}

} // namespace

SiteFolderCheck checkSiteFolder(const School &school, const QString &folder,
                                const std::optional<CalendarTerm> &calendars,
                                const std::optional<TeacherTables> &teachers, const SiteSubstitutions &substitutions)
{
    return inspectSiteFolder(folder, namesWith(siteContents(school, QDate(), calendars, teachers), substitutions))
        .check;
}

void writeSchoolSite(const School &school, const QString &folder, QDate written,
                     const std::optional<CalendarTerm> &calendars, const std::optional<TeacherTables> &teachers,
                     const SiteSubstitutions &substitutions)
{
    SiteContents site = siteContents(school, written, calendars, teachers);
    const SiteFolderInspection opened = openSiteFolder(folder, namesWith(site, substitutions));
    // The substitutions are added only after opening, as the listed pages come from the folder's
    // list; without a list there are none.
    addSubstitutions(site, substitutions, opened.listed.value_or(QStringList()));
    writeSiteFolder(opened, siteFiles(site));
}
