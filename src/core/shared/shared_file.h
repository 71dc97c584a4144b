#pragma once

#include <QIODevice>

class QFile;

// The two steps on a record file that the platforms take differently.
namespace sharedfile {

// Opens the existing file at the QFile's name, unbuffered, for ReadOnly or
// ReadWrite, never creating or cutting it, so that another copy of the
// program may replace or remove the file while this one holds it open (a
// save replaces a plan that the other copy is reading). Unix allows that to
// every open; Windows only to a handle that shares deletion as well as
// reading and writing, which Qt's own open does not. Gives 0, or the IoError
// code of the failed open.
int open(QFile &file, QIODevice::OpenMode mode);

// Hands what was written to the open file over to the disk (fsync,
// FlushFileBuffers), so that it survives a crash of the system as well.
bool syncToDisk(QFile &file);

} // namespace sharedfile
