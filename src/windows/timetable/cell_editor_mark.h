#pragma once

#include <QBrush>
#include <QString>
#include <QWidget>

class QLineEdit;
class QPainter;

// The dark corner of a marked cell, at the top right of its area.
void drawTakenCorner(QPainter *painter, QPoint corner);

// The editor of a subject or room cell covers the cell, and it may grow
// wider than the cell as it is typed into: it shows the cell's mark itself,
// its background and tooltip and description, and the dark corner over its
// top right.
// The editor's text keeps the grid's colour, on a background as light.
class CellEditorMark : public QWidget {
public:
    CellEditorMark(QLineEdit *editor, int column, int row);

    // The mark on the editor, none while it is made.
    static CellEditorMark *of(QWidget *editor);

    void showMark(const QString &taken);

    const int column;
    const int row;

protected:
    bool eventFilter(QObject *, QEvent *event) override;
    void paintEvent(QPaintEvent *) override;

private:
    QBrush m_plainBackground;
    QString m_taken; // none at first, as the editor is made
};
