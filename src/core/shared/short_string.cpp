#include "core/shared/short_string.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <optional>

namespace win1250 {
namespace {

// The code page's upper half, byte 0x80 on; the lower half is ASCII. Here
// rather than taken from Qt, whose converter knows Windows-1250 only where Qt
// is built with ICU, which its Windows builds are not. The five bytes that
// the code page leaves unassigned read as the C1 controls of their value, as
// ICU reads them, so that every byte reads back as itself.
// clang-format off
constexpr std::array<char16_t, 128> UpperHalf = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};
// clang-format on

// The code page both ways: every byte's character, and for each of those
// characters its byte.
struct CodePage {
    std::array<QChar, 256> characters;
    QHash<char16_t, char> bytes;
};

const CodePage &codePage()
{
    static const CodePage page = [] {
        CodePage built;
        for (int byte = 0; byte < 256; ++byte) {
            const char16_t character = byte < 128 ? static_cast<char16_t>(byte) : UpperHalf[byte - 128];
            built.characters[byte] = QChar(character);
            built.bytes.insert(character, static_cast<char>(byte));
        }
        return built;
    }();
    return page;
}

// Each character of the text with its byte, none for one the code page
// cannot hold. A character beyond the first plane takes two UTF-16 units;
// none is in the code page, and it is one character all the same.
template<typename Take>
void eachCharacter(QStringView text, Take take)
{
    const CodePage &page = codePage();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            take(QChar::surrogateToUcs4(c, text[i + 1]), std::optional<char>());
            ++i;
            continue;
        }
        const auto byte = page.bytes.constFind(c.unicode());
        take(char32_t(c.unicode()), byte == page.bytes.cend() ? std::optional<char>() : std::optional(*byte));
    }
}

} // namespace

QByteArray encode(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    eachCharacter(text, [&](char32_t, std::optional<char> byte) { bytes.append(byte.value_or('?')); });
    return bytes;
}

QList<char32_t> unholdable(QStringView text)
{
    QList<char32_t> characters;
    eachCharacter(text, [&](char32_t character, std::optional<char> byte) {
        if (!byte && !characters.contains(character))
            characters.append(character);
    });
    return characters;
}

QString decode(QByteArrayView bytes)
{
    const CodePage &page = codePage();
    QString text(bytes.size(), Qt::Uninitialized);
    std::transform(bytes.cbegin(), bytes.cend(), text.begin(),
                   [&](char byte) { return page.characters[static_cast<unsigned char>(byte)]; });
    return text;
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
