#include "core/web/school_site.h"

#include "core/web/site_pages.h"

SiteFolderCheck checkSiteFolder(const School &school, const QString &folder,
                                const std::optional<CalendarTerm> &calendars,
                                const std::optional<TeacherTables> &teachers)
{
    return inspectSiteFolder(folder, siteFileNames(siteContents(school, QDate(), calendars, teachers))).check;
}

void writeSchoolSite(const School &school, const QString &folder, QDate written,
                     const std::optional<CalendarTerm> &calendars, const std::optional<TeacherTables> &teachers)
{
    const SiteContents site = siteContents(school, written, calendars, teachers);
    writeSiteFolder(openSiteFolder(folder, siteFileNames(site)), siteFiles(site));
}
