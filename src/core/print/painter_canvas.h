#pragma once

#include "core/print/print_canvas.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

class QPagedPaintDevice;

// Draws the printout with a QPainter on a printer or a PDF writer.
class PainterCanvas : public PrintCanvas {
public:
    explicit PainterCanvas(QPagedPaintDevice &device);

    QPoint resolution() const override;
    void setLandscape(bool landscape) override;
    void beginJob() override;
    void endJob() override;
    void newPage() override;
    void setFontFace(const QString &face) override;
    void setFontHeight(int dots) override;
    void setFontStyle(quint8 style) override;
    void setFontColour(const QColor &colour) override;
    int defaultFontHeight() const override;
    int textWidth(const QString &text, int dots) const override;
    void box(const QPoint &topLeft, const QPoint &bottomRight) override;
    void text(const QPoint &topLeft, const QString &text) override;

    // While held, the page stays in landscape: a preview lays its pages out
    // by the orientation the device has after drawing them.
    void holdLandscape(bool hold) { m_holdLandscape = hold; }

private:
    static int width(const QFontMetricsF &metrics, const QFont &font, const QString &text);
    void applyFont();

    QPagedPaintDevice &m_device;
    QPainter m_painter;
    QFont m_font;
    QFontMetricsF m_metrics; // of the font as set, on the device
    QColor m_colour = Qt::black;
    bool m_holdLandscape = false;
};
