#pragma once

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
