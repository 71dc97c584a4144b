#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// The names of the site's files, and the files with their bytes as the
// folder is given them to write.

inline const QString SiteIndexFileName = QStringLiteral("index.html");
inline const QString SiteStyleFileName = QStringLiteral("styl.css");

// The file name of a class's page: the name and ".html", but never the
// index's name, and two classes never share one.
QString classPageFileName(const QString &className);

// The class's calendar file: its page's name with ".ics".
QString classCalendarFileName(const QString &className);

// "sala-" and the room in lower-case letters and digits, Polish letters
// without their marks and anything else as a hyphen; where that loses
// something, or meets a class page's name (`classFiles`, in lower case), a
// short hash of the room's key follows, so that no two rooms share a name
// and a room keeps its own.
QString roomPageFileName(const QString &room, const QSet<QString> &classFiles);

struct SiteFile {
    QString name;
    QByteArray bytes;
};

// The site's files but the list, as they are written: the pages together,
// then the style sheet, then the index, last so that it links to pages
// already there.
struct SiteFiles {
    QList<SiteFile> pages; // the classes' pages, their calendars, the rooms' pages
    SiteFile style;
    SiteFile index;

    // The files' names in the order they are written.
    QStringList names() const;
};
