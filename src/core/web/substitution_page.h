#pragma once

#include "core/substitutions/substitution_day.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

struct SiteContents;

// The day's substitutions on the school's site: a page of their own, a
// section of the index and a line on each class page they change.

// "zastepstwa-2026-12-16.html".
QString substitutionPageFileName(QDate date);
// The day whose page the file name is; none for any other name.
std::optional<QDate> substitutionPageDate(QStringView fileName);

// The day's page: its title (substitutionsTitle), "Stan na" the day written,
// and a row per lesson to cover: its number, the school's hours, the classes
// (each a link to its page), the absent teacher, the cover (coverText) and
// the room. A teacher is named as the site names them: with the teachers'
// pages by teacherTitle and a link to the page, else by the short name.
QString substitutionPage(const SiteContents &site, const SubstitutionDay &day);

// The index's section "Zastępstwa": a link to each day's page in the site's
// order, newest first; empty without any.
QString substitutionsSection(const SiteContents &site);

// The class page's line "Zmiany w planie:" with a link to the page of each
// day from the day written on that has a lesson of the class to cover;
// empty where none has. A past day's changes are no news.
QString classChangesLine(const SiteContents &site, const QString &className);
