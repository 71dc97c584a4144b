/*
 * withZeroTails copies the record's bytes and clears the unused part of each short string field.
 * Each field is a length byte followed by its capacity of bytes. The bytes after the stored length
 * are set to zero, and a new record is built from the result.
 */
#include "core/timetable/plan_record.h"

#include <algorithm>

TPlanRecord TPlanRecord::withZeroTails() const
{
    QByteArray raw = bytes();
    const auto clearTail = [&raw](int offset, int capacity) {
        // A length byte above the capacity is clamped, so the fill stays inside the field; a cell
        // of length 7 clears offset + 8 up to offset + 20.
        const int length = std::min<int>(static_cast<quint8>(raw[offset]), capacity);
        std::fill(raw.begin() + offset + 1 + length, raw.begin() + offset + 1 + capacity, '\0');
    };
    clearTail(0, 2); // level
    clearTail(3, 1); // section
    for (int column = 0; column < Columns; ++column) {
        for (int row = 1; row <= Rows; ++row)
            clearTail(cellOffset(column, row), CellCapacity);
    }
    return fromBytes(raw);
}
