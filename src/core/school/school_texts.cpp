/*
 * Turns typed school texts into comparison keys and readable forms. schoolTextKey drops invisible
 * characters, trims and case-folds. SpellingGroups merges spellings by that key and keeps the
 * commonest one. NaturalOrder sorts the shown spellings. lookAlikeNames also reads compatibility
 * forms and look-alike letters as Latin and reports each group with codes through visibleText.
 */
#include "core/school/school_texts.h"

namespace {

// What a reader sees of the text: without the invisible characters, the
// no-break spaces as spaces.
QString withoutInvisible(QStringView text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case 0x00AD:
        case 0x200B:
        case 0x200C:
        case 0x200D:
        case 0x2060:
        case 0xFEFF:
            break;
        case 0x00A0:
        case 0x202F:
            shown += u' ';
            break;
        default:
            shown += c;
        }
    }
    return shown;
}

// The Cyrillic and Greek letters that look like the Latin letters of class
// names, and those.
const QString LookAlikeLetters = QStringLiteral("АВЕЅІЈКМНОРСТХУаеіјорсѕухԁһ"
                                                "ΑΒΕΖΗΙΚΜΝΟΡΤΥΧοικνρτυχ");
const QString LatinLetters = QStringLiteral("ABESIJKMHOPCTXYaeijopcsyxdh"
                                            "ABEZHIKMNOPTYXoikvptux");

QString lookAlikeKey(const QString &name)
{
    // Invisible characters go before trimming, so a zero-width space after a blank does not keep
    // the blank from being trimmed. NFKC then turns full-width forms into plain letters before the
    // look-alike mapping. Case is kept, so "1a" and "1A" stay apart.
    QString key = withoutInvisible(name).trimmed().normalized(QString::NormalizationForm_KC);
    for (QChar &c : key) {
        if (const qsizetype at = LookAlikeLetters.indexOf(c); at >= 0)
            c = LatinLetters[at];
    }
    return key;
}

// The name made visible, with the code of each character that may tell it
// apart from one that looks like it.
QString namedWithCodes(const QString &name)
{
    static const QList<uint> polish = QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ").toUcs4();
    QStringList codes;
    // toUcs4 joins surrogate pairs, so a character beyond U+FFFF gets one code of five or six hex
    // digits. The plain space lies outside 0x21 to 0x7E and is listed too.
    for (const uint c : name.toUcs4()) {
        if ((c > 0x20 && c < 0x7F) || polish.contains(c))
            continue;
        codes << "U+" + QString::number(c, 16).toUpper().rightJustified(4, u'0');
    }
    codes.removeDuplicates();
    return codes.isEmpty() ? visibleText(name) : visibleText(name) + " (" + codes.join(QStringLiteral(", ")) + ")";
}

} // namespace

QString schoolTextKey(QStringView text)
{
    return withoutInvisible(text).trimmed().toCaseFolded();
}

QStringList lookAlikeNames(const QList<SchoolClass> &classes)
{
    QList<QStringList> groups;
    QHash<QString, qsizetype> byKey;
    for (const SchoolClass &schoolClass : classes) {
        const QString &name = schoolClass.name;
        // Groups keep the order their keys first appear in, and byKey holds each key's index in
        // groups. An exact name met again is not added twice, so one name repeated gives no
        // warning.
        const QString key = lookAlikeKey(name);
        const auto known = byKey.constFind(key);
        if (known == byKey.cend()) {
            byKey.insert(key, groups.size());
            groups.append({name});
        } else if (!groups[*known].contains(name)) {
            groups[*known].append(name);
        }
    }
    QStringList lines;
    for (const QStringList &group : std::as_const(groups)) {
        if (group.size() < 2)
            continue;
        QStringList named;
        for (const QString &name : group)
            named << namedWithCodes(name);
        lines << "Podobne nazwy klas: " + named.join(QStringLiteral(", "));
    }
    return lines;
}

