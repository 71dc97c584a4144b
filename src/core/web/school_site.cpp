#include "core/web/school_site.h"

#include "core/shared/io_error.h"
#include "core/shared/output_file.h"
#include "core/shared/record_file.h"
#include "core/web/site_pages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QThreadPool>
#include <QUrl>

#include <optional>

namespace {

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

const QString ListFile = QString::fromLatin1(SiteListFileName);

// Windows finds "1a.html" for "1A.html"; Linux only the name as written.
#ifdef Q_OS_WIN
constexpr Qt::CaseSensitivity FileNameCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity FileNameCase = Qt::CaseSensitive;
#endif

// A name of the list that the program could have written: an entry of the
// folder itself.
bool isSiteEntryName(const QString &name)
{
#ifdef Q_OS_WIN
    if (name.contains(u'\\') || name.contains(u':'))
        return false;
#endif
    return !name.isEmpty() && name != u'.' && name != QStringLiteral("..") && !name.contains(u'/')
           && name.compare(ListFile, FileNameCase) != 0;
}

// One name a line in UTF-8; "%" is the escape, for a line break in a name.
QByteArray listText(const QStringList &names)
{
    QByteArray text;
    for (QString name : names)
        text += name.replace(u'%', QStringLiteral("%25"))
                    .replace(u'\n', QStringLiteral("%0A"))
                    .replace(u'\r', QStringLiteral("%0D"))
                    .toUtf8()
                + '\n';
    return text;
}

QStringList listNames(const QByteArray &text)
{
    QStringList names;
    for (QByteArray line : text.split('\n')) {
        // A raw CR ends a line that an editor on Windows saved.
        if (line.endsWith('\r'))
            line.chop(1);
        const QString name = QUrl::fromPercentEncoding(line);
        if (isSiteEntryName(name) && !names.contains(name, FileNameCase))
            names << name;
    }
    return names;
}

// What checkSiteFolder finds, with what the writer needs of it.
struct Inspection {
    SiteFolderCheck check;
    int code = 0;                      // what the writer raises for a refusal
    std::optional<QStringList> listed; // none without a list
};

Inspection refusedBy(const QString &why, int code)
{
    Inspection inspection;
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

// The list of the site's files, when the folder has one.
std::optional<QStringList> readList(const QDir &site)
{
    const QFileInfo entry(site.filePath(ListFile));
    if (entry.isSymLink() || !entry.isFile())
        return std::nullopt;
    QFile list(entry.filePath());
    if (!list.open(QIODevice::ReadOnly))
        throw IoError(IoError::codeForFailure(list, IoError::GeneralFailure));
    const QByteArray text = list.readAll();
    if (list.error() != QFileDevice::NoError)
        throw IoError(IoError::codeForFailure(list, IoError::GeneralFailure));
    return listNames(text);
}

// A folder still to be made: each part of its path that exists is a folder.
Inspection inspectMissing(const QString &folder)
{
    if (const QString obstacle = outputfile::obstacleToFolder(folder); !obstacle.isEmpty())
        return refusedBy(obstacle, IoError::InvalidFilename);
    return {};
}

Inspection inspect(const QString &folder, const QStringList &names)
{
    const QFileInfo place(folder);
    if (!place.exists() && !place.isSymLink())
        return inspectMissing(folder);
    if (!place.isDir())
        return refusedBy(QStringLiteral("to nie jest folder"), IoError::InvalidFilename);
    const QDir site(folder);
    // The working folder's own files must never be among a site's.
    for (const QString &working : {QStringLiteral("PLAN"), QStringLiteral("Admini")}) {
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
    Inspection inspection;
    try {
        inspection.listed = readList(site);
    } catch (const IoError &error) {
        return refusedBy(QStringLiteral("nie można odczytać %1: %2").arg(ListFile, error.message()), error.code());
    }
    QStringList &foreign = inspection.check.foreign;
    if (inspection.listed) {
        for (const QString &name : names) {
            if (recordfile::entryExists(site.filePath(name)) && !inspection.listed->contains(name, FileNameCase))
                foreign << name;
        }
    } else {
        foreign = site.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }
    for (const QString &name : std::as_const(foreign)) {
        if (names.contains(name, FileNameCase))
            inspection.check.replaced << name;
    }
    return inspection;
}

void writeList(const QDir &site, const QStringList &names)
{
    recordfile::write(site.filePath(ListFile), listText(names));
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

SiteFolderCheck checkSiteFolder(const School &school, const QString &folder,
                                const std::optional<CalendarTerm> &calendars)
{
    return inspect(folder, siteFileNames(siteContents(school, QDate(), calendars))).check;
}

void writeSchoolSite(const School &school, const QString &folder, QDate written,
                     const std::optional<CalendarTerm> &calendars)
{
    const SiteContents contents = siteContents(school, written, calendars);
    const Inspection inspection = inspect(folder, siteFileNames(contents));
    if (!inspection.check.refusal.isEmpty())
        throw IoError(inspection.code);
    const SiteFiles files = siteFiles(contents);
    // Should this fail, the first write tells why.
    QDir().mkpath(folder);
    const QDir site(folder);
    const QStringList names = files.names();
    const QStringList listed = inspection.listed.value_or(QStringList());
    // Listed before they are written, so that the files of a run that fails
    // on the way are still known as the site's.
    QStringList claimed = listed;
    for (const QString &name : names) {
        if (!claimed.contains(name, FileNameCase))
            claimed << name;
    }
    if (!inspection.listed || claimed.size() != listed.size())
        writeList(site, claimed);
    writeFiles(site, files.pages);
    recordfile::write(site.filePath(files.style.name), files.style.bytes);
    // Last, so that it links to pages already there.
    recordfile::write(site.filePath(files.index.name), files.index.bytes);
    std::optional<IoError> failure;
    const QStringList kept = removeFormerPages(site, claimed, names, failure);
    if (kept != claimed)
        writeList(site, kept);
    if (failure)
        throw *failure;
}
