#include "windows/timetable/plan_grid.h"

#include "core/timetable/cell_block_text.h"
#include "core/timetable/plan_record.h"
#include "windows/timetable/cell_editor_mark.h"
#include "windows/timetable/plan_cell.h"
#include "windows/timetable/plan_grid_keys.h"
#include "windows/timetable/plan_header.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QUndoStack>

namespace {

// Widths of the cell areas; each section is one pixel wider for its grid line.
constexpr int ColumnWidths[PlanGrid::Columns] = {67, 66, 29, 67, 27, 66, 27, 67, 28, 66, 26, 67, 27, 66, 30};
constexpr int RowHeight = 16;
constexpr int GridLine = 1;

// Subjects and rooms are marked; the hours in column 0 are not.
bool isLessonColumn(int column)
{
    return column >= subjectColumn(0);
}

int dayOf(int column)
{
    return (column - subjectColumn(0)) / 2;
}

// The cells' editors: a subject or room marked as it is typed, and a finished edit
// handed to the undo history. Enter goes on through the editor to the grid,
// which ends the edit and moves on.
class CellEditingDelegate : public QStyledItemDelegate {
public:
    explicit CellEditingDelegate(PlanGrid *grid)
        : QStyledItemDelegate(grid)
        , m_grid(grid)
    {
    }

    // A subject or room is marked as it is typed, on its editor and its
    // cell, and so is the other cell of its lesson, whose mark may depend on it.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto *line = qobject_cast<QLineEdit *>(editor); line && isLessonColumn(index.column())) {
            const int column = index.column();
            const int row = index.row() + 1;
            (new CellEditorMark(line, column, row))->showMark(index.data(PlanGrid::RoomTakenRole).toString());
            connect(line, &QLineEdit::textChanged, m_grid,
                    [grid = m_grid, column, row] { grid->markLesson(dayOf(column), row); });
        }
        return editor;
    }

    // Setting a cell's mark while it is typed changes its item, and the view
    // then hands the item's text back to the editor: what is typed stays,
    // and so do the cursor and selection when the text is the same.
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        if (const auto *line = qobject_cast<QLineEdit *>(editor);
            line && (line->isModified() || line->text() == index.data(Qt::EditRole).toString()))
            return;
        QStyledItemDelegate::setEditorData(editor, index);
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        if (!index.data(PlanGrid::RoomTakenRole).toString().isEmpty())
            drawTakenCorner(painter, option.rect.topRight());
    }

    void setModelData(QWidget *editor, QAbstractItemModel *, const QModelIndex &index) const override
    {
        const int column = index.column();
        const int row = index.row() + 1;
        const QString before = m_grid->cell(column, row);
        const QString after = static_cast<QLineEdit *>(editor)->text();
        if (after != before)
            m_grid->changeCells(QStringLiteral("wpisanie"), {{column, row, before, after}});
    }

protected:
    bool eventFilter(QObject *editor, QEvent *event) override
    {
        if (isEnterKey(event))
            return false;
        return QStyledItemDelegate::eventFilter(editor, event);
    }

private:
    PlanGrid *m_grid;
};

} // namespace

PlanGrid::PlanGrid(QWidget *parent)
    : QTableWidget(parent)
{
    setItemDelegate(new CellEditingDelegate(this));
    // The rows and columns come once the headers are the grid's own: the
    // default ones would measure their sections' texts.
    setHorizontalHeader(new PlanHeader(RowHeight + GridLine, this));
    verticalHeader()->hide();
    PlanCell::useIn(*this);
    setRowCount(LessonRows);
    setColumnCount(Columns);
    setHorizontalHeaderLabels(QStringList(Columns, QString()));
    for (int column = 0; column < Columns; ++column)
        setColumnWidth(column, ColumnWidths[column] + GridLine);

    auto *rows = verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setMinimumSectionSize(RowHeight + GridLine);
    rows->setDefaultSectionSize(RowHeight + GridLine);

    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                    | QAbstractItemView::EditKeyPressed);
    setTabKeyNavigation(true);
    setWordWrap(false);
    setCornerButtonEnabled(false);

    for (int column = 0; column < Columns; ++column)
        for (int row = 1; row <= LessonRows; ++row)
            setItem(row - 1, column, itemPrototype()->clone());

    m_undoStack = new QUndoStack(this);
    createActions();
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *changed) {
        if (isLessonColumn(changed->column()))
            markLesson(dayOf(changed->column()), changed->row() + 1);
    });
}

