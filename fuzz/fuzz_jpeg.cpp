/*
 * Decodes any input through libjpeg; the result must be a null image or have positive width and
 * height.
 */
#include "fuzz_support.h"

#include "core/about/libjpeg_decode.h"

#include <QImage>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QImage image = decodeWithLibjpeg(
        QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    fuzz::require(image.isNull() || (image.width() > 0 && image.height() > 0));
    return 0;
}
