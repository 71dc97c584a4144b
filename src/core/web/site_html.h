#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

// The pieces of HTML that the site's pages share.

// Text from a plan file as HTML text or attribute value. Control characters,
// which a page may not hold, show as visibleText shows them.
QString htmlText(const QString &text);

// A link to a file of the site, its name percent-encoded; `text` is HTML
// already, and `attributes`, if any, start with a space.
QString htmlLink(const QString &file, const QString &text, const QString &attributes = {});

// A whole page in Polish, sized for phones too, with the site's style sheet.
QString htmlPage(const QString &title, const QString &body);

// The line that dates a page: "Stan na" and the day.
QString writtenLine(QDate written);

// The link back to the index.
QString siteNavigation();

// A section of the index: its heading and its links (HTML), one an item.
QString linksSection(const QString &heading, const QStringList &links);

// The week's table: a caption, the days shown (Monday to Friday always, the
// weekend's days only where `shown` says), a row per lesson named by its
// hours or, without them, its number, and each cell from `cell`.
QString weekTable(const QString &caption, const std::function<bool(int day)> &shown, const QStringList &hours,
                  const std::function<QString(int day, int lesson)> &cell);
