#pragma once

#include <QString>

class PrintCanvas;

// A text as drawn into a box: its characters and its font's em height.
struct FittedText {
    QString text;
    int height;
};

// How `text` is drawn within `width` dots in the canvas's face and style,
// the font being `height` dots high: as it is when it fits; else smaller,
// as large as fits but not below `smallest`; and when even that is too
// wide (or the font is already smaller), cut to its longest beginning that
// fits at the smaller of the two heights.
FittedText fitText(const PrintCanvas &canvas, const QString &text, int width, int height, int smallest);
