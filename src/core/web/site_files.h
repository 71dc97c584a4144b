#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The names of the site's files, and the files with their bytes as the
// folder is given them to write.

inline const QString SiteIndexFileName = QStringLiteral("index.html");
inline const QString SiteStyleFileName = QStringLiteral("styl.css");

// The file name a class's page has unless another page's takes it
// (SitePageNames): the name and ".html", "%" as "%25", and the first letter
// of a name like the index's or a Windows device's (CON, PRN, AUX, NUL,
// COM1 to COM9, LPT1 to LPT9) or beginning with "sala-", "nauczyciel-" or
// "zastepstwa-" (in any case, for file systems that ignore it) as "%" and
// its code, so that a class page is never named like the index, a device, a
// room's page, a teacher's or a day's substitutions. A name too long for a file
// system (SiteNameBytes) keeps its beginning and ends in a hash of the
// whole name.
QString classPageFileName(const QString &className);

// The longest page or calendar name in bytes of UTF-8, and so in UTF-16
// units: far below the 255 of file systems, so that the site's folder may
// lie deep enough on Windows too.
inline constexpr int SiteNameBytes = 120;

// The names of a site's pages, each page its own whatever the classes,
// rooms and teachers are called, letter case aside as some file systems
// ignore it: each page has the name it would have alone but where an
// earlier page (classes first, in the order given, then rooms by key, then
// teachers by key) has that, and then the name with "~2", "~3" and so on
// before the extension, the first that no page would have alone. The same
// names, rooms and teachers give the same names at every run.
class SitePageNames {
public:
    // The rooms by their keys (school_texts.h), the teachers by theirs
    // (teacherKey).
    SitePageNames(const QStringList &classNames, const QStringList &roomKeys, const QStringList &teacherKeys = {});

    QString classPage(const QString &className) const { return m_classes.value(className) + QStringLiteral(".html"); }
    // The class's calendar file: its page's name with ".ics".
    QString classCalendar(const QString &className) const
    {
        return m_classes.value(className) + QStringLiteral(".ics");
    }
    QString roomPage(const QString &roomKey) const { return m_rooms.value(roomKey); }
    QString teacherPage(const QString &teacherKey) const
    {
        return m_teachers.value(teacherKey) + QStringLiteral(".html");
    }
    // The teacher's calendar file: the page's name with ".ics".
    QString teacherCalendar(const QString &teacherKey) const
    {
        return m_teachers.value(teacherKey) + QStringLiteral(".ics");
    }

private:
    QHash<QString, QString> m_classes; // the name without its extension
    QHash<QString, QString> m_rooms;
    QHash<QString, QString> m_teachers; // the name without its extension
};

// The file name a room's page has unless another page's takes it: "sala-"
// and the room in lower-case letters and digits; where that loses
// something (Polish letters without their marks, anything else as a
// hyphen), "-" and a short hash of the room's key follow ("sala--" and the
// hash where nothing is left), so that two rooms share no such name but by
// the hash. A teacher's page is named the same way from "nauczyciel-" and
// the short name's key ("nauczyciel-kw.html").
QString roomPageFileName(const QString &room);

struct SiteFile {
    QString name;
    QByteArray bytes;
};

// The site's files but the list, as they are written: the pages together,
// then the style sheet, then the index, last so that it links to pages
// already there. The pages are made one by one as they are written, so that
// a school of many rooms never holds every page's bytes at once.
struct SiteFiles {
    // The classes' pages, their calendars, the rooms' pages, the teachers'
    // pages and calendars, the substitution days' pages.
    QStringList pageNames;
    // The bytes of pageNames[i], made when asked for.
    std::function<QByteArray(qsizetype i)> page;
    SiteFile style;
    SiteFile index;

    // The files' names in the order they are written.
    QStringList names() const { return QStringList(pageNames) << style.name << index.name; }
};
