#include "windows/timetable/plan_grid_keys.h"

#include "windows/timetable/plan_grid.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>

#include <algorithm>

bool isEnterKey(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    const Qt::KeyboardModifiers others = key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && others == Qt::NoModifier;
}

// Enter comes here from the cell editor too, which lets it through, and so
// does Shift+F10.
void PlanGrid::keyPressEvent(QKeyEvent *event)
{
    if (isEnterKey(event))
        moveOnEnter(event->modifiers() & Qt::ShiftModifier ? -1 : 1);
    else if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)
        openMenuAtCurrentCell();
    else
        QTableWidget::keyPressEvent(event);
}

// Shift+F10 asks for the context menu as the Menu key does: Windows turns
// it into such a request itself, X11 does not.
void PlanGrid::openMenuAtCurrentCell()
{
    const QRect cell = visualRect(currentIndex());
    const QPoint place = viewport()->mapTo(this, cell.isValid() ? cell.bottomLeft() : QPoint());
    QContextMenuEvent request(QContextMenuEvent::Keyboard, place, mapToGlobal(place));
    QCoreApplication::sendEvent(this, &request);
}

// As in a spreadsheet: an open edit ends, keeping its text, and the cell
// below (or above) becomes current; at the first and the last lesson the
// cell stays.
void PlanGrid::moveOnEnter(int rows)
{
    commitOpenEditor();
    setCurrentCell(std::clamp(currentRow() + rows, 0, LessonRows - 1), std::max(currentColumn(), 0));
}
