#pragma once

#include <QString>
#include <Qt>

// Whether a key press produces a character, the way the grid's key rule sees
// it: printable characters, and also Backspace, Enter, Tab, Escape and Ctrl
// with a letter (control characters). Arrows, Delete, function and other
// navigation keys produce none, nor do Alt shortcuts.
bool producesCharacter(int key, Qt::KeyboardModifiers modifiers, const QString &text);
