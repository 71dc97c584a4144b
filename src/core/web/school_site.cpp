#include "core/web/school_site.h"

#include "core/school/room_weeks.h"
#include "core/school/school_texts.h"
#include "core/school/week_days.h"
#include "core/shared/io_error.h"
#include "core/shared/output_file.h"
#include "core/shared/record_file.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QThreadPool>
#include <QUrl>

#include <functional>
#include <optional>

namespace {

const QString IndexFile = QStringLiteral("index.html");
const QString StyleFile = QStringLiteral("styl.css");

const char Style[] = R"(body { font-family: "Liberation Sans", Arial, sans-serif; margin: 1em; }
table { border-collapse: collapse; }
caption { text-align: left; font-weight: bold; padding: 0.2em 0; }
th, td { border: 1px solid #000; padding: 0.2em 0.4em; text-align: left; vertical-align: top; }
thead th { background: #eee; }
tbody th { white-space: nowrap; }
.sala { margin-left: 0.5em; color: #444; font-size: smaller; white-space: nowrap; }
.kolizja { background: #fcc; }
.stan { color: #444; }
.tydzien { overflow-x: auto; }
ul { list-style: none; padding: 0; }
li { display: inline-block; margin: 0 1em 0.5em 0; }
@media (max-width: 600px) {
    body { margin: 0.5em; }
    th, td { padding: 0.2em; }
}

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

// What the pages show: the school, each class's and room's file, the
// school's hours and the day they were written.
struct Site {
    const School &school;
    QList<RoomWeek> rooms;
    QHash<QString, QString> roomFiles; // by the room's key (school_texts.h)
    QStringList hours;
    QDate written;
    std::optional<CalendarTerm> calendars;
};

// "sala-" and the room in lower-case letters and digits, Polish letters
// without their marks and anything else as a hyphen; where that loses
// something, or meets a class page's name, a short hash of the room's key
// follows, so that no two rooms share a name and a room keeps its own.
QString roomFileName(const QString &room, const QSet<QString> &classFiles)
{
    static const QString polish = QStringLiteral("ąćęłńóśźż");
    static const QString plain = QStringLiteral("acelnoszz");
    const QString key = schoolTextKey(room);
    QString slug;
    bool lossless = true;
    for (const QChar c : key) {
        if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')) {
            slug += c;
            continue;
        }
        lossless = false;
        const qsizetype at = polish.indexOf(c);
        if (at >= 0)
            slug += plain[at];
        else if (!slug.isEmpty() && !slug.endsWith(u'-'))
            slug += u'-';
    }
    QString name = QStringLiteral("sala-") + slug;
    if (!lossless || classFiles.contains(name.toLower() + QStringLiteral(".html"))) {
        const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex();
        if (!name.endsWith(u'-'))
            name += u'-';
        name += QString::fromLatin1(hash.left(8));
    }
    return name + QStringLiteral(".html");
}

// The class's calendar file: its page's name with ".ics".
QString calendarFileName(const QString &className)
{
    QString name = classPageFileName(className);
    name.chop(5);
    return name + QStringLiteral(".ics");
}

Site siteOf(const School &school, QDate written, const std::optional<CalendarTerm> &calendars)
{
    Site site{school, roomWeeks(school.classes), {}, schoolHours(school.classes), written, calendars};
    QSet<QString> classFiles;
    for (const SchoolClass &schoolClass : school.classes)
        classFiles.insert(classPageFileName(schoolClass.name).toLower());
    for (const RoomWeek &week : std::as_const(site.rooms))
        site.roomFiles.insert(schoolTextKey(week.room), roomFileName(week.room, classFiles));
    return site;
}

QString anchor(const QString &file, const QString &text, const QString &attributes = {})
{
    return QStringLiteral("<a href=\"%1\"%2>%3</a>")
        .arg(QString::fromLatin1(QUrl::toPercentEncoding(file)), attributes, text);
}

QString classLink(const QString &className)
{
    return anchor(classPageFileName(className), htmlText(className));
}

QString writtenLine(const Site &site)
{
    return QStringLiteral("<p class=\"stan\">Stan na %1</p>\n")
        .arg(site.written.toString(QStringLiteral("dd.MM.yyyy")));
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

// The classes come in classOrder, so those of one level follow each other;
// the rooms follow them.
QString indexPage(const Site &site)
{
    const QList<SchoolClass> &classes = site.school.classes;
    QString body = QStringLiteral("<main>\n<h1>Plan lekcji</h1>\n") + writtenLine(site);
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
    if (!site.rooms.isEmpty()) {
        body += QStringLiteral("<section>\n<h2>Sale</h2>\n<ul>\n");
        for (const RoomWeek &week : site.rooms)
            body += "<li>" + anchor(site.roomFiles.value(schoolTextKey(week.room)), htmlText(week.room)) + "</li>\n";
        body += QStringLiteral("</ul>\n</section>\n");
    }
    return page(QStringLiteral("Plan lekcji"), body + QStringLiteral("</main>\n"));
}

// The week's table: a caption, the days shown (Monday to Friday always, the
// weekend's days only where `shown` says), a row per lesson named by its
// hours or, without them, its number, and each cell from `cell`.
QString weekTable(const QString &caption, const std::function<bool(int day)> &shown, const QStringList &hours,
                  const std::function<QString(int day, int lesson)> &cell)
{
    QString table = QStringLiteral("<div class=\"tydzien\">\n<table>\n<caption>%1</caption>\n<thead>\n"
                                   "<tr><th scope=\"col\">Godziny</th>")
                        .arg(caption);
    QList<int> days;
    for (int day = 0; day < DaysInWeek; ++day) {
        if (day < 5 || shown(day))
            days << day;
    }
    for (const int day : std::as_const(days))
        table += "<th scope=\"col\">" + dayName(day) + "</th>";
    table += QStringLiteral("</tr>\n</thead>\n<tbody>\n");
    for (int lesson = 1; lesson <= TPlanRecord::Rows; ++lesson) {
        const QString lessonHours = hours.value(lesson - 1);
        table += "<tr><th scope=\"row\">" + (lessonHours.isEmpty() ? QString::number(lesson) : htmlText(lessonHours))
                 + "</th>";
        for (const int day : std::as_const(days))
            table += cell(day, lesson);
        table += QStringLiteral("</tr>\n");
    }
    return table + QStringLiteral("</tbody>\n</table>\n</div>\n");
}

// The subject, then the room as a link to its page, read as "sala 12".
QString dayCell(const Site &site, const TPlanRecord &plan, int day, int lesson)
{
    QString cell = htmlText(plan.cell(subjectColumn(day), lesson));
    const QString room = plan.cell(roomColumn(day), lesson);
    if (!room.trimmed().isEmpty()) {
        const QString label = htmlText(roomWithWord(room, u"sala"));
        cell += " "
                + anchor(site.roomFiles.value(schoolTextKey(room)), htmlText(room),
                         QStringLiteral(" class=\"sala\" aria-label=\"%1\"").arg(label));
    }
    return "<td>" + cell + "</td>";
}

QString navigation()
{
    return "<nav>" + anchor(IndexFile, QStringLiteral("Cała szkoła")) + "</nav>\n";
}

QString classPage(const Site &site, const SchoolClass &schoolClass)
{
    const QString name = htmlText(schoolClass.name);
    const TPlanRecord &plan = schoolClass.plan;
    const auto hasLessons = [&plan](int day) {
        for (int lesson = 1; lesson <= TPlanRecord::Rows; ++lesson) {
            if (!plan.cell(subjectColumn(day), lesson).trimmed().isEmpty()
                || !plan.cell(roomColumn(day), lesson).trimmed().isEmpty())
                return true;
        }
        return false;
    };
    QStringList hours;
    for (int lesson = 1; lesson <= TPlanRecord::Rows; ++lesson)
        hours << plan.cell(0, lesson);
    QString calendar;
    if (site.calendars)
        calendar = "<p>"
                   + anchor(calendarFileName(schoolClass.name), QStringLiteral("Kalendarz klasy (plik iCalendar)"),
                            QStringLiteral(" download"))
                   + "</p>\n";
    QString body = navigation() + QStringLiteral("<main>\n<h1>Klasa %1</h1>\n").arg(name) + writtenLine(site) + calendar
                   + weekTable("Tydzień klasy " + name, hasLessons, hours,
                               [&](int day, int lesson) { return dayCell(site, plan, day, lesson); })
                   + QStringLiteral("</main>\n");
    return page(QStringLiteral("Klasa %1 – plan lekcji").arg(name), body);
}

// Each class there, linked to its page, with its subject; two or more are
// a clash, said in words as well as in colour.
QString roomCell(const QList<RoomUse> &uses)
{
    QStringList held;
    for (const RoomUse &use : uses)
        held << classLink(use.className) + (use.subject.isEmpty() ? QString() : " " + htmlText(use.subject));
    if (uses.size() > 1)
        return "<td class=\"kolizja\"><strong>Kolizja:</strong> " + held.join(QStringLiteral("<br>")) + "</td>";
    return "<td>" + held.join(QString()) + "</td>";
}

QString roomPage(const Site &site, const RoomWeek &week)
{
    const QString title = htmlText(roomTitle(week.room));
    const auto used = [&week](int day) {
        for (int lesson = 1; lesson <= TPlanRecord::Rows; ++lesson) {
            if (!week.at(day, lesson).isEmpty())
                return true;
        }
        return false;
    };
    QString body = navigation() + "<main>\n<h1>" + title + "</h1>\n" + writtenLine(site)
                   + weekTable("Tydzień: " + title, used, site.hours,
                               [&](int day, int lesson) { return roomCell(week.at(day, lesson)); })
                   + QStringLiteral("</main>\n");
    return page(title + QStringLiteral(" – plan lekcji"), body);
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
QStringList siteFileNames(const Site &site)
{
    QStringList names;
    for (const SchoolClass &schoolClass : site.school.classes) {
        names << classPageFileName(schoolClass.name);
        if (site.calendars)
            names << calendarFileName(schoolClass.name);
    }
    for (const RoomWeek &week : site.rooms)
        names << site.roomFiles.value(schoolTextKey(week.room));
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

Inspection inspect(const Site &plan, const QString &folder)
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
    const QStringList names = siteFileNames(plan);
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

SiteFolderCheck checkSiteFolder(const School &school, const QString &folder,
                                const std::optional<CalendarTerm> &calendars)
{
    return inspect(siteOf(school, QDate(), calendars), folder).check;
}

void writeSchoolSite(const School &school, const QString &folder, QDate written,
                     const std::optional<CalendarTerm> &calendars)
{
    const Site plan = siteOf(school, written, calendars);
    const Inspection inspection = inspect(plan, folder);
    if (!inspection.check.refusal.isEmpty())
        throw IoError(inspection.code);
    // Should this fail, the first write tells why.
    QDir().mkpath(folder);
    const QDir site(folder);
    const QStringList names = siteFileNames(plan);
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
    const QDateTime stamp(written, QTime(0, 0), Qt::UTC);
    for (const SchoolClass &schoolClass : school.classes) {
        pages.append({site.filePath(classPageFileName(schoolClass.name)), classPage(plan, schoolClass).toUtf8()});
        if (calendars)
            pages.append({site.filePath(calendarFileName(schoolClass.name)),
                          classCalendar(schoolClass, calendars->first, calendars->last, stamp).ics});
    }
    for (const RoomWeek &week : plan.rooms)
        pages.append({site.filePath(plan.roomFiles.value(schoolTextKey(week.room))), roomPage(plan, week).toUtf8()});
    writeFiles(pages);
    recordfile::write(site.filePath(StyleFile), QByteArray(Style));
    // Last, so that it links to pages already there.
    recordfile::write(site.filePath(IndexFile), indexPage(plan).toUtf8());
    std::optional<IoError> failure;
    const QStringList kept = removeFormerPages(site, claimed, names, failure);
    if (kept != claimed)
        writeList(site, kept);
    if (failure)
        throw *failure;
}