void PlanGrid::createActions()
{
    m_undo = m_undoStack->createUndoAction(this, QStringLiteral("&Cofnij"));
    m_undo->setShortcut(QKeySequence::Undo);
    m_redo = m_undoStack->createRedoAction(this, QStringLiteral("&Ponów"));
    m_redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    m_cut = new QAction(QStringLiteral("Wy&tnij"), this);
    m_cut->setShortcut(QKeySequence::Cut);
    m_copy = new QAction(QStringLiteral("&Kopiuj"), this);
    m_copy->setShortcut(QKeySequence::Copy);
    m_paste = new QAction(QStringLiteral("Wk&lej"), this);
    m_paste->setShortcut(QKeySequence::Paste);
    m_delete = new QAction(QStringLiteral("&Usuń"), this);
    m_delete->setShortcut(QKeySequence::Delete);

    connect(m_cut, &QAction::triggered, this, &PlanGrid::cutBlock);
    connect(m_copy, &QAction::triggered, this, &PlanGrid::copyBlock);
    connect(m_paste, &QAction::triggered, this, &PlanGrid::pasteBlock);
    connect(m_delete, &QAction::triggered, this, &PlanGrid::clearBlock);

    auto *separator = new QAction(this);
    separator->setSeparator(true);
    addActions({m_undo, m_redo, separator, m_cut, m_copy, m_paste, m_delete});
    for (QAction *action : actions())
        action->setShortcutContext(Qt::WidgetShortcut);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

QString PlanGrid::cell(int column, int row) const
{
    return item(row - 1, column)->text();
}

void PlanGrid::setCell(int column, int row, const QString &text)
{
    item(row - 1, column)->setText(text);
}

void PlanGrid::fillFrom(const TPlanRecord &record)
{
    dropOpenEditor();
    for (int column = 0; column < Columns; ++column)
        for (int row = 1; row <= LessonRows; ++row)
            setCell(column, row, record.cell(column, row));
    m_undoStack->clear();
    clearMergeMarks();
}

void PlanGrid::dropOpenEditor()
{
    if (state() != EditingState)
        return;
    if (QWidget *editor = indexWidget(currentIndex()))
        closeEditor(editor, QAbstractItemDelegate::NoHint);
}

// An edit ended without Enter leaves the cell's text as it was, and the
// mark must be that text's again, not the abandoned one's.
void PlanGrid::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    const CellEditorMark *mark = CellEditorMark::of(editor);
    const int column = mark ? mark->column : 0;
    const int row = mark ? mark->row : 0;
    QTableWidget::closeEditor(editor, hint);
    if (mark)
        markLesson(dayOf(column), row); // the editor closed, its cell's text is shown
}

QString PlanGrid::shownText(int column, int row) const
{
    if (const auto *editor = qobject_cast<const QLineEdit *>(indexWidget(model()->index(row - 1, column))))
        return editor->text();
    return cell(column, row);
}

void PlanGrid::storeInto(TPlanRecord &record) const
{
    for (int column = 0; column < Columns; ++column)
        for (int row = 1; row <= LessonRows; ++row)
            record.setCell(column, row, cell(column, row));
}

void PlanGrid::setHeaderTexts(const QStringList &texts)
{
    setHorizontalHeaderLabels(texts);
}

void PlanGrid::setRoomBookings(RoomBookings bookings)
{
    m_bookings = std::move(bookings);
    markAllLessons();
}

