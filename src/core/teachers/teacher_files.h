#pragma once

#include "core/shared/table_file.h"
#include "core/teachers/teacher_tables.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The teachers' tables as files in the plans' folder that a spreadsheet
// opens and saves ("text, tab-separated"): a header line, then a line per
// row, the fields separated by tabs and quoted as spreadsheets quote them.

inline const QString TeachersFileName = QStringLiteral("nauczyciele.txt");
inline const QString AssignmentFileName = QStringLiteral("przydzial.txt");
inline const QStringList TeachersHeader = {QStringLiteral("Skrót"), QStringLiteral("Imię i nazwisko"),
                                           QStringLiteral("Pensum")};
inline const QStringList AssignmentHeader = {QStringLiteral("Klasa"), QStringLiteral("Przedmiot"),
                                             QStringLiteral("Nauczyciel")};

// The highest weekly load a table may give.
inline constexpr int MaxTeachingLoad = 60;

// A load as a table writes it: blank is the default load, else a whole
// number from 0 to MaxTeachingLoad; none for any other text.
std::optional<int> loadFromText(QStringView text);

QList<QStringList> teacherRows(const QList<Teacher> &teachers);
QList<QStringList> assignmentRows(const QList<AssignmentRow> &assignment);

// Both tables read from their files' bytes (empty for a missing file), and
// every problem named with its file and line, in Polish: "przydzial.txt,
// wiersz 4: nie ma klasy 5Z". Blank lines and blanks at the ends of fields
// count for nothing. A row with a problem stays in the tables, so that a
// save keeps what it holds; a load that cannot be read is the default one.
// `classNames` are the classes that have a plan.
struct TeacherTablesRead {
    TeacherTables tables;
    QStringList problems;
    bool filesRead = true; // false when a file could not be read at all
};
TeacherTablesRead teacherTablesFromFiles(QByteArrayView teachersFile, QByteArrayView assignmentFile,
                                         const QStringList &classNames);
