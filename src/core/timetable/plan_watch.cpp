#include "core/timetable/plan_watch.h"

#include "core/shared/io_error.h"
#include "core/shared/record_file.h"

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
    // Read as every record file is, so another copy may still replace it.
    try {
        return recordfile::readOnly(path, known->size()) != *known;
    } catch (const IoError &) {
        return true;
    }
}

QByteArray PlanFileWatch::remembered(const QString &path) const
{
    return m_records.value(key(path));
}
