#pragma once

#include <QString>
#include <QtGlobal>

// A font as the font chooser takes and gives it: face, size in points, style
// bits (bold 1, italic 2, underline 4, strike-out 8) and a stored colour
// value (see colour_value.h).
struct FontChoice {
    QString face;
    int pointSize = 0;
    quint8 style = 0;
    qint32 colour = 0;

    friend bool operator==(const FontChoice &, const FontChoice &) = default;
};
