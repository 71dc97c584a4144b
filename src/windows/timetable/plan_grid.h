#pragma once

#include "core/school/plan_merge.h"
#include "core/school/room_clashes.h"
#include "core/teachers/teacher_clashes.h"
#include "core/timetable/plan_record.h"
#include "windows/timetable/set_cells_command.h"

#include <QColor>
#include <QStringList>
#include <QTableWidget>

class QAction;
class QUndoStack;

// The timetable grid: 15 columns, the header row 0 and the lesson rows 1 to
// 13, in the numbering the rest of the program uses. The header row is the
// table's own header, so screen readers announce each column by its day.
// A text cut in its column shows whole as its cell's tooltip (PlanCell).
//
// Blocks of cells go to and come from the clipboard as spreadsheets keep
// them, and every change the user makes can be undone until the next read of
// a class. The editing commands are the grid's actions, which its context
// menu shows.
class PlanGrid : public QTableWidget {
    Q_OBJECT
public:
    static constexpr int Columns = TPlanRecord::Columns;
    static constexpr int LessonRows = TPlanRecord::Rows;

    explicit PlanGrid(QWidget *parent = nullptr);

    // Column 0 to 14, lesson row 1 to 13.
    QString cell(int column, int row) const;
    void setCell(int column, int row, const QString &text);

    // Replaces all 195 lesson cells with the record's; the header is left
    // alone. Another plan is shown then, so an open cell editor is dropped
    // unsaved and the undo history starts anew.
    void fillFrom(const TPlanRecord &record);
    // Closes a cell editor that is open, without taking its text.
    void dropOpenEditor();
    // Stores every lesson cell into the record, each cut to its capacity.
    void storeInto(TPlanRecord &record) const;

    // Whether the grid holds edits not saved: cells changed since the plan
    // was read or saved (undoing back to it leaves none), or a text being
    // typed into a cell's editor.
    bool holdsUnsavedEdits() const;
    // The cells as they stand are the plan saved; the merge's marks go.
    void markSaved();
    // Ends an edit open in a cell, its text taken into the cell.
    void commitOpenEditor();
    // Shows the merged plan as one step the user can undo, unsaved whatever
    // is undone, each cell in conflict marked with both texts.
    void showMerge(const PlanMerge &merge);

    // The texts of header row 0.
    void setHeaderTexts(const QStringList &texts);

    // The rooms the other classes hold. Each room cell that another class
    // holds too at that lesson is marked: a different background, a dark
    // corner (seen on a grey-scale screen as well) and a tooltip and
    // accessible description naming the other classes and subjects, after
    // the room's whole text where its column cuts it. The marks follow the
    // cells as they change, undo and redo included, and the room as it is
    // typed, shown on the cell's editor too; an edit dropped with Escape
    // leaves the cell's text and its mark. A room the others share with the
    // class for one lesson taught together (setTeacherBookings) is not taken.
    void setRoomBookings(RoomBookings bookings);
    // What the other classes' teachers teach when, for the class on screen
    // named `className`. Each subject cell whose teacher teaches another
    // class at that lesson, and not one lesson together with this one (the
    // room beside it counts), is marked as a taken room is, its text naming
    // the teacher and the other classes; the marks follow the subject and
    // the room as a room's mark does.
    void setTeacherBookings(TeacherBookings bookings, const QString &className);
    // The mark's text for a cell (a room taken, a subject's teacher busy),
    // empty for none.
    static constexpr int RoomTakenRole = Qt::UserRole;
    // The note of a cell that another editor saved differently, empty for none.
    static constexpr int MergeConflictRole = Qt::UserRole + 1;
    // The backgrounds of the marks, light under any theme.
    static inline const QColor RoomTakenColour{0xFF, 0xC0, 0xC0};
    static inline const QColor MergeConflictColour{0xFF, 0xE8, 0x90};
    // Marks the day's subject and room cells at the lesson row, and the
    // editor of either while it is open, for their texts as shown.
    void markLesson(int day, int row);

    // Changes cells as the user does: one step of the undo history.
    void changeCells(const QString &name, const QList<SetCellsCommand::Change> &changes);

    void copyBlock();
    void cutBlock();
    void pasteBlock();
    void clearBlock();

    QAction *undoAction() const { return m_undo; }
    QAction *redoAction() const { return m_redo; }
    QAction *cutAction() const { return m_cut; }
    QAction *copyAction() const { return m_copy; }
    QAction *pasteAction() const { return m_paste; }
    QAction *deleteAction() const { return m_delete; }

protected:
    // Enter, Shift+Enter and Shift+F10, in the grid and from its cell editor
    // (plan_grid_keys.cpp).
    void keyPressEvent(QKeyEvent *event) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    void createActions();
    // Ends an open edit, keeping its text, and moves `rows` lessons down (up
    // when negative), staying within the lessons.
    void moveOnEnter(int rows);
    // The context menu under the current cell, as a key asks for it.
    void openMenuAtCurrentCell();
    // The cell's text as the user sees it: the editor's while one is open.
    QString shownText(int column, int row) const;
    void markAllLessons();
    // Sets the cell's mark, on its editor too while it is open.
    void showMark(int column, int row, const QString &mark);
    // The selected block's top-left cell and size, in lesson rows.
    QRect selectedBlock() const;
    void clearSelectedBlock(const QString &name);
    // The cell's tooltip and accessible description: its marks' texts.
    void describeCell(QTableWidgetItem *cell);
    void clearMergeMarks();

    RoomBookings m_bookings{{}};
    TeacherBookings m_teachers{{}, {}};
    QString m_className; // the class whose subjects m_teachers marks
    QUndoStack *m_undoStack;
    QAction *m_undo;
    QAction *m_redo;
    QAction *m_cut;
    QAction *m_copy;
    QAction *m_paste;
    QAction *m_delete;
};
