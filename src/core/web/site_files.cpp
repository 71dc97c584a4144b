#include "core/web/site_files.h"

#include "core/school/school_texts.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

const QString PageExtension = QStringLiteral(".html");
const QString CalendarExtension = QStringLiteral(".ics");
const QString RoomPrefix = QStringLiteral("sala-");
const QString TeacherPrefix = QStringLiteral("nauczyciel-");
const QString SubstitutionsPrefix = QStringLiteral("zastepstwa-");

QString shortHash(const QString &text, int digits)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex().left(digits));
}

// The name without its extension, within SiteNameBytes with the longest
// extension and a "~" and number after it: a longer one keeps what fits of
// its beginning, a character never split, and ends in "~" and a hash of
// `exact`.
QString withinLimit(const QString &stem, const QString &exact)
{
    const int room = SiteNameBytes - int(PageExtension.size()) - 4;
    if (stem.toUtf8().size() <= room)
        return stem;
    const QString hash = u'~' + shortHash(exact, 16);
    QString kept;
    int bytes = 0;
    for (qsizetype i = 0; i < stem.size(); ++i) {
        const qsizetype length = stem[i].isHighSurrogate() && i + 1 < stem.size() ? 2 : 1;
        const QString character = stem.mid(i, length);
        bytes += int(character.toUtf8().size());
        if (bytes > room - hash.size())
            break;
        kept += character;
        i += length - 1;
    }
    return kept + hash;
}

QString classPageStem(const QString &className)
{
    // "%" is the escape: "%25" itself, and the first letter of a name the
    // site's own files or the rooms' pages take, or that Windows keeps for a
    // device whatever its extension ("CON.html" is the console there), as
    // "%" and its code.
    static const QRegularExpression taken(QStringLiteral("^(index|con|prn|aux|nul|com[1-9]|lpt[1-9])$"),
                                          QRegularExpression::CaseInsensitiveOption);
    QString name = className;
    name.replace(u'%', QStringLiteral("%25"));
    if (taken.match(name).hasMatch() || name.startsWith(RoomPrefix, Qt::CaseInsensitive)
        || name.startsWith(TeacherPrefix, Qt::CaseInsensitive)
        || name.startsWith(SubstitutionsPrefix, Qt::CaseInsensitive))
        name = QStringLiteral("%%1").arg(name[0].unicode(), 2, 16).toUpper() + name.sliced(1);
    return withinLimit(name, className);
}

// Gives each page the name it has alone where no earlier page has it, else
// the first variant that no page has alone nor was given. Names compare
// case-folded.
class NameClaims {
public:
    NameClaims(const QList<QStringList> &alone)
    {
        for (const QStringList &names : alone) {
            for (const QString &name : names)
                m_alone.insert(name.toCaseFolded());
        }
        for (const QString &own : {SiteIndexFileName, SiteStyleFileName})
            m_given.insert(own.toCaseFolded());
    }

    // The stem for files of the extensions, taken for all of them.
    QString claim(const QString &stem, const QStringList &extensions)
    {
        QString chosen = stem;
        for (int variant = 2; !free(chosen, extensions, variant > 2); ++variant)
            chosen = stem + u'~' + QString::number(variant);
        for (const QString &extension : extensions)
            m_given.insert((chosen + extension).toCaseFolded());
        return chosen;
    }

private:
    bool free(const QString &stem, const QStringList &extensions, bool variant) const
    {
        return std::ranges::none_of(extensions, [&](const QString &extension) {
            const QString name = (stem + extension).toCaseFolded();
            return m_given.contains(name) || (variant && m_alone.contains(name));
        });
    }

    QSet<QString> m_alone;
    QSet<QString> m_given;
};

// The name without its extension of a room's or teacher's page: the prefix
// and the key in lower-case letters and digits; where that loses something
// (Polish letters without their marks, anything else as a hyphen), "-" and
// a short hash of the key follow.
QString keyPageStem(const QString &prefix, const QString &key)
{
    static const QString polish = QStringLiteral("ąćęłńóśźż");
    static const QString plain = QStringLiteral("acelnoszz");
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
    if (slug.endsWith(u'-'))
        slug.chop(1);
    // A lossless name holds no hyphen after the prefix; each other one ends
    // in a hyphen and the hash.
    const QString name = lossless ? prefix + slug : prefix + slug + u'-' + shortHash(key, 8);
    return withinLimit(name, key);
}

} // namespace

QString classPageFileName(const QString &className)
{
    return classPageStem(className) + PageExtension;
}

QString roomPageFileName(const QString &room)
{
    return keyPageStem(RoomPrefix, schoolTextKey(room)) + PageExtension;
}

namespace {

// The pages of rooms or teachers by their keys, sorted: each page's stem
// and the files it would have alone.
struct KeyedPages {
    QStringList keys;
    QStringList stems;
    QStringList files;
};

KeyedPages keyedPages(QStringList keys, const QString &prefix, const QStringList &extensions)
{
    std::ranges::sort(keys);
    KeyedPages pages{keys, {}, {}};
    for (const QString &key : std::as_const(keys)) {
        pages.stems << keyPageStem(prefix, key);
        for (const QString &extension : extensions)
            pages.files << pages.stems.last() + extension;
    }
    return pages;
}

} // namespace

SitePageNames::SitePageNames(const QStringList &classNames, const QStringList &roomKeys, const QStringList &teacherKeys)
{
    const QStringList withCalendar = {PageExtension, CalendarExtension};
    QStringList classStems;
    QStringList classFiles;
    for (const QString &name : classNames) {
        classStems << classPageStem(name);
        classFiles << classStems.last() + PageExtension << classStems.last() + CalendarExtension;
    }
    const KeyedPages rooms = keyedPages(roomKeys, RoomPrefix, {PageExtension});
    const KeyedPages teachers = keyedPages(teacherKeys, TeacherPrefix, withCalendar);
    NameClaims claims({classFiles, rooms.files, teachers.files});
    for (qsizetype i = 0; i < classNames.size(); ++i) {
        if (!m_classes.contains(classNames[i]))
            m_classes.insert(classNames[i], claims.claim(classStems[i], withCalendar));
    }
    for (qsizetype i = 0; i < rooms.keys.size(); ++i)
        m_rooms.insert(rooms.keys[i], claims.claim(rooms.stems[i], {PageExtension}) + PageExtension);
    for (qsizetype i = 0; i < teachers.keys.size(); ++i)
        m_teachers.insert(teachers.keys[i], claims.claim(teachers.stems[i], withCalendar));
}
