/*
 * Builds the school site's substitution pages as HTML text and maps each day to its page's file
 * name and back. substitutionPage renders one SubstitutionDay as a table, one row per lesson to
 * cover, through the cell helpers in the anonymous namespace. substitutionsSection and
 * classChangesLine link to those pages from the index and from class pages, walking
 * site.substitutionPages in its own order. Everything reads from SiteContents: the school's
 * classes and hours, the teacher assignment, the page names and the day written.
 */
#include "core/web/substitution_page.h"

#include "core/web/site_html.h"
#include "core/web/site_pages.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// Day, month and year with zero padding, used as the short link text on class pages.
QString dateText(QDate date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

QString classLinks(const SiteContents &site, const QStringList &classes)
{
    QStringList links;
    for (const QString &name : classes) {
        // A class gets a link only when the school has a class of that exact name, since only
        // those have pages. For classes "1a" and "2b" where only "1a" has a page, the result is a
        // link to 1a, then plain "2b".
        const bool hasPage = std::ranges::any_of(
            site.school.classes, [&](const SchoolClass &schoolClass) { return schoolClass.name == name; });
        links << (hasPage ? htmlLink(site.names.classPage(name), htmlText(name)) : htmlText(name));
    }
    return links.join(QStringLiteral(", "));
}

QString teacherName(const SiteContents &site, const QString &shortName)
{
    // With no assignment, or no teacher of that short name, the escaped short name is shown
    // without a link.
    const Teacher *teacher = site.assignment ? site.assignment->teacher(shortName) : nullptr;
    if (!teacher)
        return htmlText(shortName);
    // The page name comes from teacherKey of the teacher's own short name, and the link text from
    // teacherTitle.
    return htmlLink(site.names.teacherPage(teacherKey(teacher->shortName)), htmlText(teacherTitle(*teacher)));
}

QString coverCell(const SiteContents &site, const Cover &cover)
{
    // Only a Substitute cover names a teacher. Every other kind is described by coverText.
    if (cover.kind == Cover::Kind::Substitute)
        return teacherName(site, cover.teacher);
    return htmlText(coverText(cover));
}

QString lessonRow(const SiteContents &site, const LessonToCover &lesson)
{
    const QStringList cells = {
        htmlText(site.hours.value(lesson.lesson - 1)), classLinks(site, lesson.classes), htmlText(lesson.subject),
        teacherName(site, lesson.absentTeacher),       coverCell(site, lesson.cover),    htmlText(lesson.room)};
    // The lesson number is the row's header cell. The six other cells follow in the column order
    // of the table head.
    return "<tr><th scope=\"row\">" + QString::number(lesson.lesson) + "</th><td>"
           + cells.join(QStringLiteral("</td><td>")) + "</td></tr>\n";
}

} // namespace

QString substitutionPageFileName(QDate date)
{
    // Quoted parts are literal in QDate::toString, so only yyyy, MM and dd are replaced by the
    // date's digits.
    return date.toString(QStringLiteral("'zastepstwa-'yyyy-MM-dd'.html'"));
}

std::optional<QDate> substitutionPageDate(QStringView fileName)
{
    // Static, so the pattern is compiled once and shared by every call.
    static const QRegularExpression name(QStringLiteral("^zastepstwa-(\\d{4})-(\\d\\d)-(\\d\\d)\\.html$"));
    const QRegularExpressionMatch match = name.match(fileName.toString());
    if (!match.hasMatch())
        return std::nullopt;
    // The pattern only ensures digits. Month 13 or day 31 of a short month gives an invalid QDate,
    // which the next check rejects.
    const QDate date(match.capturedView(1).toInt(), match.capturedView(2).toInt(), match.capturedView(3).toInt());
    // Only the name the date itself gives: no second page of one day.
    if (!date.isValid() || substitutionPageFileName(date) != fileName)
        return std::nullopt;
    return date;
}

QString substitutionPage(const SiteContents &site, const SubstitutionDay &day)
{
    const QString title = htmlText(substitutionsTitle(day.date));
    QString body = siteNavigation() + "<main>\n<h1>" + title + "</h1>\n" + writtenLine(site.written);
    // A day with nothing to cover gets a sentence rather than an empty table.
    if (day.lessons.isEmpty()) {
        body += QStringLiteral("<p>Brak lekcji do zastępstwa.</p>\n");
    } else {
        body += "<div class=\"tydzien\">\n<table>\n<caption>" + title
                + "</caption>\n<thead>\n<tr><th scope=\"col\">Lekcja</th><th scope=\"col\">Godziny</th>"
                  "<th scope=\"col\">Klasa</th><th scope=\"col\">Przedmiot</th><th scope=\"col\">Nieobecny</th>"
                  "<th scope=\"col\">Zastępstwo</th><th scope=\"col\">Sala</th></tr>\n</thead>\n<tbody>\n";
        // Rows keep the order of day.lessons; nothing here sorts them.
        for (const LessonToCover &lesson : day.lessons)
            body += lessonRow(site, lesson);
        body += QStringLiteral("</tbody>\n</table>\n</div>\n");
    }
    return htmlPage(title, body + QStringLiteral("</main>\n"));
}

QString substitutionsSection(const SiteContents &site)
{
    QStringList links;
    for (const SubstitutionDay &day : site.substitutionPages)
        links << htmlLink(substitutionPageFileName(day.date), htmlText(substitutionsTitle(day.date)));
    // Returns an empty string without any page, so the index shows no empty "Zastępstwa" heading.
    return links.isEmpty() ? QString() : linksSection(QStringLiteral("Zastępstwa"), links);
}

QString classChangesLine(const SiteContents &site, const QString &className)
{
    QStringList links;
    for (const SubstitutionDay &day : site.substitutionPages) {
        // Days before site.written are skipped even when they touch the class. If written is the
        // 10th, a day on the 9th with a lesson of the class gets no link, while the 10th itself
        // does.
        const bool changed = day.date >= site.written && std::ranges::any_of(day.lessons, [&](const LessonToCover &l) {
                                 return l.classes.contains(className);
                             });
        if (changed)
            links << htmlLink(substitutionPageFileName(day.date), dateText(day.date));
    }
    if (links.isEmpty())
        return {};
    return "<p class=\"zmiany\">Zmiany w planie: " + links.join(QStringLiteral(", ")) + "</p>\n";
}
