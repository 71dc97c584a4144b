// The picture module: JPEG pictures decoded with libjpeg.
#include "core/about/jpeg_decoder.h"
#include "core/about/libjpeg_decode.h"

#include <QObject>

class LibjpegModule : public QObject, public JpegDecoder {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TABULO_JPEG_DECODER_IID)
    Q_INTERFACES(JpegDecoder)

public:
    QImage decode(const QByteArray &data) const override { return decodeWithLibjpeg(data); }
};

#include "libjpeg_module.moc"
