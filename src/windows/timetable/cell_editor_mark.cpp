/*
 * Marks a line editor that covers a lesson cell. The mark is a corner-sized child of the editor,
 * hidden until showMark gets a non-empty text; showMark then also sets the editor's tooltip,
 * description and background. An event filter on the editor keeps the corner at its top right as
 * the editor resizes, and of finds the mark again among the editor's direct children.
 */
#include "windows/timetable/cell_editor_mark.h"

#include "windows/timetable/plan_grid.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>

namespace {

constexpr int CornerSize = 8;

} // namespace

void drawTakenCorner(QPainter *painter, QPoint corner)
{
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::black);
    // Each leg spans CornerSize pixels counting the corner pixel itself, hence the minus one.
    painter->drawPolygon(QPolygon({corner - QPoint(CornerSize - 1, 0), corner, corner + QPoint(0, CornerSize - 1)}));
    painter->restore();
}

CellEditorMark::CellEditorMark(QLineEdit *editor, int column, int row)
    : QWidget(editor)
    , column(column)
    , row(row)
    , m_plainBackground(editor->palette().brush(QPalette::Base))
{
    // Clicks pass through the corner to the editor beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(CornerSize, CornerSize);
    editor->installEventFilter(this);
    hide();
}

CellEditorMark *CellEditorMark::of(QWidget *editor)
{
    return editor ? editor->findChild<CellEditorMark *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void CellEditorMark::showMark(const QString &taken)
{
    // An unchanged text skips resetting the palette and tooltip.
    if (taken == m_taken)
        return;
    m_taken = taken;
    auto *editor = static_cast<QLineEdit *>(parentWidget());
    editor->setToolTip(taken);
    editor->setAccessibleDescription(taken);
    QPalette palette = editor->palette();
    palette.setBrush(QPalette::Base, taken.isEmpty() ? m_plainBackground : QBrush(PlanGrid::RoomTakenColour));
    editor->setPalette(palette);
    setVisible(!taken.isEmpty());
}

bool CellEditorMark::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Resize)
        move(parentWidget()->width() - width(), 0);
    // Returning false lets the editor still handle its own resize.
    return false;
}

void CellEditorMark::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawTakenCorner(&painter, rect().topRight());
}
