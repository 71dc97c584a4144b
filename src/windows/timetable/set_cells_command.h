#pragma once

#include <QList>
#include <QString>
#include <QUndoCommand>

class PlanGrid;

// One undoable change of some lesson cells: typing into a cell, a paste, a
// cut or clearing a block.
class SetCellsCommand : public QUndoCommand {
public:
    struct Change {
        int column;
        int row;
        QString before;
        QString after;
    };

    SetCellsCommand(PlanGrid *grid, const QString &name, QList<Change> changes);

    void undo() override;
    void redo() override;

private:
    PlanGrid *m_grid;
    QList<Change> m_changes;
};
