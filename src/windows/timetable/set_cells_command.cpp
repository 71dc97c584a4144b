/*
 * Holds the before and after text of each changed lesson cell and writes them back through
 * PlanGrid::setCell. redo applies every after text and undo every before text, in the list's
 * order.
 */
#include "windows/timetable/set_cells_command.h"

#include "windows/timetable/plan_grid.h"

SetCellsCommand::SetCellsCommand(PlanGrid *grid, const QString &name, QList<Change> changes)
    : QUndoCommand(name)
    , m_grid(grid)
    , m_changes(std::move(changes))
{
}

void SetCellsCommand::undo()
{
    for (const Change &change : m_changes)
        m_grid->setCell(change.column, change.row, change.before);
}

void SetCellsCommand::redo()
{
    for (const Change &change : m_changes)
        m_grid->setCell(change.column, change.row, change.after);
}
