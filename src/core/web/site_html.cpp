/*
 * Builds the HTML fragments that the site's pages share, each as a QString: escaped text, links
 * with percent-encoded file names, the page frame, the dated line, the back link, the index's link
 * lists and the week table. The pieces nest. Callers pass finished HTML into htmlPage's body,
 * linksSection's links and weekTable's cells, so only plain text going in needs htmlText.
 */
#include "core/web/site_html.h"

#include "core/school/school_texts.h"
#include "core/school/week_days.h"
#include "core/timetable/plan_record.h"
#include "core/web/site_files.h"

#include <QList>
#include <QUrl>

QString htmlText(const QString &text)
{
    // toHtmlEscaped leaves the apostrophe alone; turning it into &#39; lets the result stand in an
    // attribute quoted with ' as well as with ".
    return visibleText(text).toHtmlEscaped().replace(u'\'', QStringLiteral("&#39;"));
}

QString htmlLink(const QString &file, const QString &text, const QString &attributes)
{
    // QUrl::toPercentEncoding encodes the name's UTF-8 bytes and keeps only ASCII letters, digits
    // and - . _ ~, so "1 A.html" becomes "1%20A.html". The result is plain ASCII, hence
    // fromLatin1.
    return QStringLiteral("<a href=\"%1\"%2>%3</a>")
        .arg(QString::fromLatin1(QUrl::toPercentEncoding(file)), attributes, text);
}

QString htmlPage(const QString &title, const QString &body)
{
    // The three values go into %1 to %3 in one pass, so a "%2" inside the title or body is left as
    // it stands.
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
        .arg(title, SiteStyleFileName, body);
}

QString writtenLine(QDate written)
{
    return QStringLiteral("<p class=\"stan\">Stan na %1</p>\n").arg(written.toString(QStringLiteral("dd.MM.yyyy")));
}

QString siteNavigation()
{
    return "<nav>" + htmlLink(SiteIndexFileName, QStringLiteral("Cała szkoła")) + "</nav>\n";
}

QString linksSection(const QString &heading, const QStringList &links)
{
    QString section = "<section>\n<h2>" + heading + "</h2>\n<ul>\n";
    for (const QString &link : links)
        section += "<li>" + link + "</li>\n";
    return section + QStringLiteral("</ul>\n</section>\n");
}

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
        // value() gives an empty string past the list's end, so with three hours given, lesson 5
        // is headed "5".
        const QString lessonHours = hours.value(lesson - 1);
        table += "<tr><th scope=\"row\">" + (lessonHours.isEmpty() ? QString::number(lesson) : htmlText(lessonHours))
                 + "</th>";
        for (const int day : std::as_const(days))
            table += cell(day, lesson);
        table += QStringLiteral("</tr>\n");
    }
    return table + QStringLiteral("</tbody>\n</table>\n</div>\n");
}
