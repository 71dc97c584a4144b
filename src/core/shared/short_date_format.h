#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

// The process-wide short date format, in the notation "dd/mm/yyyy": d the
// day, m the month, y the year, "/" the locale's date separator. The run
// history sets it at start-up and it is never set back; the today header and
// the run history write and read dates with it.
namespace shortdate {

void setFormat(const QString &pattern);
QString format();

// Digits are always Latin; the separator is the user's.
QString toText(const QDate &date, const QLocale &locale = QLocale::system());
QDate fromText(const QString &text, const QLocale &locale = QLocale::system());

} // namespace shortdate
