#include "core/timetable/plan_watch.h"

#include <QFile>
#include <QFileInfo>

// One file reached by two spellings of its path is one entry.
QString PlanFileWatch::key(const QString &path)
{
    return QFileInfo(path).absoluteFilePath();
}

void PlanFileWatch::remember(const QString &path, const QByteArray &record)
{
    m_records.insert(key(path), record);
}

bool PlanFileWatch::changedOnDisk(const QString &path) const
{
    const auto known = m_records.constFind(key(path));
    if (known == m_records.cend())
        return false;
    // Only a plain file is opened: a fifo would keep the open waiting.
    if (!QFileInfo(path).isFile())
        return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return true;
    const QByteArray &record = *known;
    return file.read(record.size()) != record;
}

QByteArray PlanFileWatch::remembered(const QString &path) const
{
    return m_records.value(key(path));
}
