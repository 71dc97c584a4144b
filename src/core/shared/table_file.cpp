/*
 * Turns a table file's bytes into text and then into numbered rows, and writes rows back as UTF-8.
 * tableRows decodes with tableFileText, splits with cellBlockFromText, checks and drops the
 * header, and reports through TableProblems, which appends to a list the caller owns.
 * RememberedFile keeps the bytes last read or written, so that changedOnDisk can compare them with
 * a fresh read.
 */
#include "core/shared/table_file.h"

#include "core/school/school_texts.h"
#include "core/shared/io_error.h"
#include "core/shared/shared_file.h"
#include "core/shared/short_string.h"
#include "core/timetable/cell_block_text.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace {

constexpr QByteArrayView ByteOrderMark = "\xEF\xBB\xBF";

// The line breaks inside a row's quoted fields: CR LF, CR or LF each one.
int lineBreaksIn(const QStringList &fields)
{
    int breaks = 0;
    for (const QString &field : fields)
        breaks += int(field.count(u'\n') + field.count(u'\r') - field.count(QStringLiteral("\r\n")));
    return breaks;
}

// The rows of the text that are not blank, the header among them.
QList<TableRow> fileRows(const QString &text)
{
    QList<TableRow> rows;
    int line = 1;
    for (const QStringList &cells : cellBlockFromText(text)) {
        TableRow row{line, {}};
        for (const QString &cell : cells)
            row.fields << cell.trimmed();
        // Trailing empty fields are removed first, so a line of nothing but tabs counts as blank.
        while (!row.fields.isEmpty() && row.fields.last().isEmpty())
            row.fields.removeLast();
        if (!row.fields.isEmpty())
            rows << row;
        // Blank rows still advance the count, and a row spans one line plus one for each break
        // inside its quoted fields, so each number is the line the row begins on in the file.
        line += 1 + lineBreaksIn(cells);
    }
    return rows;
}

bool isHeader(const TableRow &row, const QStringList &header)
{
    if (row.fields.size() != header.size())
        return false;
    for (qsizetype i = 0; i < header.size(); ++i) {
        // Each field is compared by schoolTextKey rather than as typed.
        if (schoolTextKey(row.fields[i]) != schoolTextKey(header[i]))
            return false;
    }
    return true;
}

} // namespace

QString tableFileText(QByteArrayView bytes)
{
    if (bytes.startsWith(ByteOrderMark))
        bytes = bytes.sliced(ByteOrderMark.size());
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    // The decoder runs over the whole input at once, so any invalid sequence sets hasError. Then
    // the same bytes, with the mark already removed, are read as Windows-1250.
    return utf8.hasError() ? win1250::decode(bytes) : text;
}

QByteArray tableFileBytes(const QStringList &header, const QList<QStringList> &rows)
{
    QByteArray bytes = ByteOrderMark.toByteArray();
    for (const QStringList &row : QList<QStringList>{header} + rows) {
        // A line break inside a quoted field stays as it is.
        QString line = cellBlockToText({row});
        // The row's text loses its last character, taken here as the row's own end, and gets CR LF
        // instead.
        line.chop(1);
        bytes += line.toUtf8() + "\r\n";
    }
    return bytes;
}

TableProblems::TableProblems(QString fileName, QStringList &problems)
    : m_fileName(std::move(fileName))
    , m_problems(problems)
{
}

void TableProblems::add(int line, const QString &problem)
{
    m_problems << m_fileName + QStringLiteral(", wiersz ") + QString::number(line) + QStringLiteral(": ") + problem;
}

QList<TableRow> tableRows(QByteArrayView bytes, const QStringList &header, TableProblems &problems)
{
    QList<TableRow> rows = fileRows(tableFileText(bytes));
    if (rows.isEmpty())
        return rows;
    const TableRow first = rows.takeFirst();
    if (!isHeader(first, header))
        problems.add(first.line, "nagłówek powinien brzmieć: " + header.join(QStringLiteral(", ")));
    for (const TableRow &row : std::as_const(rows)) {
        // Nothing is cut here: the row keeps its extra fields, and only the message tells of them.
        if (row.fields.size() > header.size())
            problems.add(row.line, QStringLiteral("pola po %1. zostaną pominięte").arg(header.size()));
    }
    return rows;
}

RememberedFile::RememberedFile(QString path)
    : m_path(std::move(path))
{
}

std::optional<QByteArray> RememberedFile::read()
{
    m_known = true;
    m_bytes = QByteArray(); // a file that cannot be read differs from any later
    const QFileInfo entry(m_path);
    // A dangling symlink does not exist as a file but is a link, so it is not taken for no file.
    // It then fails the isFile test below with AccessDenied.
    if (!entry.exists() && !entry.isSymLink()) {
        // With no file, m_bytes becomes nullopt, so a later check finds no change while the path
        // stays empty.
        m_bytes.reset();
        return m_bytes;
    }
    if (!entry.isFile())
        throw IoError(IoError::AccessDenied);
    QFile file(m_path);
    if (const int code = sharedfile::open(file, QIODevice::ReadOnly))
        throw IoError(code);
    QByteArray bytes = file.readAll();
    // readAll gives back what it got before an error, so the device's error is checked rather than
    // the size.
    if (file.error() != QFileDevice::NoError)
        throw IoError(IoError::codeForFailure(file, IoError::GeneralFailure));
    m_bytes = bytes;
    return m_bytes;
}

bool RememberedFile::changedOnDisk() const
{
    if (!m_known)
        return false;
    // A separate object does the read, so this const method leaves m_known and m_bytes as they
    // were. A read that throws counts as changed, and nullopt against bytes counts as changed too.
    RememberedFile now(m_path);
    try {
        return now.read() != m_bytes;
    } catch (const IoError &) {
        return true;
    }
}

void RememberedFile::write(const QByteArray &bytes, const recordfile::SaveWatcher &watcher)
{
    // The remembered bytes change only after recordfile::write returns, so a write that throws
    // leaves the old ones in place.
    recordfile::write(m_path, bytes, watcher);
    m_known = true;
    m_bytes = bytes;
}
