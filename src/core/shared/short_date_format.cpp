/*
 * Keeps one pattern for the whole process in a function-local static. On each call it turns that
 * pattern into a QDate format, so a setFormat changes every later toText and fromText.
 */
#include "core/shared/short_date_format.h"

#include "core/shared/clock_text.h"

namespace shortdate {
namespace {

QString &currentPattern()
{
    static QString pattern = QStringLiteral("dd/mm/yyyy");
    return pattern;
}

// The pattern in QDate's notation, every separator a quoted literal.
QString qtFormat(const QLocale &locale)
{
    const QString separator = QStringLiteral("'%1'").arg(dateSeparator(locale));
    QString result;
    for (const QChar c : currentPattern()) {
        // Only d, m, y and / have meaning, and any other character becomes a quoted literal. For
        // example, "dd/mm/yyyy" with a "." separator gives "dd'.'MM'.'yyyy".
        if (c == u'd' || c == u'y')
            result += c;
        else if (c == u'm')
            result += u'M';
        else if (c == u'/')
            result += separator;
        else
            result += QStringLiteral("'%1'").arg(c);
    }
    return result;
}

} // namespace

void setFormat(const QString &pattern)
{
    currentPattern() = pattern;
}

QString format()
{
    return currentPattern();
}

QString toText(const QDate &date, const QLocale &locale)
{
    return date.toString(qtFormat(locale));
}

QDate fromText(const QString &text, const QLocale &locale)
{
    return QDate::fromString(text, qtFormat(locale));
}

} // namespace shortdate
