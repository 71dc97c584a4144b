/*
 * Lays out a QTableWidget as the timetable grid with fixed column widths, 17-pixel rows and no
 * scroll bars. It makes one item per cell up front, so cell access never meets a missing item.
 * Callers use the program's row numbers 1 to 13, and each access subtracts one to reach the widget
 * row. fillFrom and storeInto copy all cells to and from a TPlanRecord. Character keys are watched
 * in two places: keyPressEvent sees keys on the grid itself, and the delegate sees keys typed into
 * an open cell editor.
 */
#include "timetable/plan_grid.h"

#include "timetable/character_key.h"
#include "timetable/plan_record.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QStyledItemDelegate>

namespace {

// Widths of the cell areas; each section is one pixel wider for its grid line.
constexpr int ColumnWidths[PlanGrid::Columns] = {67, 66, 29, 67, 27, 66, 27, 67, 28, 66, 26, 67, 27, 66, 30};
// Each row and the header take 16 + 1 = 17 pixels.
constexpr int RowHeight = 16;
constexpr int GridLine = 1;

// Only key presses count; releases and all other events give false.
bool isCharacterKey(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    return producesCharacter(key->key(), key->modifiers(), key->text());
}

// The delegate filters its cell editors' events before anybody else (it
// takes Tab, Enter and Escape for itself), so it is where the editor's
// character keys are seen.
class KeyWatchingDelegate : public QStyledItemDelegate {
public:
    explicit KeyWatchingDelegate(PlanGrid *grid)
        : QStyledItemDelegate(grid)
        , m_grid(grid)
    {
    }

protected:
    // The signal is emitted and the event is still handed to the base filter, so the editor's own
    // handling of the key is unchanged.
    bool eventFilter(QObject *editor, QEvent *event) override
    {
        if (isCharacterKey(event))
            emit m_grid->characterKeyPressed();
        return QStyledItemDelegate::eventFilter(editor, event);
    }

private:
    // The grid is the delegate's Qt parent, so this pointer outlives every call of the filter.
    PlanGrid *m_grid;
};

} // namespace

// The widget has 13 rows, numbered 0 to 12, which are lesson rows 1 to 13.
PlanGrid::PlanGrid(QWidget *parent)
    : QTableWidget(LessonRows, Columns, parent)
{
    setItemDelegate(new KeyWatchingDelegate(this));
    // Fifteen empty labels create a header item for each column, so headerText finds an item
    // before setHeaderTexts is ever called.
    setHorizontalHeaderLabels(QStringList(Columns, QString()));
    verticalHeader()->hide();
    for (int column = 0; column < Columns; ++column)
        setColumnWidth(column, ColumnWidths[column] + GridLine);

    auto *header = horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionsMovable(false);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setFixedHeight(RowHeight + GridLine);
    header->setStyleSheet(QStringLiteral("QHeaderView::section { background-color: #F2F2F2; color: palette(text);"
                                         " border: none; border-right: 1px solid #A0A0A0;"
                                         " border-bottom: 1px solid #A0A0A0; padding: 0 2px; }"));

    auto *rows = verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    // Minimum and default are both 17, so with Fixed mode every row is exactly 17 pixels even
    // though this header is hidden.
    rows->setMinimumSectionSize(RowHeight + GridLine);
    rows->setDefaultSectionSize(RowHeight + GridLine);

    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    // AnyKeyPressed opens the editor on typing; the key then reaches the delegate's filter as
    // well.
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                    | QAbstractItemView::EditKeyPressed);
    setTabKeyNavigation(true);
    setWordWrap(false);
    setCornerButtonEnabled(false);

    // Every cell gets an item here; cell and setCell dereference item() without a check.
    for (int column = 0; column < Columns; ++column)
        for (int row = 1; row <= LessonRows; ++row)
            setItem(row - 1, column, new QTableWidgetItem());
}

QString PlanGrid::cell(int column, int row) const
{
    // Row must be 1 to 13: row 0 or 14 maps to a widget row that has no item.
    return item(row - 1, column)->text();
}

void PlanGrid::setCell(int column, int row, const QString &text)
{
    item(row - 1, column)->setText(text);
}

void PlanGrid::fillFrom(const TPlanRecord &record)
{
    for (int column = 0; column < Columns; ++column)
        for (int row = 1; row <= LessonRows; ++row)
            setCell(column, row, record.cell(column, row));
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

QString PlanGrid::headerText(int column) const
{
    // Relies on the header items created in the constructor.
    return horizontalHeaderItem(column)->text();
}

void PlanGrid::keyPressEvent(QKeyEvent *event)
{
    // Emitted before the base class runs, so listeners hear of the key before it opens an editor
    // or moves the selection.
    if (isCharacterKey(event))
        emit characterKeyPressed();
    QTableWidget::keyPressEvent(event);
}
