#include "core/about/jpeg_image.h"

#include "core/about/jpeg_decoder.h"
#include "core/shared/io_error.h"
#include "core/shared/program_module.h"

#include <QFile>

QImage decodeJpeg(const QByteArray &data, const QString &moduleFolder)
{
    if (data.isEmpty())
        return QImage();
    try {
        const auto *decoder = qobject_cast<JpegDecoder *>(&loadModule(moduleFolder, QStringLiteral("tabulo_jpeg")));
        return decoder ? decoder->decode(data) : QImage();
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
