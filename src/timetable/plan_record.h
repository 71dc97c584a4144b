#pragma once

#include <QByteArray>
#include <QString>

#include <array>

// The whole content of a class's plan file: 4100 bytes of short strings in
// Windows-1250. Level (capacity 2) at 0, section (capacity 1) at 3, then the
// 15 x 13 lesson cells (capacity 20 each) column by column from offset 5.
// A new record is the empty plan: all bytes zero.
class TPlanRecord {
public:
    static constexpr int Size = 4100;
    static constexpr int Columns = 15;
    static constexpr int Rows = 13; // grid rows 1 to 13; row 0 is the header
    static constexpr int CellCapacity = 20;

    TPlanRecord() = default;
    // `bytes` must hold exactly Size bytes.
    static TPlanRecord fromBytes(QByteArrayView bytes);
    QByteArray bytes() const;

    QString level() const;
    void setLevel(QStringView text);
    QString section() const;
    void setSection(QStringView text);

    // Column 0 to 14, grid row 1 to 13.
    QString cell(int column, int row) const;
    void setCell(int column, int row, QStringView text);

    static constexpr int cellOffset(int column, int row)
    {
        return CellsOffset + (Rows * CellBytes) * column + CellBytes * (row - 1);
    }

private:
    static constexpr int LevelOffset = 0;
    static constexpr int LevelCapacity = 2;
    static constexpr int SectionOffset = 3;
    static constexpr int SectionCapacity = 1;
    static constexpr int CellsOffset = 5;
    static constexpr int CellBytes = CellCapacity + 1;

    std::array<char, Size> m_bytes{};
};
