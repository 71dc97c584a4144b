/*
 * Gives typed access to the 76-byte print-font record by reading and writing its fields at fixed
 * offsets in one byte array. Integers are little-endian and the face is a length-prefixed short
 * string. fromBytes and bytes copy the whole array, so bytes no accessor reads survive a load and
 * save unchanged.
 */
#include "print/font_record.h"

#include "shared/short_string.h"

#include <QtEndian>

#include <algorithm>
#include <span>

namespace {
constexpr int ColourOffset = 0;
// The face field spans 61 bytes, a length byte plus 60, so it ends at offset 64.
constexpr int FaceOffset = 4;
constexpr int SizeOffset = 68;
constexpr int StyleOffset = 72;
} // namespace

TFontRecord TFontRecord::fromBytes(QByteArrayView bytes)
{
    Q_ASSERT(bytes.size() == Size);
    TFontRecord record;
    std::copy_n(bytes.data(), Size, record.m_bytes.begin());
    return record;
}

QByteArray TFontRecord::bytes() const
{
    return QByteArray(m_bytes.data(), Size);
}

qint32 TFontRecord::int32At(int offset) const
{
    // Reads four bytes with no alignment needed; for example, bytes 0C 00 00 00 at offset 68 give
    // a size of 12.
    return qFromLittleEndian<qint32>(m_bytes.data() + offset);
}

void TFontRecord::setInt32At(int offset, qint32 value)
{
    qToLittleEndian(value, m_bytes.data() + offset);
}

qint32 TFontRecord::colour() const
{
    return int32At(ColourOffset);
}

void TFontRecord::setColour(qint32 colour)
{
    setInt32At(ColourOffset, colour);
}

QString TFontRecord::faceName() const
{
    // readShortString caps the length byte at 60, so a corrupt length cannot read past the face
    // field.
    return readShortString(std::span(m_bytes).subspan(FaceOffset, FaceCapacity + 1));
}

void TFontRecord::setFaceName(QStringView name)
{
    // Only the length byte and the new text's bytes are written; any longer old name's remaining
    // bytes stay in the field.
    storeShortString(std::span(m_bytes).subspan(FaceOffset, FaceCapacity + 1), name);
}

qint32 TFontRecord::size() const
{
    return int32At(SizeOffset);
}

void TFontRecord::setSize(qint32 points)
{
    setInt32At(SizeOffset, points);
}

quint8 TFontRecord::style() const
{
    // The whole byte is returned, including any bits above the four named style flags.
    return static_cast<quint8>(m_bytes[StyleOffset]);
}

void TFontRecord::setStyle(quint8 style)
{
    m_bytes[StyleOffset] = static_cast<char>(style);
}
