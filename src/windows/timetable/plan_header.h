#pragma once

#include <QHeaderView>

// The grid's header row as the design draws it, whatever the desktop's
// style: light sections with a grey line at the right and at the bottom of
// each, the texts in the header's font and colour two pixels in from the
// left, centred in height and cut at the line; the strip beyond the last
// section as light as the sections. Its height is fixed, so its size is
// never measured from its texts.
class PlanHeader : public QHeaderView {
public:
    PlanHeader(int height, QWidget *parent);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
};
