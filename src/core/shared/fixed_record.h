#pragma once

#include "core/shared/short_string.h"

#include <QByteArray>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <span>

// The bytes of one fixed-size record and typed access to its fields: short
// strings, little-endian 32-bit integers and single bytes. A new record is
// all zero.
template<typename Record, int RecordSize>
class FixedRecord {
public:
    static constexpr int Size = RecordSize;

    // `bytes` must hold exactly Size bytes.
    static Record fromBytes(QByteArrayView bytes)
    {
        Q_ASSERT(bytes.size() == Size);
        Record record;
        std::copy_n(bytes.data(), Size, static_cast<FixedRecord &>(record).m_bytes.begin());
        return record;
    }

    QByteArray bytes() const { return QByteArray(m_bytes.data(), Size); }

protected:
    QString textAt(int offset, int capacity) const
    {
        return readShortString(std::span(m_bytes).subspan(offset, capacity + 1));
    }
    void setTextAt(int offset, int capacity, QStringView text)
    {
        storeShortString(std::span(m_bytes).subspan(offset, capacity + 1), text);
    }
    qint32 int32At(int offset) const { return qFromLittleEndian<qint32>(m_bytes.data() + offset); }
    void setInt32At(int offset, qint32 value) { qToLittleEndian(value, m_bytes.data() + offset); }
    quint8 byteAt(int offset) const { return static_cast<quint8>(m_bytes[offset]); }
    void setByteAt(int offset, quint8 value) { m_bytes[offset] = static_cast<char>(value); }

private:
    std::array<char, Size> m_bytes{};
};
