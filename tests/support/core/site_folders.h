#pragma once

#include "support/core/school_builder.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>

// What stands at a site's folder before a site of SiteClasses is written
// there: each state that the rules of a site's folder tell apart.
enum class SiteFolder {
    Missing,
    Empty,
    WorkingFolder,
    WorkingFolderAdmini,
    ForeignFiles,
    OwnSite,
    OwnSiteAndForeignFile,
    OwnSiteOfAFormerClass,
    ForeignFileOfAPageName,
    FolderAtAPageName,
    ReadOnlyPage,
    FileAtTheFolder,
};

Q_DECLARE_METATYPE(SiteFolder)

// The school the states are made for: 1A and 2B, no rooms.
extern const QList<ClassPlan> SiteClasses;

// The list of the files that a site of SiteClasses leaves.
extern const QByteArray SiteList;

// Makes the state at `site`, whose parent folder exists. The foreign files
// are "notatki.txt" ("własne") and a "2B.html" of another's; a former
// class's page is "5E.html".
void makeSiteFolder(const QString &site, SiteFolder state);
