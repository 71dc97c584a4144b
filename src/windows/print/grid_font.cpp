#include "windows/print/grid_font.h"

#include "core/print/print_font.h"
#include "core/shared/colour_value.h"
#include "windows/shared/controls.h"

#include <QTableView>

void UstawFontPlanu(QTableView &grid, const TFontRecord &record)
{
    QFont font = grid.font();
    applyRecordFont(font, record.faceName(), record.pointSize(), record.style());
    const QColor colour = colourvalue::toColour(record.colour());
    // The header row takes them from the grid.
    grid.setFont(font);
    controls::setTextColor(&grid, colour);
}
