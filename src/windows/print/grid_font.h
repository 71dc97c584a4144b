#pragma once

#include "core/print/font_record.h"

class QTableView;

// UstawFontPlanu: gives the grid, its header row included, the record's
// face, size, colour and style.
void UstawFontPlanu(QTableView &grid, const TFontRecord &record);
