/*
 * Builds a font record from any input, stores its face name, colour, point size and style back
 * into a copy, and requires each to read back unchanged.
 */
#include "fuzz_support.h"

#include "core/print/font_record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::vector<fuzz::TextField<TFontRecord>> fields{
        {TFontRecord::FaceCapacity, &TFontRecord::faceName, &TFontRecord::setFaceName},
    };
    const auto record = fuzz::recordFrom<TFontRecord>(data, size);
    auto stored = fuzz::storedBack(record, fields);
    // Only the face name goes through storedBack; colour, point size and style are stored here by
    // hand, each from the record as read.
    stored.setColour(record.colour());
    stored.setPointSize(record.pointSize());
    stored.setStyle(record.style());
    fuzz::require(stored.colour() == record.colour());
    fuzz::require(stored.pointSize() == record.pointSize());
    fuzz::require(stored.style() == record.style());
    // The alignment bytes nobody interprets go back to the file as read.
    const QByteArray before = record.bytes();
    const QByteArray after = stored.bytes();
    fuzz::require(after.mid(65, 3) == before.mid(65, 3));
    fuzz::require(after.mid(73) == before.mid(73));
    return 0;
}
