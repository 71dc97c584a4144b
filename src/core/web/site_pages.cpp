/*
 * Turns the school's plan into the site's pages and files. siteContents gathers once what every
 * page needs: the room weeks, the page names keyed the way the links below key them, the hours
 * and, with teacher tables, the assignment and the teacher weeks. siteFileNames lays the files out
 * in a fixed order. siteFiles hands out that list, with the style sheet and index split off,
 * together with a function that maps a file's position back to its owner and kind and renders it
 * on demand, so the two must keep the same order.
 */
#include "core/web/site_pages.h"

#include "core/school/school_texts.h"
#include "core/teachers/teacher_calendar.h"
#include "core/web/site_html.h"
#include "core/web/substitution_page.h"

#include <QDateTime>
#include <QTime>

namespace {

// The site's one style sheet: clashes tinted red, and the week table scrolling sideways in its own
// box on narrow screens. Below 600 pixels the spacing tightens. In print the page is landscape,
// the navigation is hidden and each main ends its page.
const char Style[] = R"(body { font-family: "Liberation Sans", Arial, sans-serif; margin: 1em; }
table { border-collapse: collapse; }
caption { text-align: left; font-weight: bold; padding: 0.2em 0; }
th, td { border: 1px solid #000; padding: 0.2em 0.4em; text-align: left; vertical-align: top; }
thead th { background: #eee; }
tbody th { white-space: nowrap; }
.sala, .nauczyciel { margin-left: 0.5em; color: #444; font-size: smaller; white-space: nowrap; }
.kolizja { background: #fcc; }
.stan { color: #444; }
.zmiany { font-weight: bold; }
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

// Rooms are named by schoolTextKey of their text, the same key siteContents hands SitePageNames,
// so a link and the page it points to get one name.
QString roomFile(const SiteContents &site, const QString &room)
{
    return site.names.roomPage(schoolTextKey(room));
}

// The room as a link to its page, read as "sala 12".
QString roomLink(const SiteContents &site, const QString &room)
{
    const QString label = htmlText(roomWithWord(room, u"sala"));
    return htmlLink(roomFile(site, room), htmlText(room),
                    QStringLiteral(" class=\"sala\" aria-label=\"%1\"").arg(label));
}

// Teachers likewise by teacherKey of the short name, as in siteContents.
QString teacherFile(const SiteContents &site, const Teacher &teacher)
{
    return site.names.teacherPage(teacherKey(teacher.shortName));
}

// The classes come in classOrder, so those of one level follow each other;
// the rooms follow them, and the teachers the rooms.
QString indexPage(const SiteContents &site)
{
    const QList<SchoolClass> &classes = site.school.classes;
    QString body = QStringLiteral("<main>\n<h1>Plan lekcji</h1>\n") + writtenLine(site.written)
                   + substitutionsSection(site);
    if (classes.isEmpty())
        body += QStringLiteral("<p>Brak klas.</p>\n");
    // Each pass takes the run of adjacent classes sharing classLevel, from `first` up to `next`,
    // as one section. The inner loop always takes at least classes[first], so `first` moves on
    // each pass. With classes 1a, 1b, 2a, where classLevel gives "1", "1", "2", two sections
    // result.
    for (qsizetype first = 0; first < classes.size();) {
        const QStringView level = classLevel(classes[first].name);
        QStringList links;
        qsizetype next = first;
        for (; next < classes.size() && classLevel(classes[next].name) == level; ++next)
            links << classLink(site, classes[next].name);
        // A class with no level joins the "Inne klasy" section; the level text is escaped because
        // the heading is HTML.
        body += linksSection(level.isEmpty() ? QStringLiteral("Inne klasy") : "Klasy " + htmlText(level.toString()),
                             links);
        first = next;
    }
    QStringList rooms;
    for (const RoomWeek &week : site.rooms)
        rooms << htmlLink(roomFile(site, week.room), htmlText(week.room));
    if (!rooms.isEmpty())
        body += linksSection(QStringLiteral("Sale"), rooms);
    QStringList teachers;
    for (const TeacherWeek &week : site.teachers)
        teachers << htmlLink(teacherFile(site, week.teacher), htmlText(teacherTitle(week.teacher)));
    if (!teachers.isEmpty())
        body += linksSection(QStringLiteral("Nauczyciele"), teachers);
    return htmlPage(QStringLiteral("Plan lekcji"), body + QStringLiteral("</main>\n"));
}

// The short names of the subject's teachers in the class, each a link to
// the teacher's page read as "nauczyciel Anna Kowalska"; none without the
// teachers' pages.
QString teacherLinks(const SiteContents &site, const QString &className, const QString &subject)
{
    if (!site.assignment)
        return {};
    QString links;
    for (const QString &shortName : site.assignment->teachersOf(className, subject)) {
        const Teacher *teacher = site.assignment->teacher(shortName);
        // A short name that the assignment lists but has no teacher for gets no link and is
        // skipped.
        if (!teacher)
            continue;
        // The label falls back to the short name when no full name is known, and is escaped for
        // the attribute.
        const QString label = htmlText("nauczyciel " + (teacher->fullName.isEmpty() ? shortName : teacher->fullName));
        links += " "
                 + htmlLink(teacherFile(site, *teacher), htmlText(shortName),
                            QStringLiteral(" class=\"nauczyciel\" aria-label=\"%1\"").arg(label));
    }
    return links;
}

// The subject, then its teachers and the room as links to their pages, the
// room read as "sala 12".
QString dayCell(const SiteContents &site, const SchoolClass &schoolClass, int day, int lesson)
{
    const TPlanRecord &plan = schoolClass.plan;
    const QString subject = plan.cell(subjectColumn(day), lesson);
    QString cell = htmlText(subject) + teacherLinks(site, schoolClass.name, subject);
    const QString room = plan.cell(roomColumn(day), lesson);
    // A room whose schoolTextKey is empty gets no link and no text.
    if (!schoolTextKey(room).isEmpty())
        cell += " " + roomLink(site, room);
    return "<td>" + cell + "</td>";
}

// The link to the calendar file beside the page, whose owner `whose` names
// ("klasy"); none where the calendars are not offered.
QString calendarLine(const SiteContents &site, const QString &file, const QString &whose)
{
    if (!site.calendars)
        return {};
    // `whose` goes into the link text unescaped, as its callers pass fixed Polish words;
    // `download` asks the browser to save the file rather than show it.
    return "<p>" + htmlLink(file, "Kalendarz " + whose + " (plik iCalendar)", QStringLiteral(" download")) + "</p>\n";
}

// Whether the week has a lesson on the day (a room's, a teacher's).
template<typename Week>
bool hasLessons(const Week &week, int day)
{
    for (int lesson = 1; lesson <= TPlanRecord::Rows; ++lesson) {
        if (!week.at(day, lesson).isEmpty())
            return true;
    }
    return false;
}

QString classPage(const SiteContents &site, const SchoolClass &schoolClass)
{
    const QString name = htmlText(schoolClass.name);
    const TPlanRecord &plan = schoolClass.plan;
    // Shadows the template hasLessons. For a class, a day counts as used when any lesson's subject
    // or room cell holds more than spaces, which is what brings a weekend column in.
    const auto hasLessons = [&plan](int day) {
        for (int lesson = 1; lesson <= TPlanRecord::Rows; ++lesson) {
            if (!plan.cell(subjectColumn(day), lesson).trimmed().isEmpty()
                || !plan.cell(roomColumn(day), lesson).trimmed().isEmpty())
                return true;
        }
        return false;
    };
    QStringList hours;
    // The class's own hours come from column 0 of its plan, lesson by lesson; rooms and teachers
    // use site.hours instead, gathered from all classes.
    for (int lesson = 1; lesson <= TPlanRecord::Rows; ++lesson)
        hours << plan.cell(0, lesson);
    QString body = siteNavigation() + QStringLiteral("<main>\n<h1>Klasa %1</h1>\n").arg(name)
                   + writtenLine(site.written) + classChangesLine(site, schoolClass.name)
                   + calendarLine(site, site.names.classCalendar(schoolClass.name), QStringLiteral("klasy"))
                   + weekTable("Tydzień klasy " + name, hasLessons, hours,
                               [&](int day, int lesson) { return dayCell(site, schoolClass, day, lesson); })
                   + QStringLiteral("</main>\n");
    return htmlPage(QStringLiteral("Klasa %1 – plan lekcji").arg(name), body);
}

// The lessons of one time in a room's or teacher's cell; two or more are a
// clash, said in words as well as in colour.
QString lessonsCell(const QStringList &lessons)
{
    // With one lesson the plain cell holds just it, and with none it is empty.
    if (lessons.size() > 1)
        return "<td class=\"kolizja\"><strong>Kolizja:</strong> " + lessons.join(QStringLiteral("<br>")) + "</td>";
    return "<td>" + lessons.join(QString()) + "</td>";
}

// A room's or teacher's week as a page: `name` is HTML, the heading too,
// and `calendar` the line of the calendar's link, if any.
template<typename Week, typename Cell>
QString weekPage(const SiteContents &site, const Week &week, const QString &name, const QString &heading,
                 const QString &calendar, Cell cell)
{
    const auto used = [&week](int day) { return hasLessons(week, day); };
    // The caption takes `name` as HTML, unescaped, so callers pass it already escaped.
    QString body = siteNavigation() + "<main>\n<h1>" + heading + "</h1>\n" + writtenLine(site.written) + calendar
                   + weekTable("Tydzień: " + name, used, site.hours,
                               [&](int day, int lesson) { return cell(week.at(day, lesson)); })
                   + QStringLiteral("</main>\n");
    return htmlPage(name + QStringLiteral(" – plan lekcji"), body);
}

// Each class there, linked to its page, with its subject.
QString roomPage(const SiteContents &site, const RoomWeek &week)
{
    const QString title = htmlText(roomTitle(week.room));
    // A room page uses its title as the heading too, and passes an empty calendar line.
    return weekPage(site, week, title, title, {}, [&](const QList<RoomUse> &uses) {
        QStringList held;
        for (const RoomUse &use : uses)
            held << classLink(site, use.className) + (use.subject.isEmpty() ? QString() : " " + htmlText(use.subject));
        return lessonsCell(held);
    });
}

// Each lesson given: its classes linked to their pages, the subject and the
// room linked to its page.
QString teacherPage(const SiteContents &site, const TeacherWeek &week)
{
    const QString calendar = calendarLine(site, site.names.teacherCalendar(teacherKey(week.teacher.shortName)),
                                          QStringLiteral("nauczyciela"));
    return weekPage(site, week, htmlText(teacherTitle(week.teacher)), htmlText(teacherWeekTitle(week.teacher)),
                    calendar, [&](const QList<TeacherLesson> &lessons) {
                        QStringList given;
                        // lessonsGiven groups the teacher's lessons of one time. Each group
                        // becomes one line: its classes joined by commas, then the subject and
                        // room of the group's first lesson. Two or more groups make lessonsCell
                        // mark a clash.
                        for (const QList<TeacherLesson> &group : lessonsGiven(lessons)) {
                            QStringList classes;
                            for (const TeacherLesson &lesson : group)
                                classes << classLink(site, lesson.className);
                            QString text = classes.join(QStringLiteral(", ")) + " " + htmlText(group.first().subject);
                            if (!group.first().room.isEmpty())
                                text += " " + roomLink(site, group.first().room);
                            given << text;
                        }
                        return lessonsCell(given);
                    });
}

} // namespace

SiteContents siteContents(const School &school, QDate written, const std::optional<CalendarTerm> &calendars,
                          const std::optional<TeacherTables> &teachers)
{
    QList<RoomWeek> rooms = roomWeeks(school.classes);
    QStringList classNames;
    for (const SchoolClass &schoolClass : school.classes)
        classNames << schoolClass.name;
    // roomKeys follow rooms one for one, and teacherKeys follow the teacher weeks, so
    // SitePageNames gets a key for each page that indexPage and siteFileNames will ask for.
    QStringList roomKeys;
    for (const RoomWeek &week : std::as_const(rooms))
        roomKeys << schoolTextKey(week.room);
    std::optional<TeacherAssignment> assignment;
    QList<TeacherWeek> weeks;
    QStringList teacherKeys;
    // Without teacher tables the assignment stays empty, so no teacher pages, teacher links or
    // teacher calendars are made.
    if (teachers) {
        assignment.emplace(*teachers);
        weeks = teacherWeeks(school.classes, *assignment);
        for (const TeacherWeek &week : std::as_const(weeks))
            teacherKeys << teacherKey(week.teacher.shortName);
    }
    // The result holds a reference to `school`, which must outlive it; the two substitution lists
    // start empty for the caller to fill.
    return {school,
            std::move(rooms),
            SitePageNames(classNames, roomKeys, teacherKeys),
            schoolHours(school.classes),
            written,
            calendars,
            std::move(assignment),
            std::move(weeks),
            {},
            {}};
}

QStringList siteFileNames(const SiteContents &site)
{
    // The order here is the order siteFiles decodes by position. For each class comes its page,
    // then, with a term, its calendar; then the rooms; then each teacher's page and calendar
    // likewise; then the substitution pages. The style sheet and the index are always the last
    // two.
    QStringList names;
    for (const SchoolClass &schoolClass : site.school.classes) {
        names << site.names.classPage(schoolClass.name);
        if (site.calendars)
            names << site.names.classCalendar(schoolClass.name);
    }
    for (const RoomWeek &week : site.rooms)
        names << roomFile(site, week.room);
    for (const TeacherWeek &week : site.teachers) {
        names << teacherFile(site, week.teacher);
        if (site.calendars)
            names << site.names.teacherCalendar(teacherKey(week.teacher.shortName));
    }
    for (const SubstitutionDay &day : site.substitutionPages)
        names << substitutionPageFileName(day.date);
    return names << SiteStyleFileName << SiteIndexFileName;
}

SiteFiles siteFiles(const SiteContents &site)
{
    SiteFiles files;
    files.pageNames = siteFileNames(site);
    // Drops the last two names, always the style sheet and the index; they come back as
    // files.style and files.index.
    files.pageNames.resize(files.pageNames.size() - 2); // the style sheet and the index
    // Each class's page, then its calendar when there is one; then the
    // rooms; then each teacher's page and calendar as the classes'; then
    // the substitution days.
    const qsizetype perOwner = site.calendars ? 2 : 1;
    const qsizetype classFiles = site.school.classes.size() * perOwner;
    const qsizetype roomsEnd = classFiles + site.rooms.size();
    const qsizetype teachersEnd = roomsEnd + site.teachers.size() * perOwner;
    // A worked case: three classes with a term (perOwner 2), two rooms and one teacher give
    // classFiles 6, roomsEnd 8 and teachersEnd 10. Position 5 is class 5/2 = 2, odd, so its
    // calendar. Position 7 is room 7 − 6 = 1. Position 9 is teacher (9 − 8)/2 = 0, odd, so its
    // calendar. Position 10 is the first substitution page.
    files.page = [&site, perOwner, classFiles, roomsEnd, teachersEnd](qsizetype i) {
        // Both kinds of calendar take midnight UTC of the day written as their stamp.
        const QDateTime stamp(site.written, QTime(0, 0), Qt::UTC);
        if (i >= teachersEnd)
            return substitutionPage(site, site.substitutionPages[i - teachersEnd]).toUtf8();
        if (i >= roomsEnd) {
            const TeacherWeek &week = site.teachers[(i - roomsEnd) / perOwner];
            if ((i - roomsEnd) % perOwner == 0)
                return teacherPage(site, week).toUtf8();
            // An odd offset arises only with perOwner 2, that is with a term, so *site.calendars
            // is set here and at the class calendar below.
            return teacherCalendar(week, site.hours, *site.calendars, stamp, site.calendarDays).ics;
        }
        if (i >= classFiles)
            return roomPage(site, site.rooms[i - classFiles]).toUtf8();
        const SchoolClass &schoolClass = site.school.classes[i / perOwner];
        if (i % perOwner == 0)
            return classPage(site, schoolClass).toUtf8();
        return classCalendar(schoolClass, *site.calendars, stamp).ics;
    };
    files.style = {SiteStyleFileName, QByteArray(Style)};
    files.index = {SiteIndexFileName, indexPage(site).toUtf8()};
    return files;
}
