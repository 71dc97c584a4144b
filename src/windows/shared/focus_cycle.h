#pragma once

#include <QList>
#include <QObject>

#include <functional>

class QWidget;

// Gives the keyboard focus to the part after (or before) the one that holds
// it, round from the last to the first, passing over hidden, disabled and
// unfocusable parts. From outside the parts it goes to the first (or last).
void moveFocusAmong(const QList<QWidget *> &parts, bool forward);

// Moves the keyboard focus from one part of a window to the next with
// Ctrl+Tab or F6, and back with Ctrl+Shift+Tab or Shift+F6, in the order
// the parts are given. A part that keeps Tab for itself, as the grid does
// for its cells, is left this way. Hidden, disabled and unfocusable parts
// are passed over; the parts are asked for each time, as some are made late.
class FocusCycle : public QObject {
    Q_OBJECT
public:
    FocusCycle(QWidget *window, std::function<QList<QWidget *>()> parts);

    void move(bool forward);

private:
    std::function<QList<QWidget *>()> m_parts;
};
