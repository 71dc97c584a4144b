#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <span>

// Every text in the program's files is Windows-1250, one byte a character.
namespace win1250 {
// A character that the code page cannot hold is stored as "?".
QByteArray encode(QStringView text);
QString decode(QByteArrayView bytes);
// The characters of the text that the code page cannot hold, those that
// encode() stores as "?", each once, in the order they first come.
QList<char32_t> unholdable(QStringView text);
} // namespace win1250

// A short string field: a length byte, then a fixed capacity of character
// bytes (a field of capacity N spans N + 1 bytes).
//
// Storing keeps the text's first N characters, sets the length byte and the
// characters up to it, and leaves the rest of the field as it was.
void storeShortString(std::span<char> field, QStringView text);

// Reading takes as many characters as the length byte says; a length byte
// above the capacity (a damaged or foreign file) is read as the capacity, so
// nothing past the field is ever read.
QString readShortString(std::span<const char> field);