QString visibleText(QStringView text)
{
    QString visible;
    visible.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'\r' || c == u'\n') {
            // A CR directly followed by LF is consumed with it, so CR LF gives one symbol, not
            // two.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            visible += QChar(0x2424);
        } else if (c < 0x20) {
            // C0 symbols follow code order, so a tab (0x09) gives U+2409.
            visible += QChar(char16_t(0x2400 + c));
        } else if (c == 0x7F) {
            visible += QChar(0x2421);
        } else if (c >= 0x80 && c <= 0x9F) {
            visible += QChar::ReplacementCharacter;
        } else {
            visible += text[i];
        }
    }
    return visible;
}

int SpellingGroups::add(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return -1;
    // Spellings are counted by their trimmed text: " Sala" and "Sala" are one spelling, "SALA"
    // another of the same group.
    const QString spelling = trimmed.toString();
    auto known = m_spellings.find(spelling);
    if (known == m_spellings.end()) {
        const QString key = schoolTextKey(spelling);
        if (key.isEmpty())
            return -1;
        int group = m_byKey.value(key, -1);
        if (group < 0) {
            group = int(m_groups.size());
            m_byKey.insert(key, group);
            m_groups.append(Group{});
        }
        known = m_spellings.insert(spelling, {group, 0});
    }
    const int count = ++known->count;
    Group &group = m_groups[known->group];
    // Only a strictly higher count takes over. After "Sala" and "SALA" the group shows "Sala" (1
    // against 1), and a second "SALA" makes it show "SALA" (2 against 1).
    if (count > group.shownCount) {
        group.shown = spelling;
        group.shownCount = count;
    }
    return known->group;
}

int SpellingGroups::find(QStringView text) const
{
    return m_byKey.value(schoolTextKey(text), -1);
}

namespace {

bool startsDigits(QStringView text)
{
    return !text.isEmpty() && text.front().isDigit();
}

// The text's next run of digits or of other characters, taken off its front.
QStringView takeRun(QStringView &text)
{
    const bool digits = startsDigits(text);
    qsizetype end = 0;
    while (end < text.size() && text[end].isDigit() == digits)
        ++end;
    const QStringView run = text.first(end);
    text = text.sliced(end);
    return run;
}

// Compared by length without leading zeros, then digit by digit: no
// overflow however long the number.
int compareNumbers(QStringView a, QStringView b)
{
    // One digit always stays, so "000" compares as "0". "007" and "7" compare equal here, and the
    // final tie-break in operator() parts them.
    while (a.size() > 1 && a.front() == u'0')
        a = a.sliced(1);
    while (b.size() > 1 && b.front() == u'0')
        b = b.sliced(1);
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

} // namespace

NaturalOrder::NaturalOrder()
    : m_polish(QLocale(QLocale::Polish, QLocale::Poland))
{
    m_polish.setCaseSensitivity(Qt::CaseInsensitive);
}

bool NaturalOrder::operator()(QStringView a, QStringView b) const
{
    QStringView restA = a;
    QStringView restB = b;
    while (!restA.isEmpty() && !restB.isEmpty()) {
        // Runs compare as numbers only when both start with digits; "3" against "A" goes to the
        // collator.
        const bool numbers = startsDigits(restA) && startsDigits(restB);
        const QStringView runA = takeRun(restA);
        const QStringView runB = takeRun(restB);
        const int order = numbers ? compareNumbers(runA, runB) : m_polish.compare(runA, runB);
        if (order != 0)
            return order < 0;
    }
    // One side running out first is a prefix of the other: "1" against "1a" leaves "a", and the
    // shorter comes first.
    if (restA.isEmpty() != restB.isEmpty())
        return restA.isEmpty();
    // Texts equal so far, such as "Sala 3" and "sala 03", are ordered by raw UTF-16 comparison, so
    // distinct texts never tie.
    return a < b;
}
