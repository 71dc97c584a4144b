#include "windows/timetable/plan_cell.h"

#include "windows/timetable/plan_header.h"

#include <QFontMetrics>
#include <QProxyStyle>
#include <QStyleOption>

namespace {

constexpr int GridLine = 1;

// The desktop's style, but for the margin at either side of a cell's text:
// item views take it as this metric plus one pixel.
class CellTextStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if (metric == PM_FocusFrameHMargin)
            return TextMargin - 1;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    static constexpr int TextMargin = 2;
};

// The cell as the grid draws it: its area left of and above its grid lines,
// the grid's font, the text in the style's place for it.
bool cellTextCut(const QTableWidget &grid, const QTableWidgetItem &cell)
{
    QStyleOptionViewItem option;
    option.initFrom(&grid);
    option.widget = &grid;
    option.font = grid.font();
    option.index = grid.indexFromItem(&cell);
    option.rect = grid.visualRect(option.index);
    if (grid.showGrid())
        option.rect.adjust(0, 0, -GridLine, -GridLine);
    option.features = QStyleOptionViewItem::HasDisplay;
    option.text = cell.text();
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    const QStyle *style = grid.style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
    const QRect textArea =
        style->subElementRect(QStyle::SE_ItemViewItemText, &option, &grid).adjusted(margin, 0, -margin, 0);
    return QFontMetricsF(option.font).horizontalAdvance(option.text) > textArea.width();
}

} // namespace

void PlanCell::useIn(QTableWidget &grid)
{
    auto *style = new CellTextStyle;
    style->setParent(&grid);
    grid.setStyle(style);
    grid.setItemPrototype(new PlanCell);
}

QTableWidgetItem *PlanCell::clone() const
{
    return new PlanCell(*this);
}

QVariant PlanCell::data(int role) const
{
    const QVariant own = QTableWidgetItem::data(role);
    if ((role != Qt::ToolTipRole && role != Qt::AccessibleDescriptionRole) || !isCut())
        return own;
    const QString note = own.toString();
    return note.isEmpty() ? text() : text() + u'\n' + note;
}

bool PlanCell::isCut() const
{
    const QTableWidget *grid = tableWidget();
    if (!grid || text().isEmpty())
        return false;
    if (grid->column(this) >= 0)
        return cellTextCut(*grid, *this);
    const auto *header = static_cast<const PlanHeader *>(grid->horizontalHeader());
    for (int section = 0; section < grid->columnCount(); ++section)
        if (grid->horizontalHeaderItem(section) == this)
            return header->isTextCut(section);
    return false;
}
