#include "windows/timetable/plan_grid.h"

#include <QLineEdit>
#include <QUndoStack>

// The grid's edits as the user's document: whether they are saved, and the
// merge with another editor's save.

bool PlanGrid::holdsUnsavedEdits() const
{
    if (!m_undoStack->isClean())
        return true;
    if (state() != EditingState)
        return false;
    const auto *editor = qobject_cast<const QLineEdit *>(indexWidget(currentIndex()));
    return editor && editor->text() != currentItem()->text();
}

void PlanGrid::markSaved()
{
    m_undoStack->setClean();
    clearMergeMarks();
}

void PlanGrid::commitOpenEditor()
{
    if (state() != EditingState)
        return;
    if (QWidget *editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void PlanGrid::showMerge(const PlanMerge &merge)
{
    QList<SetCellsCommand::Change> changes;
    for (int column = 0; column < Columns; ++column)
        for (int row = 1; row <= LessonRows; ++row)
            changes.append({column, row, cell(column, row), merge.merged.cell(column, row)});
    changeCells(QStringLiteral("połączenie"), changes);
    // What the file holds now is the other editor's plan, which no step of
    // the history shows: undoing never comes back to a saved plan.
    m_undoStack->resetClean();
    clearMergeMarks();
    for (const CellConflict &conflict : merge.conflicts) {
        QTableWidgetItem *marked = item(conflict.row - 1, conflict.column);
        marked->setData(
            MergeConflictRole,
            QStringLiteral("Tutaj: „%1”, zapisane przez kogoś innego: „%2”").arg(conflict.here, conflict.there));
        describeCell(marked);
    }
}

void PlanGrid::clearMergeMarks()
{
    for (int column = 0; column < Columns; ++column)
        for (int row = 1; row <= LessonRows; ++row)
            if (QTableWidgetItem *marked = item(row - 1, column); !marked->data(MergeConflictRole).isNull()) {
                marked->setData(MergeConflictRole, QVariant());
                describeCell(marked);
            }
}

// A cell's marks, each a line of its tooltip and description; the merge's
// colour over the room's, as the one to settle first.
void PlanGrid::describeCell(QTableWidgetItem *cell)
{
    const QString conflict = cell->data(MergeConflictRole).toString();
    const QString taken = cell->data(RoomTakenRole).toString();
    QStringList notes;
    for (const QString &note : {conflict, taken})
        if (!note.isEmpty())
            notes << note;
    const QSignalBlocker blocker(this); // a mark is no change of the cell
    cell->setToolTip(notes.join('\n'));
    cell->setData(Qt::AccessibleDescriptionRole, notes.join('\n'));
    cell->setBackground(!conflict.isEmpty() ? QBrush(MergeConflictColour)
                        : !taken.isEmpty()  ? QBrush(RoomTakenColour)
                                            : QBrush());
}
