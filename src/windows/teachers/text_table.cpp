/*
 * Implements the spreadsheet-like text table. Every cell is written through setText, which stores
 * the text both as shown and under Qt::UserRole, so textBeforeEdit can later set a user's edit
 * against the program's last value. Copy and paste move tab-separated blocks through the clipboard
 * with cellBlockToText and cellBlockFromText, reached from keyPressEvent and from the context
 * menu's actions. Pasting and removing rows end by emitting edited, and so does the user's typing
 * through itemChanged, while the program's own writes stay silent.
 */
#include "windows/teachers/text_table.h"

#include "core/school/school_texts.h"
#include "core/timetable/cell_block_text.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSignalBlocker>

#include <algorithm>
#include <functional>
#include <tuple>

namespace {

bool isHeader(const QStringList &row, const QStringList &header)
{
    // A row counts as the header when its first fields match the header's by schoolTextKey rather
    // than as typed; fields past the header's length are allowed.
    return row.size() >= header.size()
           && std::ranges::equal(row.first(header.size()), header, [](const QString &a, const QString &b) {
                  return schoolTextKey(a) == schoolTextKey(b);
              });
}

} // namespace

TextTable::TextTable(const QStringList &header, const QString &accessibleName, QWidget *parent)
    : QTableWidget(0, int(header.size()), parent)
    , m_header(header)
{
    setHorizontalHeaderLabels(header);
    setAccessibleName(accessibleName);
    horizontalHeader()->setStretchLastSection(true);
    // Their keys are the table's own (keyPressEvent), shown in the menu.
    for (const auto &[text, key, run] : {std::tuple{"Kopiuj", QKeySequence::Copy, &TextTable::copy},
                                         std::tuple{"Wklej", QKeySequence::Paste, &TextTable::paste}}) {
        auto *action = new QAction(text, this);
        action->setShortcut(key);
        // Widget context keeps these keys from acting while focus is in another widget, such as
        // the other table in the same window.
        action->setShortcutContext(Qt::WidgetShortcut);
        addAction(action);
        connect(action, &QAction::triggered, this, run);
    }
    setContextMenuPolicy(Qt::ActionsContextMenu);
    // Only the user's typing reaches edited this way, since setText blocks the table's signals
    // while it writes.
    connect(this, &QTableWidget::itemChanged, this, &TextTable::edited);
}

QList<QStringList> TextTable::rows() const
{
    QList<QStringList> rows;
    for (int row = 0; row < rowCount(); ++row) {
        // Each table row gets its list first, so a row of empty cells still yields one empty
        // string per column.
        QStringList &fields = rows.emplaceBack();
        for (int column = 0; column < columnCount(); ++column)
            fields << text(row, column).trimmed();
    }
    return rows;
}

void TextTable::setRows(const QList<QStringList> &rows)
{
    // Dropping every row first means no old text or before-edit value survives among the new rows.
    setRowCount(0);
    appendRows(rows);
}

int TextTable::appendRows(const QList<QStringList> &rows)
{
    const int first = rowCount();
    setRowCount(first + int(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < columnCount(); ++column)
            setText(first + row, column, rows[row].value(column));
    }
    // With 3 rows present and 2 appended, rows 3 and 4 are written and 3 is returned.
    return first;
}

QString TextTable::text(int row, int column) const
{
    const QTableWidgetItem *cell = item(row, column);
    return cell ? cell->text() : QString();
}

void TextTable::setText(int row, int column, const QString &text)
{
    // Without the blocker setItem would raise itemChanged, and a program write would count as the
    // user's edit.
    const QSignalBlocker blocker(this);
    auto *cell = new QTableWidgetItem(text);
    // The user's typing changes only the display text, so this role keeps the value as the program
    // set it.
    cell->setData(Qt::UserRole, text);
    setItem(row, column, cell);
}

QString TextTable::textBeforeEdit(int row, int column) const
{
    const QTableWidgetItem *cell = item(row, column);
    return cell ? cell->data(Qt::UserRole).toString() : QString();
}

// A block copied whole from such a table comes back without its header.
void TextTable::paste()
{
    CellBlock block = cellBlockFromText(QGuiApplication::clipboard()->text());
    if (!block.isEmpty() && isHeader(block.first(), m_header))
        block.removeFirst();
    if (block.isEmpty())
        return;
    // With no current cell (-1) the block lands at row 0, column 0.
    const int top = std::max(currentRow(), 0);
    const int left = std::max(currentColumn(), 0);
    // Rows are added as the block needs them, but columns never are: fields beyond the last column
    // are dropped below.
    setRowCount(std::max(rowCount(), top + int(block.size())));
    for (int row = 0; row < block.size(); ++row) {
        for (int column = 0; column < block[row].size() && left + column < columnCount(); ++column)
            setText(top + row, left + column, block[row][column]);
    }
    emit edited();
}

void TextTable::copy()
{
    CellBlock block;
    const QModelIndexList chosen = selectedIndexes();
    if (chosen.isEmpty()) {
        // The header goes first so that paste recognises and strips it again.
        block = QList<QStringList>{m_header} + rows();
    } else {
        // The block spans the selection's bounding rectangle, with unselected cells inside it
        // copied as empty strings: cells (0,0) and (2,1) give 3 rows of 2 fields, four of them
        // empty.
        const auto [top, bottom] = std::ranges::minmax(chosen, {}, &QModelIndex::row);
        const auto [left, right] = std::ranges::minmax(chosen, {}, &QModelIndex::column);
        for (int row = top.row(); row <= bottom.row(); ++row) {
            QStringList &fields = block.emplaceBack();
            for (int column = left.column(); column <= right.column(); ++column)
                fields << (selectionModel()->isSelected(model()->index(row, column)) ? text(row, column) : QString());
        }
    }
    QGuiApplication::clipboard()->setText(cellBlockToText(block));
}

void TextTable::removeChosenRows()
{
    QList<int> chosen;
    for (const QModelIndex &index : selectedIndexes())
        chosen << index.row();
    if (chosen.isEmpty() && currentRow() >= 0)
        chosen << currentRow();
    if (chosen.isEmpty())
        return;
    // Each selected cell adds its row, so duplicates are dropped; removing from the bottom up
    // keeps the other indexes valid, as removing row 1 first would shift row 3 to 2.
    std::ranges::sort(chosen, std::greater<>());
    chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
    for (const int row : std::as_const(chosen))
        removeRow(row);
    emit edited();
}

// Qt's own copy takes the current cell alone, and takes the keys before any
// shortcut.
void TextTable::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy))
        copy();
    else if (event->matches(QKeySequence::Paste))
        paste();
    else
        QTableWidget::keyPressEvent(event);
}
