/*
 * Keeps the keyboard focus in step with panels laid over a covered widget. An application-wide
 * focus watch pushes the focus off the covered widget into the top visible panel. An event filter
 * on each panel moves the focus in when the panel shows and back out when it hides. The last panel
 * added that is visible counts as the top.
 */
#include "windows/shared/panel_focus.h"

#include "windows/shared/focus_cycle.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

PanelFocus::PanelFocus(QWidget *covered, QObject *parent)
    : QObject(parent)
    , m_covered(covered)
{
    // Every focus change in the application comes through here, not only those in this window.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { keepOffCovered(now); });
}

void PanelFocus::addPanel(QWidget *panel, std::function<QList<QWidget *>()> parts)
{
    m_panels.append({panel, std::move(parts), {}});
    panel->installEventFilter(this);
}

const PanelFocus::Panel *PanelFocus::top() const
{
    // Scanning from the end finds the visible panel added last; with no panel visible the result
    // is null.
    for (auto panel = m_panels.crbegin(); panel != m_panels.crend(); ++panel) {
        if (panel->widget->isVisible())
            return &*panel;
    }
    return nullptr;
}

QWidget *PanelFocus::panelOnTop() const
{
    const Panel *panel = top();
    return panel ? panel->widget : nullptr;
}

bool PanelFocus::moveWithinPanel(bool next)
{
    const Panel *panel = top();
    if (!panel || !panel->widget->isAncestorOf(QApplication::focusWidget()))
        return false;
    moveFocusAmong(panel->parts(), next);
    return true;
}

void PanelFocus::keepOffCovered(QWidget *focused)
{
    // Focus going to nowhere, or to anything outside the covered widget, is left alone; with no
    // panel open the covered widget keeps it.
    if (!focused || (focused != m_covered && !m_covered->isAncestorOf(focused)))
        return;
    if (const Panel *panel = top())
        moveFocusAmong(panel->parts(), true);
}

// The window's own showing and hiding (a restore from the taskbar) move no
// focus: only the panel's, which are not spontaneous.
bool PanelFocus::eventFilter(QObject *watched, QEvent *event)
{
    if (event->spontaneous() || (event->type() != QEvent::Show && event->type() != QEvent::Hide))
        return false;
    QWidget *focused = QApplication::focusWidget();
    for (Panel &panel : m_panels) {
        if (panel.widget != watched)
            continue;
        const bool holdsFocus = focused && panel.widget->isAncestorOf(focused);
        // Only a panel that is the top once shown takes the focus, and only if the focus was
        // outside it. The widget that held the focus is kept in a QPointer, which turns null if
        // that widget is destroyed.
        if (event->type() == QEvent::Show && !holdsFocus && top() == &panel) {
            panel.focusBefore = focused;
            moveFocusAmong(panel.parts(), true);
        } else if (event->type() == QEvent::Hide && holdsFocus) {
            QWidget *back = panel.focusBefore;
            // A remembered widget that is gone, hidden or disabled cannot take the focus back, so
            // the covered widget gets it.
            if (!back || !back->isVisible() || !back->isEnabled())
                back = m_covered;
            back->setFocus(Qt::OtherFocusReason);
        }
    }
    return false;
}
