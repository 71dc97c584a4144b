#pragma once

#include "core/shared/table_file.h"
#include "core/substitutions/substitution_day.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// A day's substitutions as a table a spreadsheet opens: one file per day in
// the plans' folder, "zastepstwa-2026-12-16.txt", a line per absence, class
// away and lesson to cover:
//   Rodzaj              Lekcja  Klasa   Przedmiot Sala Nauczyciel Zastępstwo
//   nieobecny           1, 2                            KW
//   klasa poza szkołą           2B
//   lekcja              3       1C, 1D  Historia  20   IH         BF
// A lesson's cover is the substitute's short name, "odwołana" or "łączona z
// 2B"; empty while none is chosen. Lessons empty for an absence or a class
// away: the whole day.

inline const QStringList SubstitutionHeader = {
    QStringLiteral("Rodzaj"), QStringLiteral("Lekcja"),     QStringLiteral("Klasa"),     QStringLiteral("Przedmiot"),
    QStringLiteral("Sala"),   QStringLiteral("Nauczyciel"), QStringLiteral("Zastępstwo")};

QString substitutionFileName(QDate date);
QByteArray substitutionFileBytes(const SubstitutionDay &day);
// The day from its file's bytes; every line that cannot be read is named
// among the problems and left out.
SubstitutionDay substitutionDayFromFile(QDate date, QByteArrayView bytes, QStringList &problems);

// The days kept in the working folder's PLAN, each file remembered as read
// or saved, so that a save over another editor's is never unasked.
class SubstitutionDays {
public:
    explicit SubstitutionDays(QString workingFolder);

    // The day as kept, empty but for its date when none is; a file that
    // cannot be read is named among the problems. Nothing is created.
    SubstitutionDay read(QDate date, QStringList &problems);
    // Every day kept in the month, by date, the problems named.
    QList<SubstitutionDay> readMonth(int year, int month, QStringList &problems);
    // Whether another editor saved, made or removed the day's file since
    // this one read or saved it.
    bool changedOnDisk(QDate date) const;
    // Writes the day's file crash-safely; a failing write raises IoError.
    void save(const SubstitutionDay &day, const recordfile::SaveWatcher &watcher = {});

private:
    RememberedFile &fileOf(QDate date);

    QString m_planFolder;
    QHash<QDate, RememberedFile> m_files;
};
