#include "core/print/text_fit.h"

#include "core/print/print_canvas.h"

#include <QtGlobal>

FittedText fitText(const PrintCanvas &canvas, const QString &text, int width, int height, int smallest)
{
    const int full = canvas.textWidth(text, height);
    if (full <= width)
        return {text, height};
    const int floor = qMin(smallest, height);
    // A text's width grows about in proportion to its height; hinting may
    // want a dot or two less than the proportion gives.
    int fitted = qMax(floor, int(qint64(height) * qMax(width, 0) / full));
    while (fitted > floor && canvas.textWidth(text, fitted) > width)
        --fitted;
    if (canvas.textWidth(text, fitted) <= width)
        return {text, fitted};
    // The longest beginning that fits, by halving: the empty one always does.
    qsizetype fits = 0;
    qsizetype tooWide = text.size();
    while (tooWide - fits > 1) {
        const qsizetype middle = (fits + tooWide) / 2;
        if (canvas.textWidth(text.left(middle), fitted) <= width)
            fits = middle;
        else
            tooWide = middle;
    }
    return {text.left(fits), fitted};
}
