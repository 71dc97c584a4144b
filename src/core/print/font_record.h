#pragma once

#include "core/shared/fixed_record.h"

// The print-font file's record, 76 bytes: colour (signed 32-bit, 0x00BBGGRR
// or a system colour 0xFF0000nn) at 0, face name (short string of capacity
// 60) at 4, alignment bytes at 65, size in points (signed 32-bit) at 68,
// style bits at 72 (bold 1, italic 2, underline 4, strike-out 8), alignment
// bytes at 73. Bytes nobody interprets are written back as the record holds
// them, the tail of a longer earlier name included.
class TFontRecord : public FixedRecord<TFontRecord, 76> {
public:
    static constexpr int FaceCapacity = 60;
    enum Style : quint8 { Bold = 1, Italic = 2, Underline = 4, StrikeOut = 8 };

    qint32 colour() const { return int32At(0); }
    void setColour(qint32 colour) { setInt32At(0, colour); }
    QString faceName() const { return textAt(4, FaceCapacity); }
    void setFaceName(QStringView name) { setTextAt(4, FaceCapacity, name); } // cut to 60 characters
    qint32 pointSize() const { return int32At(68); }
    void setPointSize(qint32 points) { setInt32At(68, points); }
    quint8 style() const { return byteAt(72); }
    void setStyle(quint8 style) { setByteAt(72, style); }
};
