/*
 * A read-only table whose Ctrl+C runs the given copy function instead of Qt's copy of the current
 * cell. The context menu's Kopiuj runs the same function.
 */
#include "windows/school/whole_table.h"

#include <QAction>
#include <QKeyEvent>

WholeTable::WholeTable(const QString &accessibleName, std::function<void()> copy, QWidget *parent)
    : QTableWidget(parent)
    , m_copy(std::move(copy))
{
    setAccessibleName(accessibleName);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Its key is the table's own (keyPressEvent), shown in the menu.
    auto *action = new QAction("Kopiuj", this);
    action->setShortcut(QKeySequence::Copy);
    action->setShortcutContext(Qt::WidgetShortcut);
    addAction(action);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(action, &QAction::triggered, this, [this] { m_copy(); });
}

void WholeTable::keyPressEvent(QKeyEvent *event)
{
    // Every other key goes to the table, so moving and selecting still work.
    if (event->matches(QKeySequence::Copy))
        m_copy();
    else
        QTableWidget::keyPressEvent(event);
}
