/*
 * Reads JPEG data and hands it to the decoder loaded from the picture module, turning every
 * failure into a null image.
 */
#include "core/about/jpeg_image.h"

#include "core/about/jpeg_decoder.h"
#include "core/shared/io_error.h"
#include "core/shared/program_module.h"

#include <QFile>

QImage decodeJpeg(const QByteArray &data, const QString &moduleFolder)
{
    // Empty data returns before the module is loaded.
    if (data.isEmpty())
        return QImage();
    try {
        return loadModule<JpegDecoder>(moduleFolder, QStringLiteral("tabulo_jpeg")).decode(data);
    } catch (const IoError &) {
        return QImage();
    }
}

QImage readJpeg(const QString &path, const QString &moduleFolder)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    return decodeJpeg(file.readAll(), moduleFolder);
}
