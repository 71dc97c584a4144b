#include "core/school/school_texts.h"

QString schoolTextKey(QStringView text)
{
    return text.trimmed().toString().toCaseFolded();
}

int SpellingGroups::add(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return -1;
    const QString spelling = trimmed.toString();
    auto known = m_spellings.find(spelling);
    if (known == m_spellings.end()) {
        const QString key = spelling.toCaseFolded();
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
        const bool numbers = startsDigits(restA) && startsDigits(restB);
        const QStringView runA = takeRun(restA);
        const QStringView runB = takeRun(restB);
        const int order = numbers ? compareNumbers(runA, runB) : m_polish.compare(runA, runB);
        if (order != 0)
            return order < 0;
    }
    if (restA.isEmpty() != restB.isEmpty())
        return restA.isEmpty();
    return a < b;
}
