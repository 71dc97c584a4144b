#pragma once

#include "core/shared/record_file.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The program's tables kept as files that a spreadsheet opens and saves
// ("text, tab-separated"): a header line, then a line per row, the fields
// separated by tabs and quoted as spreadsheets quote them.

// The bytes as text: UTF-8 (a byte-order mark left out) when they are valid
// UTF-8, else Windows-1250, as a spreadsheet on a Polish Windows saves text.
QString tableFileText(QByteArrayView bytes);

// The file of a table: UTF-8 with a byte-order mark and CR LF line ends, as
// spreadsheets on Windows recognise it.
QByteArray tableFileBytes(const QStringList &header, const QList<QStringList> &rows);

// A row of a table's file: its fields, blanks at their ends left out, and
// the line it begins on.
struct TableRow {
    int line;
    QStringList fields;

    QString field(qsizetype index) const { return fields.value(index); }
};

// Tells the problems of one file, each with its line, in Polish:
// "przydzial.txt, wiersz 4: nie ma klasy 5Z".
class TableProblems {
public:
    TableProblems(QString fileName, QStringList &problems);
    void add(int line, const QString &problem);

private:
    QString m_fileName;
    QStringList &m_problems;
};

// The rows of a table's file after its header, blank lines left out; a
// wrong header is named and the rows read by the fields' places all the
// same, so that a save keeps them, and so are fields beyond the header's.
QList<TableRow> tableRows(QByteArrayView bytes, const QStringList &header, TableProblems &problems);

// A table's file as an editor keeps it: read with read permission only, its
// bytes remembered as read or saved, so that a save over another editor's
// is never unasked, and written crash-safely.
class RememberedFile {
public:
    explicit RememberedFile(QString path);

    const QString &path() const { return m_path; }

    // The file's bytes, remembered; none when nothing stands at the path.
    // Only a plain file is opened (a fifo would keep the open waiting); one
    // that cannot be read raises IoError, and counts as changed later.
    std::optional<QByteArray> read();
    // Whether the disk no longer holds what was read or saved: other
    // bytes, another file or none; a file that cannot be read counts as
    // changed. False before the first read or save.
    bool changedOnDisk() const;
    // Replaces the file whole (recordfile::write, whose watcher follows each
    // step) and remembers the bytes; a failing write raises IoError.
    void write(const QByteArray &bytes, const recordfile::SaveWatcher &watcher = {});

private:
    QString m_path;
    bool m_known = false;
    std::optional<QByteArray> m_bytes;
};
