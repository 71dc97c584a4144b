#include "core/web/school_site.h"

#include "core/web/site_pages.h"

SiteFolderCheck checkSiteFolder(const School &school, const QString &folder,
                                const std::optional<CalendarTerm> &calendars)
{
    return inspectSiteFolder(folder, siteFileNames(siteContents(school, QDate(), calendars))).check;
}

void writeSchoolSite(const School &school, const QString &folder, QDate written,
                     const std::optional<CalendarTerm> &calendars)
{
    const SiteContents site = siteContents(school, written, calendars);
    writeSiteFolder(openSiteFolder(folder, siteFileNames(site)), siteFiles(site));
}
