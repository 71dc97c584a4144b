/*
 * Moves the focus between a window's parts with Ctrl+Tab, F6 and their Shift forms. The parts are
 * asked for at each press, so parts made or hidden later count. moveFocusAmong steps round the
 * list from the focused part to the next that can take the focus.
 */
#include "windows/shared/focus_cycle.h"

#include <QApplication>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace {

bool takesFocus(const QWidget *part)
{
    return part && part->isVisible() && part->isEnabled() && (part->focusPolicy() & Qt::TabFocus);
}

} // namespace

FocusCycle::FocusCycle(QWidget *window, std::function<QList<QWidget *>()> parts)
    : QObject(window)
    , m_parts(std::move(parts))
{
    // Shift+Tab arrives as Backtab; both spellings are taken.
    const QList<std::pair<QKeySequence, bool>> keys = {
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), true},
        {QKeySequence(Qt::Key_F6), true},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), false},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), false},
        {QKeySequence(Qt::SHIFT | Qt::Key_F6), false},
    };
    for (const auto &[key, forward] : keys) {
        auto *shortcut = new QShortcut(key, window);
        connect(shortcut, &QShortcut::activated, this, [this, forward = forward] { move(forward); });
    }
}

void FocusCycle::move(bool forward)
{
    moveFocusAmong(m_parts(), forward);
}

void moveFocusAmong(const QList<QWidget *> &parts, bool forward)
{
    const QWidget *focused = QApplication::focusWidget();
    qsizetype current = -1;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        // A part is current when it or a widget inside it has the focus; with several matches, the
        // last one wins.
        if (parts[i] && (parts[i] == focused || parts[i]->isAncestorOf(focused)))
            current = i;
    }
    const qsizetype count = parts.size();
    // An empty list runs no step, so there is never a modulo by zero.
    for (qsizetype step = 1; step <= count; ++step) {
        // With no current part the walk starts just outside the list: forward from -1 reaches
        // index 0, and backward from count reaches count - 1.
        const qsizetype start = current < 0 ? (forward ? -1 : count) : current;
        // The second modulo corrects negative sums: with count 4 and start 0 backward, (0 - 1) % 4
        // is -1, and (-1 + 4) % 4 gives 3.
        QWidget *part = parts[((start + (forward ? step : -step)) % count + count) % count];
        if (takesFocus(part)) {
            part->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}
