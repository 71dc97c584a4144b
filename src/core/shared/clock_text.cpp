/*
 * Derives a QTime format from the locale's time patterns. The hour's width comes from the long
 * pattern, and the separator and marker position from the short one. Seconds are always included,
 * and the locale's own AM and PM texts are added here. Quoted literals are blanked first.
 */
#include "core/shared/clock_text.h"

#include <algorithm>

namespace {

bool isHour(QChar c)
{
    return c == u'h' || c == u'H';
}

bool isMarker(QChar c)
{
    return c == u'a' || c == u'A';
}

// A Qt format with its quoted literals blanked out, so that letters inside
// quotes are never taken for pattern letters.
QString withoutLiterals(const QString &format)
{
    // Quoted characters become spaces instead of being removed, so indices into the result match
    // the format.
    QString result = format;
    bool quoted = false;
    for (QChar &c : result) {
        if (c == u'\'') {
            quoted = !quoted;
            c = u' ';
        } else if (quoted) {
            c = u' ';
        }
    }
    return result;
}

// What stands between the hour and the minutes of the locale's short time.
QString timeSeparator(const QString &pattern, qsizetype hourEnd)
{
    QString separator;
    for (qsizetype i = hourEnd; i < pattern.size() && pattern[i] != u'm'; ++i)
        separator += pattern[i];
    // An empty or blank separator, as when a quoted literal was blanked, falls back to ":".
    return separator.isEmpty() || separator.trimmed().isEmpty() ? QStringLiteral(":") : separator;
}

} // namespace

ClockFormat::ClockFormat(const QLocale &locale)
    : m_am(locale.amText())
    , m_pm(locale.pmText())
{
    const QString pattern = withoutLiterals(locale.timeFormat(QLocale::ShortFormat));
    const QString longPattern = withoutLiterals(locale.timeFormat(QLocale::LongFormat));
    const auto hour = std::find_if(pattern.cbegin(), pattern.cend(), isHour) - pattern.cbegin();
    const auto longHour = std::find_if(longPattern.cbegin(), longPattern.cend(), isHour) - longPattern.cbegin();
    const bool leadingZero = longHour + 1 < longPattern.size() && isHour(longPattern[longHour + 1]);
    const qsizetype hourEnd = hour + ((hour + 1 < pattern.size() && isHour(pattern[hour + 1])) ? 2 : 1);
    const QString separator = QStringLiteral("'%1'").arg(timeSeparator(pattern, hourEnd));

    // For a short pattern "h:mm AP": hour 0, hourEnd 1, separator ":". The marker at 5 comes after
    // the hour, and m_digits becomes "h':'mm':'ss" followed by "AP".
    const auto marker = std::find_if(pattern.cbegin(), pattern.cend(), isMarker) - pattern.cbegin();
    if (marker < pattern.size())
        m_marker = marker < hour ? Marker::Before : Marker::After;
    // With a marker in the format QTime counts hours 1 to 12; the marker's
    // own text is the locale's, added below.
    const QString twelveHours = m_marker == Marker::None ? QString() : QStringLiteral("AP");
    m_digits = (leadingZero ? QStringLiteral("hh") : QStringLiteral("h")) + separator + QStringLiteral("mm") + separator
               + QStringLiteral("ss") + twelveHours;
}

QString ClockFormat::text(const QTime &time) const
{
    QString digits = time.toString(m_digits);
    if (m_marker == Marker::None)
        return digits;
    digits.chop(2); // QTime's own AM/PM
    // Hours below 12 take the AM text, so 00:30 is morning and 12:30 afternoon.
    const QString marker = time.hour() < 12 ? m_am : m_pm;
    return m_marker == Marker::Before ? marker + u' ' + digits : digits + u' ' + marker;
}

const ClockFormat &ClockFormat::user()
{
    // Built on the first call and kept for the rest of the run.
    static const ClockFormat format(QLocale::system());
    return format;
}

QString clockText(const QTime &time)
{
    return ClockFormat::user().text(time);
}

QString dateSeparator(const QLocale &locale)
{
    const QString pattern = withoutLiterals(locale.dateFormat(QLocale::ShortFormat));
    for (const QChar c : pattern) {
        // Letters, spaces and format characters such as direction marks are skipped, so
        // "dd.MM.yyyy" gives ".".
        if (!c.isLetter() && c.category() != QChar::Other_Format && !c.isSpace())
            return QString(c);
    }
    return QStringLiteral("/");
}
