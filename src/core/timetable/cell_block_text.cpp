/*
 * Converts between a CellBlock and the tab-separated text spreadsheets exchange. cellBlockToText
 * quotes only the cells that need it and ends every row, the last one included, with a line break.
 * cellBlockFromText undoes this one character at a time. It keeps the current row and cell,
 * whether it is inside quotes, and whether the current row has begun.
 */
#include "core/timetable/cell_block_text.h"

namespace {

QString quotedIfNeeded(const QString &cell)
{
    // Cells without a tab, line break or quote stay as they are; a"b becomes "a""b".
    if (!cell.contains(u'\t') && !cell.contains(u'\n') && !cell.contains(u'\r') && !cell.contains(u'"'))
        return cell;
    QString quoted = cell;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

} // namespace

QString cellBlockToText(const CellBlock &block)
{
    QString text;
    for (const QStringList &row : block) {
        QStringList cells;
        for (const QString &cell : row)
            cells << quotedIfNeeded(cell);
        // The last row gets a line break too, which the reader takes as the end of the block
        // rather than an empty row.
        text += cells.join(u'\t') + u'\n';
    }
    return text;
}

CellBlock cellBlockFromText(const QString &text)
{
    CellBlock block;
    QStringList row;
    QString cell;
    bool quoted = false;
    bool rowOpen = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        rowOpen = true;
        if (quoted) {
            // Inside quotes, a doubled quote is one quote and a single quote closes them.
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                cell += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                // Tabs and line breaks inside quotes belong to the cell.
                cell += c;
            }
        } else if (c == u'"' && cell.isEmpty()) {
            quoted = true;
        } else if (c == u'\t') {
            row << cell;
            cell.clear();
        } else if (c == u'\n' || c == u'\r') {
            // CR LF counts as one line break; a lone CR or LF also ends the row.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            row << cell;
            block << row;
            row.clear();
            cell.clear();
            rowOpen = false;
        } else {
            cell += c;
        }
    }
    // Text without a final line break still gives its last row: "a\tb" gives [["a", "b"]]; empty
    // text gives an empty block.
    if (rowOpen) {
        row << cell;
        block << row;
    }
    return block;
}
