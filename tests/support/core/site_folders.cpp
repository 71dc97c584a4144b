/*
 * Builds what stands at a site's folder before a site of SiteClasses is written there: each
 * SiteFolder state becomes files and subfolders under `site`, and any file that cannot be written
 * ends the run through writeFixture.
 */
#include "support/core/site_folders.h"

#include "core/web/school_site.h"
#include "support/core/working_folder.h"

#include <QDir>

const QList<ClassPlan> SiteClasses = {{"1A", {"0/1 Matematyka"}}, {"2B", {"0/1 Fizyka"}}};

const QByteArray SiteList = "1A.html\n2B.html\nstyl.css\nindex.html\n";

void makeSiteFolder(const QString &site, SiteFolder state)
{
    // Missing makes nothing at all.
    if (state == SiteFolder::Missing)
        return;
    // A plain file takes the folder's own path, so no folder can be made there.
    if (state == SiteFolder::FileAtTheFolder) {
        writeFixture(site, "plik");
        return;
    }
    const QDir folder(site);
    // Every state below needs the folder itself; Empty reaches the default case and ends with just
    // the folder.
    folder.mkpath(".");
    const auto write = [&](const QString &name, const QByteArray &content) {
        writeFixture(folder.filePath(name), content);
    };
    switch (state) {
    case SiteFolder::WorkingFolder:
        folder.mkpath("PLAN");
        break;
    case SiteFolder::WorkingFolderAdmini:
        folder.mkpath("Admini");
        break;
    case SiteFolder::ForeignFiles:
        write("notatki.txt", "własne");
        write("2B.html", "cudza strona");
        break;
    case SiteFolder::OwnSite:
    case SiteFolder::OwnSiteAndForeignFile:
    case SiteFolder::ForeignFileOfAPageName:
        // For ForeignFileOfAPageName the list claims only 1A.html, so the 2B.html beside it
        // belongs to no site list.
        write(SiteListFileName, state == SiteFolder::ForeignFileOfAPageName ? "1A.html\n" : SiteList);
        write("1A.html", "strona");
        write("2B.html", "strona");
        if (state == SiteFolder::OwnSiteAndForeignFile)
            write("notatki.txt", "własne");
        break;
    case SiteFolder::OwnSiteOfAFormerClass:
        // The list names 5E.html, a page of a class that SiteClasses no longer holds.
        write(SiteListFileName, "1A.html\n2B.html\n5E.html\nstyl.css\nindex.html\n");
        for (const QString page : {"1A.html", "2B.html", "5E.html"})
            write(page, "strona");
        write("notatki.txt", "własne");
        break;
    case SiteFolder::FolderAtAPageName:
        // A folder stands where the 2B page's file would go.
        folder.mkpath("2B.html");
        break;
    case SiteFolder::ReadOnlyPage:
        write(SiteListFileName, SiteList);
        write("1A.html", "strona");
        // Only 1A.html is written, and it is left read-only.
        makeFileReadOnly(folder.filePath("1A.html"));
        break;
    default:
        break;
    }
}
