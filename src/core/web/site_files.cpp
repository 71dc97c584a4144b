#include "core/web/site_files.h"

#include "core/school/school_texts.h"

#include <QCryptographicHash>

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

QString classCalendarFileName(const QString &className)
{
    QString name = classPageFileName(className);
    name.chop(5);
    return name + QStringLiteral(".ics");
}

QString roomPageFileName(const QString &room, const QSet<QString> &classFiles)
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

QStringList SiteFiles::names() const
{
    QStringList names;
    for (const SiteFile &page : pages)
        names << page.name;
    return names << style.name << index.name;
}