void PlanGrid::setTeacherBookings(TeacherBookings bookings, const QString &className)
{
    m_teachers = std::move(bookings);
    m_className = className;
    markAllLessons();
}

void PlanGrid::markAllLessons()
{
    for (int day = 0; day < DaysInWeek; ++day)
        for (int row = 1; row <= LessonRows; ++row)
            markLesson(day, row);
}

void PlanGrid::markLesson(int day, int row)
{
    const QString subject = shownText(subjectColumn(day), row);
    const QString room = shownText(roomColumn(day), row);
    const QList<RoomUse> others = m_bookings.usesOf(day, row, room);
    const bool together = m_teachers.roomSharedTogether(m_className, subject, others);
    showMark(roomColumn(day), row, together ? QString() : roomTakenText(room, others));
    showMark(subjectColumn(day), row, m_teachers.busyText(day, row, m_className, subject, room));
}

void PlanGrid::showMark(int column, int row, const QString &mark)
{
    if (CellEditorMark *onEditor = CellEditorMark::of(indexWidget(model()->index(row - 1, column))))
        onEditor->showMark(mark);
    QTableWidgetItem *changed = item(row - 1, column);
    if (changed->data(RoomTakenRole).toString() == mark)
        return;
    const QSignalBlocker blocker(this); // a mark is no change of the cell
    changed->setData(RoomTakenRole, mark);
    describeCell(changed);
}

// A change that leaves every cell as it was is no step: clearing empty
// cells edits nothing.
void PlanGrid::changeCells(const QString &name, const QList<SetCellsCommand::Change> &changes)
{
    if (std::ranges::any_of(changes,
                            [](const SetCellsCommand::Change &change) { return change.before != change.after; }))
        m_undoStack->push(new SetCellsCommand(this, name, changes));
}

QRect PlanGrid::selectedBlock() const
{
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    if (!ranges.isEmpty()) {
        const QTableWidgetSelectionRange &range = ranges.first();
        return QRect(range.leftColumn(), range.topRow() + 1, range.columnCount(), range.rowCount());
    }
    return QRect(std::max(currentColumn(), 0), std::max(currentRow(), 0) + 1, 1, 1);
}

void PlanGrid::copyBlock()
{
    const QRect block = selectedBlock();
    CellBlock cells;
    for (int row = block.top(); row <= block.bottom(); ++row) {
        QStringList line;
        for (int column = block.left(); column <= block.right(); ++column)
            line << cell(column, row);
        cells << line;
    }
    QGuiApplication::clipboard()->setText(cellBlockToText(cells));
}

void PlanGrid::cutBlock()
{
    copyBlock();
    clearSelectedBlock(QStringLiteral("wycięcie"));
}

void PlanGrid::clearBlock()
{
    clearSelectedBlock(QStringLiteral("usunięcie"));
}

void PlanGrid::clearSelectedBlock(const QString &name)
{
    const QRect block = selectedBlock();
    QList<SetCellsCommand::Change> changes;
    for (int row = block.top(); row <= block.bottom(); ++row)
        for (int column = block.left(); column <= block.right(); ++column)
            changes.append({column, row, cell(column, row), QString()});
    changeCells(name, changes);
}

// Pastes from the current cell on, clipped at the grid's edges.
void PlanGrid::pasteBlock()
{
    const CellBlock cells = cellBlockFromText(QGuiApplication::clipboard()->text());
    const int left = std::max(currentColumn(), 0);
    const int top = std::max(currentRow(), 0) + 1;
    QList<SetCellsCommand::Change> changes;
    for (int i = 0; i < cells.size() && top + i <= LessonRows; ++i)
        for (int j = 0; j < cells[i].size() && left + j < Columns; ++j)
            changes.append({left + j, top + i, cell(left + j, top + i), cells[i][j]});
    if (!changes.isEmpty())
        changeCells(QStringLiteral("wklejenie"), changes);
}
