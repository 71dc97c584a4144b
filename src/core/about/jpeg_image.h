#pragma once

#include <QByteArray>
#include <QImage>

// Decodes a JPEG picture with libjpeg. A damaged or unsupported picture
// gives a null image; it never stops the program.
QImage decodeJpeg(const QByteArray &data);

// The JPEG picture in the file (or resource) at the path; a null image when
// it cannot be read or decoded.
QImage readJpeg(const QString &path);
