#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A block of cells as spreadsheets put it on the clipboard and take it from
// there: one line a row, the cells separated by tabs. A cell holding a tab,
// a line break or a double quote is enclosed in double quotes, with each of
// its own double quotes doubled.
using CellBlock = QList<QStringList>;

QString cellBlockToText(const CellBlock &block);

// Reads such text; lines may end in CR LF, a last line break ends the block,
// and rows may have different lengths.
CellBlock cellBlockFromText(const QString &text);
