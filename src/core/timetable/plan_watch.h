#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

// Two copies of the program on one shared PLAN folder: before a save, the
// window asks whether another one has changed the plan file since this one
// read or saved it, so that neither overwrites the other unasked.
class PlanFileWatch {
public:
    // The record as this program last read or saved it at the path.
    void remember(const QString &path, const QByteArray &record);

    // Whether the disk no longer holds what was remembered: other record
    // bytes, a file too short for them, or no file. Bytes after the record
    // count for nothing, as the program never reads them. A file that cannot be read now, or anything but a file at
    // the path, counts as changed, so that the user is asked. A path never
    // remembered counts as unchanged. Nothing is created or written.
    bool changedOnDisk(const QString &path) const;

    // The record remembered at the path; empty when none is.
    QByteArray remembered(const QString &path) const;

private:
    static QString key(const QString &path);

    QHash<QString, QByteArray> m_records;
};
