#include "windows/print/grid_font.h"

#include "core/print/print_font.h"
#include "core/shared/colour_value.h"
#include "windows/shared/controls.h"

#include <QTableView>

namespace {

// The grid's height for a size of 0, the window's own default, which the
// grid's columns are laid out for.
constexpr int DefaultPixelHeight = 11;

} // namespace

void UstawFontPlanu(QTableView &grid, const TFontRecord &record)
{
    QFont font = grid.font();
    applyRecordFont(font, record.faceName(), record.pointSize(), record.style());
    if (record.pointSize() <= 0)
        font.setPixelSize(DefaultPixelHeight);
    // Every property counts as the grid's own, the face kept from before
    // included: a desktop theme that gives the program or its item views
    // another font later changes none of them.
    font.setResolveMask(QFont::AllPropertiesResolved);
    const QColor colour = colourvalue::toColour(record.colour());
    // The header row takes them from the grid.
    grid.setFont(font);
    controls::setTextColor(&grid, colour);
}
