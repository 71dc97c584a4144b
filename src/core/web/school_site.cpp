#include "core/web/school_site.h"

#include "core/shared/io_error.h"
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
    const SiteFolderInspection inspection = inspectSiteFolder(folder, siteFileNames(site));
    if (!inspection.check.refusal.isEmpty())
        throw IoError(inspection.code);
    writeSiteFolder(folder, inspection.listed, siteFiles(site));
}
