#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Writes a test's file whole, ending the test run when it cannot.
void writeFixture(const QString &path, const QByteArray &content);

// Leaves the file readable by all and writable by none.
void makeFileReadOnly(const QString &path);

// A throwaway working folder that is the current directory while it lives,
// with the given subfolders.
class WorkingFolder {
public:
    explicit WorkingFolder(const QStringList &folders = {});
    ~WorkingFolder();

    // A path in the folder; an absolute one, such as planPath gives, is
    // taken as it is.
    QString path(const QString &relative = QString()) const;
    void writeFile(const QString &relative, const QByteArray &content) const;
    QByteArray readFile(const QString &relative) const;
    void makeReadOnly(const QString &relative) const;

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// While it lives, this process may not go past `value` of a resource: make
// a file longer than `value` bytes (a write falls short there and fails at
// the limit with "file too large", as on a full disk) or hold more than
// `value` files open. Any user may lower the limits of a process of theirs,
// so no rights are needed; only Unix has them, and `applied()` says whether
// this one holds.
class ProcessLimit {
public:
    enum Resource { FileSize, OpenFiles };

    ProcessLimit(Resource resource, quint64 value);
    ~ProcessLimit();
    ProcessLimit(const ProcessLimit &) = delete;
    ProcessLimit &operator=(const ProcessLimit &) = delete;

    bool applied() const { return m_applied; }

private:
    Resource m_resource;
    quint64 m_previous = 0;
    bool m_applied = false;
    void (*m_previousSignalHandler)(int) = nullptr;
};
