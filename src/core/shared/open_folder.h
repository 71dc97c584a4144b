#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

// A folder opened once, whose entries are then looked at, read, replaced and
// removed by name relative to it, never following a link at an entry's name.
// Should the folder's path be swapped for a link or another folder meanwhile,
// or a link be put at an entry, nothing outside the folder opened is touched.
// Every failing step raises IoError.
class OpenFolder {
public:
    enum class Kind { Missing, File, Folder, Link, Other };
    struct Entry {
        Kind kind = Kind::Missing;
        bool readOnly = false; // a file without its owner's write permission
    };
    // Whether a link at the folder's own name is followed (a folder the user
    // names for one output) or refused (a folder written into at length).
    enum class AtLink { Follow, Refuse };

    // Opens the folder at the path; anything but a folder there is refused
    // (AccessDenied), a link too unless followed.
    OpenFolder(const QString &path, AtLink atLink);
    ~OpenFolder();
    OpenFolder(const OpenFolder &) = delete;
    OpenFolder &operator=(const OpenFolder &) = delete;

    QString path() const { return m_path; }

    // What stands at the name, a link not followed.
    Entry entry(const QString &name) const;
    // Every entry's name but "." and "..".
    QStringList entryNames() const;
    // The bytes of the regular file at the name.
    QByteArray read(const QString &name) const;
    // Replaces the entry at the name with a file of the bytes: a temporary
    // file of this folder, synced, renamed over the name, so that a failed
    // write leaves the previous file whole; a link there is replaced itself,
    // never what it leads to. A read-only file is refused (AccessDenied).
    // Where the folder takes no new file, an existing regular file is
    // written over in place instead (a crash may then leave it mixed).
    void replace(const QString &name, QByteArrayView bytes) const;
    // Removes the regular file at the name; false, changing nothing, when
    // anything else stands there.
    bool removeFile(const QString &name) const;
    // Writes into what the system opens at the name, following a link there
    // as opening does (so a system that refuses links planted in shared
    // folders refuses it here too): a stream (a terminal, a pipe, a device)
    // takes the bytes as they come; a regular file, reached through a link,
    // is written over and cut to length, never replaced, as replacing it
    // would mean resolving the link here. Nothing is created; a read-only
    // file or anything else there is refused (AccessDenied).
    void writeInto(const QString &name, QByteArrayView bytes) const;

private:
    QString m_path;
    int m_handle = -1; // where the system gives folders a handle
};
