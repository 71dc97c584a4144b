#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

// The keyboard with panels that open over a part of a window: a panel shown
// takes the focus into its first part, Tab and Shift+Tab go round its parts
// while it holds the focus, and a panel hidden, however that comes about,
// gives the focus back to where it was. While a panel is open, the part it
// covers cannot hold the focus (a click into what shows of it included):
// the focus goes on into the panel, so nothing typed reaches the part.
class PanelFocus : public QObject {
    Q_OBJECT
public:
    PanelFocus(QWidget *covered, QObject *parent);

    // A panel with its parts in Tab's order, asked for each time, as some are
    // made when the panel is first shown. A panel added later lies above the
    // earlier ones.
    void addPanel(QWidget *panel, std::function<QList<QWidget *>()> parts);
    // The open panel that lies on top, or none.
    QWidget *panelOnTop() const;
    // Tab (next) or Shift+Tab among the parts of the panel on top, if it
    // holds the focus; false, doing nothing, if it does not.
    bool moveWithinPanel(bool next);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Panel {
        QWidget *widget;
        std::function<QList<QWidget *>()> parts;
        QPointer<QWidget> focusBefore;
    };
    const Panel *top() const;
    void keepOffCovered(QWidget *focused);

    QWidget *m_covered;
    QList<Panel> m_panels;
};
