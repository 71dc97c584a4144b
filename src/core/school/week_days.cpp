/*
 * Reads a day a user types by putting it through plainLetters and looking it up in one table of
 * day names, abbreviations and the numbers 1 to 7, all keyed in that same plain form.
 */
#include "core/school/week_days.h"

#include <QHash>

namespace {

// Without Polish letters, so that "Środa" and "sroda" meet.
QString plainLetters(QStringView text)
{
    static const QString polish = QStringLiteral("ąćęłńóśźż");
    static const QString plain = QStringLiteral("acelnoszz");
    // Lower case comes first, so "Ś" becomes "ś" and then "s"; "ź" and "ż" both become "z".
    QString result = text.trimmed().toString().toLower();
    for (QChar &c : result) {
        if (const qsizetype at = polish.indexOf(c); at >= 0)
            c = plain[at];
    }
    return result;
}

} // namespace

std::optional<int> dayFromText(QStringView text)
{
    static const QHash<QString, int> days = [] {
        QHash<QString, int> named;
        const QStringList abbreviations[DaysInWeek] = {{"pon", "pn"},         {"wt", "wto"},  {"sr", "sro"},
                                                       {"czw", "cz"},         {"pt", "piat"}, {"sob", "so"},
                                                       {"nd", "niedz", "ndz"}};
        for (int day = 0; day < DaysInWeek; ++day) {
            named.insert(plainLetters(dayName(day)), day);
            named.insert(QString::number(day + 1), day);
            for (const QString &abbreviation : abbreviations[day])
                named.insert(abbreviation, day);
        }
        return named;
    }();
    QString key = plainLetters(text);
    // One trailing dot goes, so "Śr." becomes "sr" and gives 2.
    if (key.endsWith(u'.'))
        key.chop(1);
    const auto found = days.constFind(key);
    return found == days.cend() ? std::nullopt : std::optional<int>(*found);
}
