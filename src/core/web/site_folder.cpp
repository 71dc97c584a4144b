#include "core/web/site_folder.h"

#include "core/shared/io_error.h"
#include "core/shared/open_folder.h"
#include "core/shared/output_file.h"
#include "core/timetable/plan_file.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QSemaphore>
#include <QThreadPool>

#include <algorithm>

namespace {

const QString ListFile = QString::fromLatin1(SiteListFileName);

SiteFolderInspection refusedBy(const QString &why, int code)
{
    SiteFolderInspection inspection;
    inspection.check.refusal = why;
    inspection.code = code;
    return inspection;
}

QString notAFile(const QString &name)
{
    return name + QStringLiteral(" nie jest zwykłym plikiem");
}

// Why a file of the site may not be written in its place; empty when it may.
// A link there might lead to anyone's file.
QString obstacle(const OpenFolder &site, const QString &name)
{
    const OpenFolder::Entry entry = site.entry(name);
    if (entry.kind != OpenFolder::Kind::File && entry.kind != OpenFolder::Kind::Missing)
        return notAFile(name);
    if (entry.readOnly)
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

// The folder opened, or why it cannot be.
SiteFolderInspection openExisting(const QString &folder)
{
    const QFileInfo place(folder);
    if (place.isSymLink())
        return refusedBy(QStringLiteral("to dowiązanie, nie folder"), IoError::AccessDenied);
    if (!place.isDir())
        return refusedBy(QStringLiteral("to nie jest folder"), IoError::InvalidFilename);
    if (!place.isReadable())
        return refusedBy(QStringLiteral("nie można odczytać zawartości folderu"), IoError::AccessDenied);
    SiteFolderInspection inspection;
    try {
        inspection.opened = std::make_shared<const OpenFolder>(folder, OpenFolder::AtLink::Refuse);
    } catch (const IoError &error) {
        return refusedBy(QStringLiteral("nie można otworzyć folderu: ") + error.message(), error.code());
    }
    return inspection;
}

// Looks at the open folder, as inspectSiteFolder tells.
void inspectOpened(SiteFolderInspection &inspection, const QStringList &names)
{
    const OpenFolder &site = *inspection.opened;
    const auto refuse = [&inspection](const QString &why, int code) {
        inspection.check.refusal = why;
        inspection.code = code;
    };
    // The working folder's own files must never be among a site's.
    for (const QString &working : {PlanFolderName, QStringLiteral("Admini")}) {
        if (site.entry(working).kind != OpenFolder::Kind::Missing)
            return refuse(QStringLiteral("to folder roboczy programu (jest w nim %1)").arg(working),
                          IoError::AccessDenied);
    }
    for (const QString &name : names + QStringList{ListFile}) {
        if (const QString why = obstacle(site, name); !why.isEmpty())
            return refuse(why, IoError::AccessDenied);
    }
    try {
        inspection.listed = readSiteList(site);
    } catch (const IoError &error) {
        return refuse(QStringLiteral("nie można odczytać %1: %2").arg(ListFile, error.message()), error.code());
    }
    QStringList &foreign = inspection.check.foreign;
    if (inspection.listed) {
        for (const QString &name : names) {
            if (site.entry(name).kind != OpenFolder::Kind::Missing
                && !inspection.listed->contains(name, SiteFileNameCase))
                foreign << name;
        }
    } else {
        foreign = site.entryNames();
        std::sort(foreign.begin(), foreign.end());
    }
    for (const QString &name : std::as_const(foreign)) {
        if (names.contains(name, SiteFileNameCase))
            inspection.check.replaced << name;
    }
}

// Replaces one of the site's files in the open folder. Its place was looked
// at before: should it hold anything else now than a regular file that is
// the site's or was allowed to be replaced, it is refused. The failure names
// the file.
void writeFile(const SiteFolderInspection &site, const QStringList &claimed, const SiteFile &file)
{
    const OpenFolder::Entry entry = site.opened->entry(file.name);
    const bool known = claimed.contains(file.name, SiteFileNameCase)
                       || site.check.replaced.contains(file.name, SiteFileNameCase);
    if (entry.kind != OpenFolder::Kind::Missing && (entry.kind != OpenFolder::Kind::File || !known))
        throw IoError(IoError::AccessDenied, notAFile(file.name));
    try {
        site.opened->replace(file.name, file.bytes);
    } catch (const IoError &error) {
        throw IoError(error.code(), QStringLiteral("nie można zapisać ") + file.name + ": " + error.message());
    }
}

// The files that could not be written or removed, each with why; a run goes
// on past them, so that one page that cannot be written costs no other.
class Failures {
public:
    void add(const QString &name, const IoError &error)
    {
        const QMutexLocker locker(&m_guard);
        m_names << name;
        m_errors << error;
    }
    bool contains(const QString &name) const { return m_names.contains(name, SiteFileNameCase); }
    // Raises SiteFilesNotWritten naming the first few, when there are any.
    void raise() const
    {
        if (m_errors.isEmpty())
            return;
        const qsizetype named = 5;
        QStringList reasons;
        for (qsizetype i = 0; i < std::min(m_errors.size(), named); ++i)
            reasons << m_errors[i].message();
        QString message = reasons.join(QStringLiteral("; "));
        if (m_errors.size() > named)
            message += QStringLiteral(" i %1 innych").arg(m_errors.size() - named);
        throw SiteFilesNotWritten(m_errors.first().code(), message, m_names);
    }

private:
    QMutex m_guard;
    QStringList m_names;
    QList<IoError> m_errors;
};

void writeNoted(const SiteFolderInspection &site, const QStringList &claimed, const SiteFile &file,
                const SiteFileWatcher &watcher, Failures &failures)
{
    try {
        writeFile(site, claimed, file);
        if (watcher)
            watcher(file.name);
    } catch (const IoError &error) {
        failures.add(file.name, error);
    }
}

// Makes the pages one at a time on this thread and replaces them several at
// a time, holding no more pages than are being written, so that memory
// follows the school and not the bytes of all its pages; the syncs to the
// disk that make each replacement crash-safe then overlap, which for a
// school's many pages takes a fraction of the time.
void writePages(const SiteFolderInspection &site, const QStringList &claimed, const SiteFiles &files,
                const SiteFileWatcher &watcher, Failures &failures)
{
    constexpr int Writers = 16;
    QSemaphore held(2 * Writers);
    QThreadPool pool;
    pool.setMaxThreadCount(Writers);
    for (qsizetype i = 0; i < files.pageNames.size(); ++i) {
        held.acquire();
        pool.start([&, page = SiteFile{files.pageNames[i], files.page(i)}] {
            writeNoted(site, claimed, page, watcher, failures);
            held.release();
        });
    }
    pool.waitForDone();
}

// Removes the pages and calendars the list names that are no longer the
// site's and gives the names that stay the site's. A name that differs from
// a new file's in letter case alone stays, as on a system that ignores case
// it is that file; an entry that is no file now is not the program's to
// remove.
QStringList removeFormerPages(const OpenFolder &site, const QStringList &listed, const QStringList &names,
                              Failures &failures)
{
    QStringList kept;
    for (const QString &name : listed) {
        const bool written = name.endsWith(QStringLiteral(".html"), Qt::CaseInsensitive)
                             || name.endsWith(QStringLiteral(".ics"), Qt::CaseInsensitive);
        if (names.contains(name, Qt::CaseInsensitive) || !written) {
            kept << name;
            continue;
        }
        try {
            site.removeFile(name);
        } catch (const IoError &error) {
            failures.add(name, IoError(error.code(), "nie można usunąć " + name + ": " + error.message()));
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
    SiteFolderInspection inspection = openExisting(folder);
    if (inspection.opened)
        inspectOpened(inspection, names);
    return inspection;
}

SiteFolderInspection openSiteFolder(const QString &folder, const QStringList &names)
{
    SiteFolderInspection inspection = inspectSiteFolder(folder, names);
    if (inspection.check.refusal.isEmpty() && !inspection.opened) {
        // Should this fail, opening the folder tells why.
        QDir().mkpath(folder);
        inspection = inspectSiteFolder(folder, names);
    }
    if (!inspection.check.refusal.isEmpty())
        throw IoError(inspection.code, inspection.check.refusal);
    if (!inspection.opened)
        throw IoError(IoError::InvalidFilename);
    return inspection;
}

void writeSiteFolder(const SiteFolderInspection &site, const SiteFiles &files, const SiteFileWatcher &watcher)
{
    const OpenFolder &folder = *site.opened;
    const QStringList names = files.names();
    const QStringList before = site.listed.value_or(QStringList());
    QStringList claimed = before;
    for (const QString &name : names) {
        if (!claimed.contains(name, SiteFileNameCase))
            claimed << name;
    }
    if (!site.listed || claimed.size() != before.size())
        writeSiteList(folder, claimed);
    Failures failures;
    writePages(site, before, files, watcher, failures);
    // The index last, so that it links to pages already there.
    for (const SiteFile &file : {files.style, files.index})
        writeNoted(site, before, file, watcher, failures);
    // An index not replaced may still link to the former pages.
    if (!failures.contains(files.index.name)) {
        const QStringList kept = removeFormerPages(folder, claimed, names, failures);
        if (kept != claimed)
            writeSiteList(folder, kept);
    }
    failures.raise();
}

SiteFilesNotWritten::SiteFilesNotWritten(int code, const QString &message, const QStringList &names)
    : IoError(code, message)
    , m_names(names)
{
}
