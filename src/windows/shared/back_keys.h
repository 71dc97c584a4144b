#pragma once

#include <QKeyEvent>

// Keys that close a window of the program's own that holds nothing to
// confirm (the about and history windows): Escape, and Enter or Return
// when the control with the focus has not taken them.
inline bool closesWindow(const QKeyEvent &event)
{
    const bool plain = event.modifiers() == Qt::NoModifier || event.modifiers() == Qt::KeypadModifier;
    return plain && (event.key() == Qt::Key_Escape || event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter);
}
