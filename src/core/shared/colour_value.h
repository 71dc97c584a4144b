#pragma once

#include <QColor>

// Colours as the program's files store them: a signed 32-bit value that is
// either 0x00BBGGRR or a system colour 0xFF0000nn (nn the system colour's
// number; 8 is the window text, which is what the program itself stores).
namespace colourvalue {

constexpr qint32 WindowText = static_cast<qint32>(0xFF000008u);

// A system colour takes the matching colour of the desktop's palette.
QColor toColour(qint32 value);
qint32 fromColour(const QColor &colour);

} // namespace colourvalue
