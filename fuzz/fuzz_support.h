#pragma once

// Shared pieces of the fuzz targets: building a record from any input and
// stopping hard on a broken invariant, so that libFuzzer keeps the input.

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace fuzz {

inline void require(bool holds)
{
    if (!holds)
        __builtin_trap();
}

// The first Size bytes of the input; a shorter input is padded with zeros,
// so short inputs still reach every field.
template<typename Record>
Record recordFrom(const std::uint8_t *data, std::size_t size)
{
    QByteArray bytes(Record::Size, '\0');
    std::copy_n(data, std::min<std::size_t>(size, Record::Size), bytes.begin());
    return Record::fromBytes(bytes);
}

// A text read from a file, stored back and read again, is the same text. The
// one exception: a byte the converter cannot map reads as U+FFFD, which the
// code page cannot hold, so it is stored as "?".
inline bool sameAfterStoring(const QString &read, const QString &again)
{
    if (read.size() != again.size())
        return false;
    for (qsizetype i = 0; i < read.size(); ++i) {
        if (read[i] != again[i] && !(read[i] == QChar::ReplacementCharacter && again[i] == u'?'))
            return false;
    }
    return true;
}

// One text field of a record type, by its accessors.
template<typename Record>
struct TextField {
    int capacity;
    std::function<QString(const Record &)> read;
    std::function<void(Record &, QStringView)> store;
};

// Reads every text field, checks that each fits its field, and stores them
// all back into a copy of the record, as the program does when it saves what
// it read. Each must then read back the same: a store that spilt into the
// next field would show here. Returns the copy for the caller's own checks.
template<typename Record>
Record storedBack(const Record &record, const std::vector<TextField<Record>> &fields)
{
    Record stored = record;
    std::vector<QString> texts;
    texts.reserve(fields.size());
    for (const auto &field : fields) {
        texts.push_back(field.read(record));
        require(texts.back().size() <= field.capacity);
        field.store(stored, texts.back());
    }
    for (std::size_t i = 0; i < fields.size(); ++i)
        require(sameAfterStoring(texts[i], fields[i].read(stored)));
    return stored;
}

} // namespace fuzz
