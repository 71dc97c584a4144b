#pragma once

#include "core/shared/record_file.h"
#include "core/shared/table_file.h"
#include "core/year/school_year.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

// The school year as a table in the plans' folder that a spreadsheet opens
// and saves ("text, tab-separated"), a line for the year and one for each
// stretch of days off, the dates as 2026-09-01:
//   Od          Do          Rodzaj       Nazwa
//   2026-09-01  2027-06-25  rok szkolny
//   2026-11-11  2026-11-11  święto       Narodowe Święto Niepodległości
//   2027-02-15  2027-02-28  przerwa      Ferie zimowe
//   2027-05-04              wolne        Egzamin ósmoklasisty
// A blank Do is the day of Od alone.

inline const QString YearFileName = QStringLiteral("rok.txt");
inline const QStringList YearHeader = {QStringLiteral("Od"), QStringLiteral("Do"), QStringLiteral("Rodzaj"),
                                       QStringLiteral("Nazwa")};
inline const QString YearKind = QStringLiteral("rok szkolny");

// A kind as the table writes it: "święto", "przerwa", "wolne".
QString dayOffKindText(DayOff::Kind kind);

// The year's rows as its file holds them after the header, the year's own
// first when it is set.
QList<QStringList> yearRows(const SchoolYear &year);
// A stretch of days off as a row of the table.
QStringList dayOffRow(const DayOff &day);

// A row of the table read: the year's own or a stretch of days off, or
// what is wrong with it, in Polish.
struct YearRow {
    bool ofYear = false; // the year's own row
    DayOff day;          // its dates (and, but for the year's row, kind and name)
    QString problem;     // empty when it was read
};
YearRow readYearRow(const QStringList &fields);

QByteArray yearFileBytes(const SchoolYear &year);
// The year from its file's bytes: every row that cannot be read named among
// the problems with its line ("rok.txt, wiersz 3: ...") and left out. A
// year without its own row is not set.
SchoolYear yearFromFile(QByteArrayView bytes, QStringList &problems);

// The working folder's year file as an editor keeps it: remembered as read
// or saved, so that a save over another editor's is never unasked.
class YearDocument {
public:
    explicit YearDocument(const QString &workingFolder);

    const QString &path() const { return m_file.path(); }

    // The year kept, not set when there is no file; a file that cannot be
    // read is named among the problems. Nothing is created.
    SchoolYear read(QStringList &problems);
    // Whether another editor saved, made or removed the file since this one
    // read or saved it.
    bool changedOnDisk() const { return m_file.changedOnDisk(); }
    // Writes the file crash-safely; a failing write raises IoError.
    void save(const SchoolYear &year, const recordfile::SaveWatcher &watcher = {});

private:
    RememberedFile m_file;
};
