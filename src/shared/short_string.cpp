#include "shared/short_string.h"

#include <QHash>
#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace win1250 {
namespace {

// The code page both ways, built once from Qt's own converter: every byte's
// character, and for each of those characters its byte.
struct CodePage {
    std::array<QChar, 256> characters;
    QHash<char16_t, char> bytes;
};

const CodePage &codePage()
{
    static const CodePage page = [] {
        CodePage built;
        QByteArray all(256, '\0');
        for (int byte = 0; byte < 256; ++byte)
            all[byte] = static_cast<char>(byte);
        const QString decoded = QStringDecoder("windows-1250").decode(all);
        Q_ASSERT(decoded.size() == 256);
        for (int byte = 0; byte < 256; ++byte) {
            built.characters[byte] = decoded[byte];
            if (decoded[byte] != QChar::ReplacementCharacter)
                built.bytes.insert(decoded[byte].unicode(), static_cast<char>(byte));
        }
        return built;
    }();
    return page;
}

} // namespace

QByteArray encode(QStringView text)
{
    const CodePage &page = codePage();
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A character beyond the first plane takes two UTF-16 units; none is
        // in the code page, and it is one character all the same.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        bytes.append(page.bytes.value(c.unicode(), '?'));
    }
    return bytes;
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
