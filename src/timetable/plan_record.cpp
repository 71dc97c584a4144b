/*
 * Reads and writes the fields of the 4100-byte plan record in place. Each field is a short string
 * sliced out of the byte array by its offset and byte count, so a setter changes only its own
 * field's bytes.
 */
#include "timetable/plan_record.h"

#include "shared/short_string.h"

#include <QtGlobal>

#include <algorithm>
#include <span>

TPlanRecord TPlanRecord::fromBytes(QByteArrayView bytes)
{
    // Q_ASSERT checks the length only in debug builds.
    Q_ASSERT(bytes.size() == Size);
    TPlanRecord record;
    std::copy_n(bytes.data(), Size, record.m_bytes.begin());
    return record;
}

QByteArray TPlanRecord::bytes() const
{
    return QByteArray(m_bytes.data(), Size);
}

QString TPlanRecord::level() const
{
    // The level field spans 3 bytes, offsets 0 to 2.
    return readShortString(std::span(m_bytes).subspan(LevelOffset, LevelCapacity + 1));
}

void TPlanRecord::setLevel(QStringView text)
{
    storeShortString(std::span(m_bytes).subspan(LevelOffset, LevelCapacity + 1), text);
}

QString TPlanRecord::section() const
{
    // The section field spans 2 bytes, offsets 3 and 4, just before the cells at 5.
    return readShortString(std::span(m_bytes).subspan(SectionOffset, SectionCapacity + 1));
}

void TPlanRecord::setSection(QStringView text)
{
    storeShortString(std::span(m_bytes).subspan(SectionOffset, SectionCapacity + 1), text);
}

QString TPlanRecord::cell(int column, int row) const
{
    // For example, cellOffset(0, 1) is 5 and cellOffset(1, 1) is 5 + 273 = 278. The last cell,
    // cellOffset(14, 13), is 5 + 3822 + 252 = 4079, and its 21 bytes end exactly at 4100.
    return readShortString(std::span(m_bytes).subspan(cellOffset(column, row), CellBytes));
}

void TPlanRecord::setCell(int column, int row, QStringView text)
{
    // Column must be 0 to 14 and row 1 to 13; other values place the span outside the record.
    storeShortString(std::span(m_bytes).subspan(cellOffset(column, row), CellBytes), text);
}
