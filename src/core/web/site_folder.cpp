#include "core/web/site_folder.h"

#include "core/shared/io_error.h"
#include "core/shared/output_file.h"
#include "core/shared/record_file.h"
#include "core/timetable/plan_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QThreadPool>

namespace {

const QString ListFile = QString::fromLatin1(SiteListFileName);

SiteFolderInspection refusedBy(const QString &why, int code)
{
    SiteFolderInspection inspection;
    inspection.check.refusal = why;
    inspection.code = code;
    return inspection;
}

// Why a file of the site may not be written in its place; empty when it may.
// A link there might lead to anyone's file.
QString obstacle(const QDir &site, const QString &name)
{
    const QFileInfo entry(site.filePath(name));
    if (entry.isSymLink() || (entry.exists() && !entry.isFile()))
        return name + QStringLiteral(" nie jest zwykłym plikiem");
    if (recordfile::isReadOnly(entry.filePath()))
        return name + QStringLiteral(" jest tylko do odczytu");
    return {};
}

// A folder still to be made: each part of its path that exists is a folder.
SiteFolderInspection inspectMissing(const QString &folder)
{
    if (const QString obstacle = outputfile::obstacleToFolder(folder); !obstacle.isEmpty())
        return refusedBy(obstacle, IoError::InvalidFilename);
    return {};
}

// Replaces the files several at a time: the syncs to the disk that make each
// replacement crash-safe then overlap, which for a school's many pages takes
// a fraction of the time. Once all are done, a failure among them is raised.
void writeFiles(const QDir &site, const QList<SiteFile> &files)
{
    QThreadPool pool;
    pool.setMaxThreadCount(16);
    QMutex guard;
    std::optional<IoError> failure;
    for (const SiteFile &file : files) {
        pool.start([&guard, &failure, path = site.filePath(file.name), bytes = file.bytes] {
            try {
                recordfile::write(path, bytes);
            } catch (const IoError &error) {
                const QMutexLocker locker(&guard);
                failure.emplace(error);
            }
        });
    }
    pool.waitForDone();
    if (failure)
        throw *failure;
}

// Removes the pages and calendars the list names that are no longer the
// site's and gives the names that stay the site's. A name that differs from
// a new file's in letter case alone stays, as on a system that ignores case
// it is that file; an entry that is no file now is not the program's to
// remove.
QStringList removeFormerPages(const QDir &site, const QStringList &listed, const QStringList &names,
                              std::optional<IoError> &failure)
{
    QStringList kept;
    for (const QString &name : listed) {
        const bool written = name.endsWith(QStringLiteral(".html"), Qt::CaseInsensitive)
                             || name.endsWith(QStringLiteral(".ics"), Qt::CaseInsensitive);
        if (names.contains(name, Qt::CaseInsensitive) || !written) {
            kept << name;
            continue;
        }
        const QFileInfo entry(site.filePath(name));
        if (entry.isSymLink() || !entry.isFile())
            continue;
        QFile page(entry.filePath());
        if (!page.remove()) {
            failure.emplace(IoError::codeForFailure(page, IoError::GeneralFailure));
            kept << name;
        }
    }
    return kept;
}

} // namespace

SiteFolderInspection inspectSiteFolder(const QString &folder, const QStringList &names)
{
    const QFileInfo place(folder);
    if (!place.exists() && !place.isSymLink())
        return inspectMissing(folder);
    if (!place.isDir())
        return refusedBy(QStringLiteral("to nie jest folder"), IoError::InvalidFilename);
    const QDir site(folder);
    // The working folder's own files must never be among a site's.
    for (const QString &working : {PlanFolderName, QStringLiteral("Admini")}) {
        if (recordfile::entryExists(site.filePath(working)))
            return refusedBy(QStringLiteral("to folder roboczy programu (jest w nim %1)").arg(working),
                             IoError::AccessDenied);
    }
    if (!place.isReadable())
        return refusedBy(QStringLiteral("nie można odczytać zawartości folderu"), IoError::AccessDenied);
    for (const QString &name : names + QStringList{ListFile}) {
        if (const QString why = obstacle(site, name); !why.isEmpty())
            return refusedBy(why, IoError::AccessDenied);
    }
    SiteFolderInspection inspection;
    try {
        inspection.listed = readSiteList(site);
    } catch (const IoError &error) {
        return refusedBy(QStringLiteral("nie można odczytać %1: %2").arg(ListFile, error.message()), error.code());
    }
    QStringList &foreign = inspection.check.foreign;
    if (inspection.listed) {
        for (const QString &name : names) {
            if (recordfile::entryExists(site.filePath(name)) && !inspection.listed->contains(name, SiteFileNameCase))
                foreign << name;
        }
    } else {
        foreign = site.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }
    for (const QString &name : std::as_const(foreign)) {
        if (names.contains(name, SiteFileNameCase))
            inspection.check.replaced << name;
    }
    return inspection;
}

void writeSiteFolder(const QString &folder, const std::optional<QStringList> &listed, const SiteFiles &files)
{
    // Should this fail, the first write tells why.
    QDir().mkpath(folder);
    const QDir site(folder);
    const QStringList names = files.names();
    const QStringList before = listed.value_or(QStringList());
    QStringList claimed = before;
    for (const QString &name : names) {
        if (!claimed.contains(name, SiteFileNameCase))
            claimed << name;
    }
    if (!listed || claimed.size() != before.size())
        writeSiteList(site, claimed);
    writeFiles(site, files.pages);
    recordfile::write(site.filePath(files.style.name), files.style.bytes);
    // Last, so that it links to pages already there.
    recordfile::write(site.filePath(files.index.name), files.index.bytes);
    std::optional<IoError> failure;
    const QStringList kept = removeFormerPages(site, claimed, names, failure);
    if (kept != claimed)
        writeSiteList(site, kept);
    if (failure)
        throw *failure;
}
