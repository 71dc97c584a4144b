#include "core/about/libjpeg_decode.h"

#include <csetjmp>
#include <cstdint>
#include <cstdio>

#include <jpeglib.h>

namespace {

// Far above any photograph on a card: a damaged header cannot make it ask
// for gigabytes.
constexpr std::uint64_t MaxPixels = 16'000'000;

struct ErrorManager {
    jpeg_error_mgr standard;
    std::jmp_buf recovery;
};

void recover(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager *>(info->err)->recovery, 1);
}

void ignoreMessage(j_common_ptr)
{
}

// Everything libjpeg may jump out of lives outside this function, so that
// the jump skips no destructor: the image is the caller's.
bool decodeInto(jpeg_decompress_struct *decoder, ErrorManager *errors, const QByteArray *data, QImage *image)
{
    if (setjmp(errors->recovery))
        return false;
    jpeg_mem_src(decoder, reinterpret_cast<const unsigned char *>(data->constData()),
                 static_cast<unsigned long>(data->size()));
    jpeg_read_header(decoder, TRUE);
    decoder->out_color_space = JCS_RGB;
    if (std::uint64_t(decoder->image_width) * decoder->image_height > MaxPixels)
        return false;
    jpeg_start_decompress(decoder);
    *image = QImage(static_cast<int>(decoder->output_width), static_cast<int>(decoder->output_height),
                    QImage::Format_RGB888);
    if (image->isNull())
        return false;
    while (decoder->output_scanline < decoder->output_height) {
        JSAMPROW row = image->scanLine(static_cast<int>(decoder->output_scanline));
        jpeg_read_scanlines(decoder, &row, 1);
    }
    jpeg_finish_decompress(decoder);
    // Damaged data that libjpeg could still read on is a warning: no picture
    // is better than a half-grey one.
    return errors->standard.num_warnings == 0;
}

} // namespace

QImage decodeWithLibjpeg(const QByteArray &data)
{
    if (data.isEmpty())
        return QImage();
    jpeg_decompress_struct decoder;
    ErrorManager errors;
    decoder.err = jpeg_std_error(&errors.standard);
    errors.standard.error_exit = recover;
    errors.standard.output_message = ignoreMessage;
    jpeg_create_decompress(&decoder);
    QImage image;
    const bool decoded = decodeInto(&decoder, &errors, &data, &image);
    jpeg_destroy_decompress(&decoder);
    return decoded ? image : QImage();
}
