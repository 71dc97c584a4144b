#include "core/web/site_list.h"

#include "core/shared/open_folder.h"

#include <QUrl>

namespace {

const QString ListFile = QString::fromLatin1(SiteListFileName);

// A name of the list that the program could have written: an entry of the
// folder itself.
bool isSiteEntryName(const QString &name)
{
#ifdef Q_OS_WIN
    if (name.contains(u'\\') || name.contains(u':'))
        return false;
#endif
    return !name.isEmpty() && name != u'.' && name != QStringLiteral("..") && !name.contains(u'/')
           && name.compare(ListFile, SiteFileNameCase) != 0;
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
        if (isSiteEntryName(name) && !names.contains(name, SiteFileNameCase))
            names << name;
    }
    return names;
}

} // namespace

std::optional<QStringList> readSiteList(const OpenFolder &site)
{
    if (site.entry(ListFile).kind != OpenFolder::Kind::File)
        return std::nullopt;
    return listNames(site.read(ListFile));
}

void writeSiteList(const OpenFolder &site, const QStringList &names)
{
    site.replace(ListFile, listText(names));
}
