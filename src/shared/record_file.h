#pragma once

#include <QByteArray>
#include <QString>

// Each data file holds exactly one fixed-size record, read whole from its
// start and written whole. Every failure raises IoError.
namespace recordfile {

// Whether any directory entry (file, folder or link) stands at the path.
bool entryExists(const QString &path);

// Reads the first `size` bytes of an existing file, opened for reading and
// writing as every record file is. A shorter file is code 100; bytes after
// the record are never read.
QByteArray read(const QString &path, qsizetype size);

// Replaces the file with the record. The record goes to a temporary file in
// the same folder that takes the file's place only when it is complete, so a
// failed write (disk full, a killed process) leaves the previous file whole.
void write(const QString &path, QByteArrayView record);

} // namespace recordfile
