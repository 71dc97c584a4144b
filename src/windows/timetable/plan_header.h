#pragma once

#include <QHeaderView>

// The grid's header row as the design draws it, whatever the desktop's
// style: light sections with a grey line at the right and at the bottom of
// each, the texts in the header's font and colour two pixels in from the
// left, centred in height, up to the line; a text too wide for that place
// ends in an ellipsis (its whole text is the section's tooltip). The strip
// beyond the last section is as light as the sections. The height is
// fixed, so its size is never measured from its texts.
class PlanHeader : public QHeaderView {
public:
    PlanHeader(int height, QWidget *parent);

    QSize sizeHint() const override;
    // Whether the section's text is wider than its place.
    bool isTextCut(int logicalIndex) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;

private:
    QString sectionText(int logicalIndex) const;
};
