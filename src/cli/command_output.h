#pragma once

#include "core/timetable/cell_block_text.h"

#include <QByteArray>
#include <QString>

class QTextStream;

// The output path that means standard output.
inline const QString StandardOutput = QStringLiteral("-");

// Fails, before any work, where the output cannot be written: standard
// output without `out`'s device, or a path that outputfile::examine refuses.
void checkOutput(const QString &path, QTextStream &out);

// The bytes into the output at `path` (see outputfile::write), or to
// `out`'s device for "-"; fails, naming the output, when they cannot be.
void writeOutput(const QString &path, const QByteArray &bytes, QTextStream &out);

// Fails, telling why, where the text given to `out` (standard output) did
// not all reach the system: it is flushed first. A disk that filled is "Disk
// full", a standard output the program was started without says so.
void finishOutput(QTextStream &out);

// The block as tab-separated lines, each cell as visibleText shows it, so
// that no line break or tab of a cell splits a line or a field.
QString visibleBlockText(CellBlock block);
