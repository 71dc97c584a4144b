#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A throwaway working folder that is the current directory while it lives,
// with the given subfolders.
class WorkingFolder {
public:
    explicit WorkingFolder(const QStringList &folders = {});
    ~WorkingFolder();

    QString path(const QString &relative = QString()) const;
    void writeFile(const QString &relative, const QByteArray &content) const;
    QByteArray readFile(const QString &relative) const;
    void makeReadOnly(const QString &relative) const;

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// Mounts a small tmpfs over a folder, so that a test can fill the disk. Only
// root can; `mounted()` says whether it worked.
class SmallDisk {
public:
    explicit SmallDisk(const QString &folder, int kilobytes);
    ~SmallDisk();
    bool mounted() const { return m_mounted; }
    // Fills the remaining space with a file of its own.
    void fill() const;

private:
    QString m_folder;
    bool m_mounted = false;
};
