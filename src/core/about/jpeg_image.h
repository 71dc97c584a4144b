#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Decodes a JPEG picture with libjpeg, from the picture module in
// `moduleFolder`. A damaged or unsupported picture, or a module that cannot
// be loaded, gives a null image; it never stops the program.
QImage decodeJpeg(const QByteArray &data, const QString &moduleFolder);

// The JPEG picture in the file (or resource) at the path; a null image when
// it cannot be read or decoded.
QImage readJpeg(const QString &path, const QString &moduleFolder);
