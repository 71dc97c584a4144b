/*
 * Paints the grid's horizontal header the same way under every style. paintSection fills each
 * section, draws one-pixel grey lines along its right and bottom edges and writes the model's
 * header text, elided, into textArea. paintEvent fills whatever part of the viewport lies past the
 * last section. isTextCut measures against the same textArea, so a caller can tell which texts
 * were shortened; the constructor fixes the height and section sizes and turns off moving,
 * clicking and highlighting.
 */
#include "windows/timetable/plan_header.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

const QColor SectionColour(0xF2, 0xF2, 0xF2);
const QColor LineColour(0xA0, 0xA0, 0xA0);

// A section's text starts two pixels in and may reach its grid line at the
// right; the bottom line is below it.
QRect textArea(const QRect &section)
{
    // For a 100 by 24 section at 0,0 this gives x 2 to 98 and y 0 to 22, width 97; column 99 and
    // row 23 are left for the lines paintSection draws there.
    return section.adjusted(2, 0, -1, -1);
}

} // namespace

PlanHeader::PlanHeader(int height, QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    setFixedHeight(height);
    setSectionResizeMode(QHeaderView::Fixed);
    setSectionsMovable(false);
    setSectionsClickable(false);
    setHighlightSections(false);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

QSize PlanHeader::sizeHint() const
{
    return {length(), height()};
}

void PlanHeader::paintEvent(QPaintEvent *event)
{
    QHeaderView::paintEvent(event);
    // The end of the last section on screen: the total section length less the scroll offset. Only
    // the strip from there to the viewport's right edge is filled.
    const int end = length() - offset();
    if (end < viewport()->width()) {
        QPainter painter(viewport());
        painter.fillRect(QRect(end, 0, viewport()->width() - end, viewport()->height()), SectionColour);
    }
}

void PlanHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    painter->fillRect(rect, SectionColour);
    painter->fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), LineColour);
    painter->fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), LineColour);
    const QRect area = textArea(rect);
    painter->save();
    painter->setPen(palette().color(QPalette::ButtonText));
    painter->setFont(font());
    painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter,
                      fontMetrics().elidedText(sectionText(logicalIndex), Qt::ElideRight, area.width()));
    painter->restore();
}

bool PlanHeader::isTextCut(int logicalIndex) const
{
    // Measured at the header's fixed height with the same text area paintSection draws into, so
    // the width compared is the one the elision used.
    const int width = textArea(QRect(0, 0, sectionSize(logicalIndex), height())).width();
    return QFontMetricsF(font()).horizontalAdvance(sectionText(logicalIndex)) > width;
}

QString PlanHeader::sectionText(int logicalIndex) const
{
    return model() ? model()->headerData(logicalIndex, orientation()).toString() : QString();
}
