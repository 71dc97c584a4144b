#pragma once

#include <QTableWidget>

// A cell of the timetable grid, or a section of its header row. A text that
// its column cannot show whole in the grid's font is drawn cut; the cell's
// tooltip and accessible description then begin with the whole text, before
// the note that the cell carries itself (a room's clash, say), so the mouse
// and screen readers have all of it.
class PlanCell : public QTableWidgetItem {
public:
    // Makes the grid's cells and header sections PlanCells, and gives its
    // cell texts narrow margins: two pixels at either side, as the header's,
    // where the desktop's style may take a quarter of a room's column.
    static void useIn(QTableWidget &grid);

    QTableWidgetItem *clone() const override;
    QVariant data(int role) const override;

    // Whether the text is wider than its place in the grid.
    bool isCut() const;
};
