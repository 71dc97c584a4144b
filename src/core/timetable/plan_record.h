#pragma once

#include "core/shared/fixed_record.h"

// The whole content of a class's plan file: 4100 bytes of short strings in
// Windows-1250. Level (capacity 2) at 0, section (capacity 1) at 3, then the
// 15 x 13 lesson cells (capacity 20 each) column by column from offset 5.
// A new record is the empty plan: all bytes zero.
class TPlanRecord : public FixedRecord<TPlanRecord, 4100> {
public:
    static constexpr int Columns = 15;
    static constexpr int Rows = 13; // grid rows 1 to 13; row 0 is the header
    static constexpr int CellCapacity = 20;

    QString level() const { return textAt(0, 2); }
    void setLevel(QStringView text) { setTextAt(0, 2, text); }
    QString section() const { return textAt(3, 1); }
    void setSection(QStringView text) { setTextAt(3, 1, text); }

    // Column 0 to 14, grid row 1 to 13.
    QString cell(int column, int row) const { return textAt(cellOffset(column, row), CellCapacity); }
    void setCell(int column, int row, QStringView text) { setTextAt(cellOffset(column, row), CellCapacity, text); }

    static constexpr int cellOffset(int column, int row)
    {
        return 5 + (Rows * (CellCapacity + 1)) * column + (CellCapacity + 1) * (row - 1);
    }

    // The record as a save writes it: every byte after each text zero. A
    // text stored over a longer one leaves the longer one's tail behind,
    // which the file would otherwise keep; the texts and their length bytes
    // stay as they are.
    TPlanRecord withZeroTails() const;
};
