#pragma once

#include <QLabel>

// A label that answers a click, as a link does. Tab reaches it, Space and
// Enter follow it, and screen readers hear a link they can press.
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
