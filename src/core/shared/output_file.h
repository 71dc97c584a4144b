#pragma once

#include <QByteArrayView>
#include <QString>

class QIODevice;

// An output the user names by its path (a PDF, say). What stands at the path
// decides how it is written: a file is replaced whole, a stream (a terminal,
// a pipe, a device such as /dev/null) takes the output as it comes and stays
// what it is. Nothing else is ever replaced.
namespace outputfile {

enum class Place {
    File,    // a regular file, or nothing yet in an existing folder
    Stream,  // a character device or a FIFO
    Refused, // a folder, a socket, a block device, or no folder for the file
};

struct Target {
    Place place;
    // For Refused: why, in Polish, naming what is in the way; it follows
    // "nie można zapisać <path>: ", e.g. "brak folderu wyniki".
    QString refusal;
};

// What stands at the path, links followed, as it decides how it is written.
Target examine(const QString &path);

// For a folder that is not there: why it cannot be made, naming the nearest
// part of its path that exists and is no folder ("X nie jest folderem");
// empty when nothing stands in the way.
QString obstacleToFolder(const QString &folder);

// Writes the output at the path as examine() finds it: a file replaced
// crash-safely (recordfile::write), a stream opened for writing as it is,
// never created, truncated or replaced. A refused place raises IoError
// (InvalidFilename for a missing folder, else AccessDenied) before anything
// is written; so does every failing step (a full disk is DiskFull).
void write(const QString &path, QByteArrayView data);

// Writes the output to a device already open, standard output for one
// (binary, whatever the platform's text mode), flushed to the system;
// a failing write raises IoError.
void writeTo(QIODevice &device, QByteArrayView data);

} // namespace outputfile
