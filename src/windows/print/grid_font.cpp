#include "windows/print/grid_font.h"

#include "core/print/print_font.h"
#include "core/shared/colour_value.h"
#include "windows/shared/controls.h"

#include <QHeaderView>
#include <QTableView>

void UstawFontPlanu(QTableView &grid, const TFontRecord &record)
{
    QFont font = grid.font();
    applyRecordFont(font, record.faceName(), record.pointSize(), record.style());
    const QColor colour = colourvalue::toColour(record.colour());
    // The header row has a style sheet, and a widget with one inherits
    // neither font nor colours: not the header from the grid, nor the area
    // the header draws its sections on from the header.
    QHeaderView *header = grid.horizontalHeader();
    for (QWidget *part : std::initializer_list<QWidget *>{&grid, header, header->viewport()}) {
        part->setFont(font);
        controls::setTextColor(part, colour);
    }
}
