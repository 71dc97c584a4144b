/*
 * Implements PrintCanvas on a paged paint device with one QPainter, which is active only between
 * beginJob and endJob. Each font change updates m_font and rebuilds the cached device metrics. The
 * font reaches the painter only while it is active, so beginJob applies whatever was set before
 * the job. Widths are measured with metrics for the device, matching how the painter lays the text
 * out.
 */
#include "core/print/painter_canvas.h"

#include "core/print/font_record.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QtMath>

PainterCanvas::PainterCanvas(QPagedPaintDevice &device)
    : m_device(device)
    , m_metrics(m_font, &device)
{
}

QPoint PainterCanvas::resolution() const
{
    return {m_device.logicalDpiX(), m_device.logicalDpiY()};
}

void PainterCanvas::setLandscape(bool landscape)
{
    // While held, a request for portrait is ignored and a request for landscape still goes
    // through.
    if (m_holdLandscape && !landscape)
        return;
    m_device.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void PainterCanvas::beginJob()
{
    m_painter.begin(&m_device);
    m_painter.setPen(QPen(Qt::black, 1));
    m_painter.setBrush(Qt::white);
    m_painter.setBackground(Qt::white);
    // An opaque white background puts text on white, as PrintCanvas promises, even over lines
    // beneath it.
    m_painter.setBackgroundMode(Qt::OpaqueMode);
    // A font set before the job reaches the painter only here, since applyFont skips an inactive
    // painter.
    applyFont();
}

void PainterCanvas::endJob()
{
    m_painter.end();
}

void PainterCanvas::newPage()
{
    m_device.newPage();
}

void PainterCanvas::setFontFace(const QString &face)
{
    m_font.setFamily(face);
    applyFont();
}

void PainterCanvas::setFontHeight(int dots)
{
    if (dots > 0)
        m_font.setPixelSize(dots);
    else
        m_font.setPointSize(QFont().pointSize());
    applyFont();
}

void PainterCanvas::setFontStyle(quint8 style)
{
    m_font.setBold(style & TFontRecord::Bold);
    m_font.setItalic(style & TFontRecord::Italic);
    m_font.setUnderline(style & TFontRecord::Underline);
    m_font.setStrikeOut(style & TFontRecord::StrikeOut);
    applyFont();
}

void PainterCanvas::setFontColour(const QColor &colour)
{
    m_colour = colour;
    applyFont();
}

int PainterCanvas::defaultFontHeight() const
{
    // Points to dots at the device's vertical resolution: for example, a 9-point default at 600
    // dpi gives 9 × 600 / 72 = 75.
    return qRound(QFont().pointSizeF() * m_device.logicalDpiY() / 72);
}

int PainterCanvas::textWidth(const QString &text, int dots) const
{
    if (text.isEmpty())
        return 0;
    // A height other than the current font's is measured on a temporary copy, so m_font and
    // m_metrics stay as set; a font sized in points reports a pixel size of -1 and also takes this
    // path.
    if (dots != m_font.pixelSize()) {
        QFont font = m_font;
        font.setPixelSize(dots);
        return width(QFontMetricsF(font, &m_device), font, text);
    }
    return width(m_metrics, m_font, text);
}

void PainterCanvas::box(const QPoint &topLeft, const QPoint &bottomRight)
{
    // The pen is reset because text() leaves it in the text colour.
    m_painter.setPen(QPen(Qt::black, 1));
    // A stroked QRect covers one dot more than its size: the outline then
    // spans exactly from the first corner up to the second.
    m_painter.drawRect(QRect(topLeft, bottomRight - QPoint(2, 2)));
}

void PainterCanvas::text(const QPoint &topLeft, const QString &text)
{
    m_painter.setPen(m_colour);
    // A 1×1 rectangle aligned top-left with TextDontClip puts the text's top-left corner at the
    // point and lets it run past the rectangle.
    m_painter.drawText(QRect(topLeft, QSize(1, 1)), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
}

int PainterCanvas::width(const QFontMetricsF &metrics, const QFont &font, const QString &text)
{
    // Measured for the device, as the painter lays the text out on it; a
    // slanted last letter may lean past its advance.
    const qreal advance = metrics.horizontalAdvance(text);
    // Rounding up keeps the width from ever being under-reported to the fitting code.
    return qCeil(font.italic() ? qMax(advance, metrics.boundingRect(text).right()) : advance);
}

void PainterCanvas::applyFont()
{
    m_metrics = QFontMetricsF(m_font, &m_device);
    if (m_painter.isActive())
        m_painter.setFont(m_font);
}
