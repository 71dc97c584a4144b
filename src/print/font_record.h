#pragma once

#include <QByteArray>
#include <QString>

#include <array>

// The print-font file's record, 76 bytes: colour (signed 32-bit, 0x00BBGGRR
// or a system colour 0xFF0000nn) at 0, face name (short string of capacity
// 60) at 4, alignment bytes at 65, size in points (signed 32-bit) at 68,
// style bits at 72 (bold 1, italic 2, underline 4, strike-out 8), alignment
// bytes at 73. Bytes nobody interprets are written back as the record holds
// them, the tail of a longer earlier name included.
class TFontRecord {
public:
    static constexpr int Size = 76;
    static constexpr int FaceCapacity = 60;
    enum Style : quint8 { Bold = 1, Italic = 2, Underline = 4, StrikeOut = 8 };

    TFontRecord() = default;
    // `bytes` must hold exactly Size bytes.
    static TFontRecord fromBytes(QByteArrayView bytes);
    QByteArray bytes() const;

    qint32 colour() const;
    void setColour(qint32 colour);
    QString faceName() const;
    void setFaceName(QStringView name); // cut to 60 characters
    qint32 size() const;
    void setSize(qint32 points);
    quint8 style() const;
    void setStyle(quint8 style);

private:
    qint32 int32At(int offset) const;
    void setInt32At(int offset, qint32 value);

    std::array<char, Size> m_bytes{};
};
