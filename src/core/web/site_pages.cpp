#include "core/web/site_pages.h"

#include "core/school/school_texts.h"
#include "core/web/site_html.h"

#include <QDateTime>
#include <QTime>

namespace {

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

QString classLink(const SiteContents &site, const QString &className)
{
    return htmlLink(site.names.classPage(className), htmlText(className));
}

QString roomFile(const SiteContents &site, const QString &room)
{
    return site.names.roomPage(schoolTextKey(room));
}

// The classes come in classOrder, so those of one level follow each other;
// the rooms follow them.
QString indexPage(const SiteContents &site)
{
    const QList<SchoolClass> &classes = site.school.classes;
    QString body = QStringLiteral("<main>\n<h1>Plan lekcji</h1>\n") + writtenLine(site.written);
    if (classes.isEmpty())
        body += QStringLiteral("<p>Brak klas.</p>\n");
    for (qsizetype first = 0; first < classes.size();) {
        const QStringView level = classLevel(classes[first].name);
        body += QStringLiteral("<section>\n<h2>%1</h2>\n<ul>\n")
                    .arg(level.isEmpty() ? QStringLiteral("Inne klasy") : "Klasy " + htmlText(level.toString()));
        qsizetype next = first;
        for (; next < classes.size() && classLevel(classes[next].name) == level; ++next)
            body += "<li>" + classLink(site, classes[next].name) + "</li>\n";
        body += QStringLiteral("</ul>\n</section>\n");
        first = next;
    }
    if (!site.rooms.isEmpty()) {
        body += QStringLiteral("<section>\n<h2>Sale</h2>\n<ul>\n");
        for (const RoomWeek &week : site.rooms)
            body += "<li>" + htmlLink(roomFile(site, week.room), htmlText(week.room)) + "</li>\n";
        body += QStringLiteral("</ul>\n</section>\n");
    }
    return htmlPage(QStringLiteral("Plan lekcji"), body + QStringLiteral("</main>\n"));
}

// The subject, then the room as a link to its page, read as "sala 12".
QString dayCell(const SiteContents &site, const TPlanRecord &plan, int day, int lesson)
{
    QString cell = htmlText(plan.cell(subjectColumn(day), lesson));
    const QString room = plan.cell(roomColumn(day), lesson);
    if (!schoolTextKey(room).isEmpty()) {
        const QString label = htmlText(roomWithWord(room, u"sala"));
        cell += " "
                + htmlLink(roomFile(site, room), htmlText(room),
                           QStringLiteral(" class=\"sala\" aria-label=\"%1\"").arg(label));
    }
    return "<td>" + cell + "</td>";
}

QString classPage(const SiteContents &site, const SchoolClass &schoolClass)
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
                   + htmlLink(site.names.classCalendar(schoolClass.name),
                              QStringLiteral("Kalendarz klasy (plik iCalendar)"), QStringLiteral(" download"))
                   + "</p>\n";
    QString body = siteNavigation() + QStringLiteral("<main>\n<h1>Klasa %1</h1>\n").arg(name)
                   + writtenLine(site.written) + calendar
                   + weekTable("Tydzień klasy " + name, hasLessons, hours,
                               [&](int day, int lesson) { return dayCell(site, plan, day, lesson); })
                   + QStringLiteral("</main>\n");
    return htmlPage(QStringLiteral("Klasa %1 – plan lekcji").arg(name), body);
}

// Each class there, linked to its page, with its subject; two or more are
// a clash, said in words as well as in colour.
QString roomCell(const SiteContents &site, const QList<RoomUse> &uses)
{
    QStringList held;
    for (const RoomUse &use : uses)
        held << classLink(site, use.className) + (use.subject.isEmpty() ? QString() : " " + htmlText(use.subject));
    if (uses.size() > 1)
        return "<td class=\"kolizja\"><strong>Kolizja:</strong> " + held.join(QStringLiteral("<br>")) + "</td>";
    return "<td>" + held.join(QString()) + "</td>";
}

QString roomPage(const SiteContents &site, const RoomWeek &week)
{
    const QString title = htmlText(roomTitle(week.room));
    const auto used = [&week](int day) {
        for (int lesson = 1; lesson <= TPlanRecord::Rows; ++lesson) {
            if (!week.at(day, lesson).isEmpty())
                return true;
        }
        return false;
    };
    QString body = siteNavigation() + "<main>\n<h1>" + title + "</h1>\n" + writtenLine(site.written)
                   + weekTable("Tydzień: " + title, used, site.hours,
                               [&](int day, int lesson) { return roomCell(site, week.at(day, lesson)); })
                   + QStringLiteral("</main>\n");
    return htmlPage(title + QStringLiteral(" – plan lekcji"), body);
}

} // namespace

SiteContents siteContents(const School &school, QDate written, const std::optional<CalendarTerm> &calendars)
{
    QList<RoomWeek> rooms = roomWeeks(school.classes);
    QStringList classNames;
    for (const SchoolClass &schoolClass : school.classes)
        classNames << schoolClass.name;
    QStringList roomKeys;
    for (const RoomWeek &week : std::as_const(rooms))
        roomKeys << schoolTextKey(week.room);
    return {school,  std::move(rooms), SitePageNames(classNames, roomKeys), schoolHours(school.classes),
            written, calendars};
}

QStringList siteFileNames(const SiteContents &site)
{
    QStringList names;
    for (const SchoolClass &schoolClass : site.school.classes) {
        names << site.names.classPage(schoolClass.name);
        if (site.calendars)
            names << site.names.classCalendar(schoolClass.name);
    }
    for (const RoomWeek &week : site.rooms)
        names << roomFile(site, week.room);
    return names << SiteStyleFileName << SiteIndexFileName;
}

SiteFiles siteFiles(const SiteContents &site)
{
    SiteFiles files;
    files.pageNames = siteFileNames(site);
    files.pageNames.resize(files.pageNames.size() - 2); // the style sheet and the index
    // Each class's page, then its calendar when there is one; then the rooms.
    const qsizetype perClass = site.calendars ? 2 : 1;
    const qsizetype classFiles = site.school.classes.size() * perClass;
    files.page = [&site, perClass, classFiles](qsizetype i) {
        if (i >= classFiles)
            return roomPage(site, site.rooms[i - classFiles]).toUtf8();
        const SchoolClass &schoolClass = site.school.classes[i / perClass];
        if (i % perClass == 0)
            return classPage(site, schoolClass).toUtf8();
        const QDateTime stamp(site.written, QTime(0, 0), Qt::UTC);
        return classCalendar(schoolClass, site.calendars->first, site.calendars->last, stamp).ics;
    };
    files.style = {SiteStyleFileName, QByteArray(Style)};
    files.index = {SiteIndexFileName, indexPage(site).toUtf8()};
    return files;
}
