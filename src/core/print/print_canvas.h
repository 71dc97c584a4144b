#pragma once

#include <QColor>
#include <QPoint>
#include <QString>

// What the printout draws on: the chosen printer, a PDF page, a preview, or a
// test's recorder. Everything is in device dots of the page, from the top-left
// corner of its printable area.
class PrintCanvas {
public:
    virtual ~PrintCanvas() = default;

    // Dots per inch, horizontally and vertically.
    virtual QPoint resolution() const = 0;
    virtual void setLandscape(bool landscape) = 0;
    virtual void beginJob() = 0;
    virtual void endJob() = 0;
    // Ends the job's page and starts its next one, in the same orientation.
    virtual void newPage() = 0;

    // The font stays as set, from job to job.
    virtual void setFontFace(const QString &face) = 0;
    virtual void setFontHeight(int dots) = 0; // em height; 0 for the default
    virtual void setFontStyle(quint8 style) = 0;
    virtual void setFontColour(const QColor &colour) = 0;
    // The em height in dots that a height of 0 stands for.
    virtual int defaultFontHeight() const = 0;
    // How wide the text is drawn, in dots, in the font's face and style at
    // an em height of `dots` (above 0); the font stays as set.
    virtual int textWidth(const QString &text, int dots) const = 0;

    // A box outlined one dot black and filled white, from the top-left corner
    // to the bottom-right one (exclusive).
    virtual void box(const QPoint &topLeft, const QPoint &bottomRight) = 0;
    // Text in the font's colour on white, its cell's top-left corner at the point.
    virtual void text(const QPoint &topLeft, const QString &text) = 0;
};
