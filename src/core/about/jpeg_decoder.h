#pragma once

#include <QImage>
#include <QtPlugin>

class QByteArray;

// The JPEG decoder of the picture module, which holds libjpeg: the program
// loads it when it first shows a picture, and starts without it.
class JpegDecoder {
public:
    virtual ~JpegDecoder() = default;

    // A damaged or unsupported picture gives a null image.
    virtual QImage decode(const QByteArray &data) const = 0;
};

#define TABULO_JPEG_DECODER_IID "org.example.tabulo.JpegDecoder/1"
Q_DECLARE_INTERFACE(JpegDecoder, TABULO_JPEG_DECODER_IID)
