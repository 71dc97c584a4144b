#include "core/web/school_site.h"

#include "core/school/week_days.h"
#include "core/shared/io_error.h"
#include "core/shared/output_file.h"
#include "core/shared/record_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QThreadPool>
#include <QUrl>

#include <optional>

namespace {

const QString IndexFile = QStringLiteral("index.html");
const QString StyleFile = QStringLiteral("styl.css");

const char Style[] = R"(body { font-family: "Liberation Sans", Arial, sans-serif; margin: 1em; }
table { border-collapse: collapse; }
th, td { border: 1px solid #000; padding: 0.2em 0.4em; text-align: left; vertical-align: top; }
thead th { background: #eee; }
.sala { margin-left: 0.5em; color: #444; font-size: smaller; white-space: nowrap; }
ul { list-style: none; padding: 0; }
li { display: inline-block; margin: 0 1em 0.5em 0; }

@page { size: landscape; margin: 1cm; }
@media print {
    nav { display: none; }
    body { margin: 0; }
    table { width: 100%; break-inside: avoid; }
    main { break-after: page; }
}
)";

// Text from a plan file as HTML text or attribute value. Control characters,
// which a page may not hold, show as the replacement character.
QString htmlText(const QString &text)
{
    QString escaped = text.toHtmlEscaped().replace(u'\'', QStringLiteral("&#39;"));
    for (QChar &c : escaped) {
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F))
            c = QChar::ReplacementCharacter;
    }
    return escaped;
}

QString classLink(const QString &className)
{
    return QStringLiteral("<a href=\"%1\">%2</a>")
        .arg(QString::fromLatin1(QUrl::toPercentEncoding(classPageFileName(className))), htmlText(className));
}

QString page(const QString &title, const QString &body)
{
    return QStringLiteral("<!DOCTYPE html>\n"
                          "<html lang=\"pl\">\n"
                          "<head>\n"
                          "<meta charset=\"utf-8\">\n"
                          "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                          "<title>%1</title>\n"
                          "<link rel=\"stylesheet\" href=\"%2\">\n"
                          "</head>\n"
                          "<body>\n%3</body>\n"
                          "</html>\n")
        .arg(title, StyleFile, body);
}

// The classes come in classOrder, so those of one level follow each other.
QString indexPage(const QList<SchoolClass> &classes)
{
    QString body = QStringLiteral("<main>\n<h1>Plan lekcji</h1>\n");
    if (classes.isEmpty())
        body += QStringLiteral("<p>Brak klas.</p>\n");
    for (qsizetype first = 0; first < classes.size();) {
        const QStringView level = classLevel(classes[first].name);
        body += QStringLiteral("<section>\n<h2>%1</h2>\n<ul>\n")
                    .arg(level.isEmpty() ? QStringLiteral("Inne klasy") : "Klasy " + htmlText(level.toString()));
        qsizetype next = first;
        for (; next < classes.size() && classLevel(classes[next].name) == level; ++next)
            body += "<li>" + classLink(classes[next].name) + "</li>\n";
        body += QStringLiteral("</ul>\n</section>\n");
        first = next;
    }
    return page(QStringLiteral("Plan lekcji"), body + QStringLiteral("</main>\n"));
}

QString dayCell(const TPlanRecord &plan, int day, int lesson)
{
    QString cell = htmlText(plan.cell(subjectColumn(day), lesson));
    const QString room = plan.cell(roomColumn(day), lesson);
    if (!room.isEmpty())
        cell += QStringLiteral(" <span class=\"sala\" title=\"Sala\">%1</span>").arg(htmlText(room));
    return "<td>" + cell + "</td>";
}

QString classPage(const SchoolClass &schoolClass)
{
    const QString name = htmlText(schoolClass.name);
    QString body = QStringLiteral("<nav><a href=\"%1\">Wszystkie klasy</a></nav>\n<main>\n<h1>Klasa %2</h1>\n"
                                  "<table>\n<thead>\n<tr><th scope=\"col\">Godziny</th>")
                       .arg(IndexFile, name);
    for (int day = 0; day < DaysInWeek; ++day)
        body += "<th scope=\"col\">" + dayName(day) + "</th>";
    body += QStringLiteral("</tr>\n</thead>\n<tbody>\n");
    for (int lesson = 1; lesson <= TPlanRecord::Rows; ++lesson) {
        // The hours name the lesson; without them its number does.
        const QString hours = schoolClass.plan.cell(0, lesson);
        body += "<tr><th scope=\"row\">" + (hours.isEmpty() ? QString::number(lesson) : htmlText(hours)) + "</th>";
        for (int day = 0; day < DaysInWeek; ++day)
            body += dayCell(schoolClass.plan, day, lesson);
        body += QStringLiteral("</tr>\n");
    }
    body += QStringLiteral("</tbody>\n</table>\n</main>\n");
    return page(QStringLiteral("Klasa %1 – plan lekcji").arg(name), body);
}

// Replaces the files several at a time: the syncs to the disk that make each
// replacement crash-safe then overlap, which for a school's many pages takes
// a fraction of the time. Once all are done, a failure among them is raised.
void writeFiles(const QList<std::pair<QString, QByteArray>> &files)
{
    QThreadPool pool;
    pool.setMaxThreadCount(16);
    QMutex guard;
    std::optional<IoError> failure;
    for (const auto &file : files) {
        pool.start([&guard, &failure, file] {
            try {
                recordfile::write(file.first, file.second);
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

// The site's files but the list, in the order they are written.
QStringList siteFileNames(const School &school)
{
    QStringList names;
    for (const SchoolClass &schoolClass : school.classes)
        names << classPageFileName(schoolClass.name);
    return names << StyleFile << IndexFile;
}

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

Inspection inspect(const School &school, const QString &folder)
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
    const QStringList names = siteFileNames(school);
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

// Removes the pages the list names that are no longer the site's and gives
// the names that stay the site's. A name that differs from a new file's in
// letter case alone stays, as on a system that ignores case it is that
// file; an entry that is no file now is not the program's to remove.
QStringList removeFormerPages(const QDir &site, const QStringList &listed, const QStringList &names,
                              std::optional<IoError> &failure)
{
    QStringList kept;
    for (const QString &name : listed) {
        if (names.contains(name, Qt::CaseInsensitive) || !name.endsWith(QStringLiteral(".html"), Qt::CaseInsensitive)) {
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

QString classPageFileName(const QString &className)
{
    // "%" is the escape: "%25" itself, and the first letter of a class named
    // like the index (in any case, for file systems that ignore it) as "%69".
    QString name = className;
    name.replace(u'%', QStringLiteral("%25"));
    if (name.compare(QStringLiteral("index"), Qt::CaseInsensitive) == 0)
        name = QStringLiteral("%%1").arg(name[0].unicode(), 2, 16).toUpper() + name.sliced(1);
    return name + QStringLiteral(".html");
}

SiteFolderCheck checkSiteFolder(const School &school, const QString &folder)
{
    return inspect(school, folder).check;
}

void writeSchoolSite(const School &school, const QString &folder)
{
    const Inspection inspection = inspect(school, folder);
    if (!inspection.check.refusal.isEmpty())
        throw IoError(inspection.code);
    // Should this fail, the first write tells why.
    QDir().mkpath(folder);
    const QDir site(folder);
    const QStringList names = siteFileNames(school);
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
    QList<std::pair<QString, QByteArray>> pages;
    for (const SchoolClass &schoolClass : school.classes)
        pages.append({site.filePath(classPageFileName(schoolClass.name)), classPage(schoolClass).toUtf8()});
    writeFiles(pages);
    recordfile::write(site.filePath(StyleFile), QByteArray(Style));
    // Last, so that it links to pages already there.
    recordfile::write(site.filePath(IndexFile), indexPage(school.classes).toUtf8());
    std::optional<IoError> failure;
    const QStringList kept = removeFormerPages(site, claimed, names, failure);
    if (kept != claimed)
        writeList(site, kept);
    if (failure)
        throw *failure;
}
