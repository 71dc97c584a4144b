#pragma once

#include "core/print/font_record.h"

class QTableView;

// UstawFontPlanu: gives the grid, its header row included, the record's
// face, size, colour and style, to keep whatever the desktop's theme does.
// An empty face keeps the grid's face; a size of 0 is the window's default
// height, 11 pixels.
void UstawFontPlanu(QTableView &grid, const TFontRecord &record);
