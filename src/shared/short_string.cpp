#include "shared/short_string.h"

#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace win1250 {

namespace {
constexpr char Substitute = 0x1A;
}

QByteArray encode(QStringView text)
{
    QStringEncoder encoder("windows-1250");
    QByteArray bytes = encoder.encode(text);
    // The converter marks a character it cannot hold with the control
    // character SUB; Windows stores "?" there. One byte stands for each code
    // point, so the marks are found by position.
    qsizetype position = 0;
    for (const char32_t codePoint : text.toUcs4()) {
        if (position < bytes.size() && bytes[position] == Substitute && codePoint != Substitute)
            bytes[position] = '?';
        ++position;
    }
    return bytes;
}

QString decode(QByteArrayView bytes)
{
    QStringDecoder decoder("windows-1250");
    return decoder.decode(bytes);
}

} // namespace win1250

void storeShortString(std::span<char> field, QStringView text)
{
    const auto capacity = static_cast<qsizetype>(field.size()) - 1;
    const QByteArray bytes = win1250::encode(text).left(capacity);
    field[0] = static_cast<char>(bytes.size());
    std::copy(bytes.cbegin(), bytes.cend(), field.begin() + 1);
}

QString readShortString(std::span<const char> field)
{
    const auto capacity = field.size() - 1;
    const auto length = std::min<std::size_t>(static_cast<unsigned char>(field[0]), capacity);
    return win1250::decode(QByteArrayView(field.data() + 1, static_cast<qsizetype>(length)));
}
