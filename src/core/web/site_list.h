#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class OpenFolder;

// The file in the site's folder that lists, one name a line, the files the
// program wrote there: only those are ever replaced or removed.
inline constexpr char SiteListFileName[] = ".tabulo-strony";

// Windows finds "1a.html" for "1A.html"; Linux only the name as written.
#ifdef Q_OS_WIN
inline constexpr Qt::CaseSensitivity SiteFileNameCase = Qt::CaseInsensitive;
#else
inline constexpr Qt::CaseSensitivity SiteFileNameCase = Qt::CaseSensitive;
#endif

// The names the folder's list holds, when it has one (a regular file, not a
// link): each once, and only those the program could have written there,
// entries of the folder itself other than the list. Raises IoError when the
// list cannot be read.
std::optional<QStringList> readSiteList(const OpenFolder &site);

// Replaces the folder's list with the names, crash-safely.
void writeSiteList(const OpenFolder &site, const QStringList &names);
