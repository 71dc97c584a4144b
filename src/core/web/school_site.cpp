#include "core/web/school_site.h"

#include "core/school/week_days.h"
#include "core/shared/io_error.h"
#include "core/shared/record_file.h"

#include <QDir>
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

// The level a class is listed under, as classOrder counts it: the name's
// leading digits without leading zeros; empty for none.
QStringView levelOf(QStringView name)
{
    qsizetype digits = 0;
    while (digits < name.size() && name[digits] >= u'0' && name[digits] <= u'9')
        ++digits;
    qsizetype zeros = 0;
    while (zeros < digits && name[zeros] == u'0')
        ++zeros;
    return name.sliced(zeros, digits - zeros);
}

// The classes come in classOrder, so those of one level follow each other.
QString indexPage(const QList<SchoolClass> &classes)
{
    QString body = QStringLiteral("<main>\n<h1>Plan lekcji</h1>\n");
    if (classes.isEmpty())
        body += QStringLiteral("<p>Brak klas.</p>\n");
    for (qsizetype first = 0; first < classes.size();) {
        const QStringView level = levelOf(classes[first].name);
        body += QStringLiteral("<section>\n<h2>%1</h2>\n<ul>\n")
                    .arg(level.isEmpty() ? QStringLiteral("Inne klasy") : "Klasy " + htmlText(level.toString()));
        qsizetype next = first;
        for (; next < classes.size() && levelOf(classes[next].name) == level; ++next)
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

void writeSchoolSite(const School &school, const QString &folder)
{
    // Should this fail, the first write tells why.
    QDir().mkpath(folder);
    const QDir site(folder);
    QList<std::pair<QString, QByteArray>> pages;
    for (const SchoolClass &schoolClass : school.classes)
        pages.append({site.filePath(classPageFileName(schoolClass.name)), classPage(schoolClass).toUtf8()});
    writeFiles(pages);
    recordfile::write(site.filePath(StyleFile), QByteArray(Style));
    // Last, so that it links to pages already there.
    recordfile::write(site.filePath(IndexFile), indexPage(school.classes).toUtf8());
}
