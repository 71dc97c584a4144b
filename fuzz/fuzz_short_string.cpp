#include "fuzz_support.h"

#include "core/shared/short_string.h"

#include <span>
#include <vector>

namespace {

// Windows-1250 has one character per byte, and encoding a text read from a
// file gives back its bytes, SUB (0x1A) included; only a byte the converter
// could not map would come back as "?".
void checkCodePage(QByteArrayView bytes)
{
    const QString text = win1250::decode(bytes);
    fuzz::require(text.size() == bytes.size());
    const QByteArray again = win1250::encode(text);
    fuzz::require(again.size() == bytes.size());
    fuzz::require(fuzz::sameAfterStoring(text, win1250::decode(again)));
}

// A field of 1 to 256 bytes, its length byte anything, held in an allocation
// of exactly its size. The converter is not instrumented, so a read past the
// field would show in the text's length rather than as an ASan report.
void checkField(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return;
    const auto fieldSize = static_cast<std::size_t>(static_cast<unsigned char>(bytes[0])) + 1;
    std::vector<char> field(fieldSize, '\0');
    std::copy_n(bytes.begin() + 1, std::min<std::size_t>(fieldSize, bytes.size() - 1), field.begin());

    const auto capacity = static_cast<qsizetype>(fieldSize) - 1;
    const QString text = readShortString(std::span<const char>(field));
    fuzz::require(text.size() <= capacity);
    fuzz::require(text.size() == std::min<qsizetype>(static_cast<unsigned char>(field[0]), capacity));

    // Storing what was read sets the length byte to what fits and reads back
    // the same text.
    storeShortString(field, text);
    fuzz::require(static_cast<unsigned char>(field[0]) == text.size());
    fuzz::require(fuzz::sameAfterStoring(text, readShortString(std::span<const char>(field))));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    checkCodePage(bytes);
    checkField(bytes);
    return 0;
}
