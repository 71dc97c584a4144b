#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

// Each data file holds exactly one fixed-size record, read whole from its
// start and written whole. Every failure raises IoError.
namespace recordfile {

// Whether any directory entry (file, folder or link) stands at the path.
bool entryExists(const QString &path);

// Whether the file counts as read-only: a file without its owner's write
// permission, like a file with the read-only attribute. Checked by the bits,
// not by a failing open, so that it holds for the administrator too. A
// read-only file may be neither written nor, since record files are opened
// for reading and writing, read.
bool isReadOnly(const QString &path);

// Reads the first `size` bytes of an existing file, opened for reading and
// writing as every record file is. A shorter file is code 100; bytes after
// the record are never read.
QByteArray read(const QString &path, qsizetype size);

// Reads the first `size` bytes of an existing file opened for reading only,
// as a reader that never writes needs (the whole school's): a read-only file
// or a read-only share reads as any other. A shorter file is code 100.
QByteArray readOnly(const QString &path, qsizetype size);

// Reads the record as read() does, of the empty record's size, first
// creating the file with the empty record where nothing at all stands at the
// path. A file that exists is never written here.
QByteArray readOrCreate(const QString &path, QByteArrayView emptyRecord);

// The steps of a save that a watcher is told of, with the file being written:
// that file opened (a temporary one unless written in place), the record
// written to it (not yet in place, or in place neither flushed nor cut), and,
// in place only, the record flushed to the disk, the file not yet cut to the
// record's length. A test stops a saving process at each.
enum class SaveStep { Opened, Written, Flushed };
using SaveWatcher = std::function<void(SaveStep, QIODevice &)>;

// Replaces the file with the record. The record goes to a temporary file in
// the same folder that takes the file's place only when it is complete, so a
// failed write (disk full, a killed process) leaves the previous file whole.
// Where the folder takes no new file, an existing file is written in place.
void write(const QString &path, QByteArrayView record, const SaveWatcher &watcher = {});

// Writes the record over the start of the existing file, flushes it to the
// disk and only then cuts what lies beyond it. A save stopped on the way
// leaves a file at least as long as the record, of the old record's bytes
// and the new one's (only the old ones before the write, only the new ones
// after it); a write that fails part-way may leave both. write() does this
// where the folder takes no new file.
void writeInPlace(const QString &path, QByteArrayView record, const SaveWatcher &watcher = {});

} // namespace recordfile
