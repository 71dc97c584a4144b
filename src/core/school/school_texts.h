#pragma once

#include "core/school/school.h"

#include <QCollator>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// The school's rooms and subjects are texts typed by many hands: they are
// told apart with the blanks at both ends left out and letter case ignored
// (" SALA GIM. " is "Sala gim."), and an empty text is none. What does not
// show is ignored too: "1", a soft hyphen and "2" is room "12", and a
// no-break space is a space.

// What tells such a text apart: without the soft hyphen (U+00AD), the
// zero-width characters (U+200B to U+200D, U+2060, U+FEFF), no-break spaces
// (U+00A0, U+202F) as spaces, trimmed and case-folded.
QString schoolTextKey(QStringView text);

// Class names are file names, and a file system tells apart what a reader
// cannot: "1A" with a Cyrillic "А", or with a zero-width space, is another
// file beside "1A". Of the classes (each once, in the order given),
// the groups of two or more that look alike: the same once invisible
// characters are left out, compatibility forms (full-width letters) are
// read as their letters, and the Cyrillic and Greek letters that look like
// Latin ones as those. A line for each group: "Podobne nazwy klas: 1A, 1А
// (U+0410)", each name with the characters that may tell it apart, those
// neither printable ASCII nor Polish letters.
QStringList lookAlikeNames(const QList<SchoolClass> &classes);

// The text as an output shows it, where a control character would act on
// the reader instead (a terminal's escapes, a calendar's or a table's line
// breaks): a line break (CR LF, CR or LF) as one "␤" (U+2424), every other
// control of C0 and DEL as its symbol (U+2400 to U+2421, "␉" for a tab),
// and one of C1, which has no symbols, as the replacement character.
QString visibleText(QStringView text);

// Texts gathered into groups of one key, each group shown in the spelling
// its texts use most often, of equal counts the one met first.
class SpellingGroups {
public:
    // The text's group, made when new; -1 for a blank text.
    int add(QStringView text);
    // The text's group, -1 for none.
    int find(QStringView text) const;
    QString shown(int group) const { return m_groups[group].shown; }
    int size() const { return int(m_groups.size()); }

private:
    struct Group {
        QString shown;
        int shownCount = 0;
    };
    struct Spelling {
        int group;
        int count;
    };
    // Most cells repeat a spelling already met: one look-up finds its group.
    QHash<QString, Spelling> m_spellings;
    QHash<QString, int> m_byKey;
    QList<Group> m_groups;
};

// "2" before "12", "Sala 3" before "sala 10", "Historia" before "Środowisko":
// runs of digits compare as numbers, the rest in Polish alphabetical order
// without regard to letter case, whatever the system's language; texts equal
// so far compare as they are, so that the order is total. Made once for a
// sort: it holds the alphabet.
class NaturalOrder {
public:
    NaturalOrder();
    bool operator()(QStringView a, QStringView b) const;

private:
    QCollator m_polish;
};
