#pragma once

#include <QCollator>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>

// The school's rooms and subjects are texts typed by many hands: they are
// told apart with the blanks at both ends left out and letter case ignored
// (" SALA GIM. " is "Sala gim."), and an empty text is none.

// What tells such a text apart: trimmed and case-folded.
QString schoolTextKey(QStringView text);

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
