#include "core/timetable/character_key.h"

bool producesCharacter(int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    switch (key) {
    case Qt::Key_Backspace:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return true;
    default:
        break;
    }
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    // Ctrl+Alt is AltGr on Windows, which types the Polish letters.
    if (alt && !ctrl)
        return false;
    if (ctrl && !alt)
        return (key >= Qt::Key_A && key <= Qt::Key_Z) || key == Qt::Key_BracketLeft || key == Qt::Key_Backslash
               || key == Qt::Key_BracketRight;
    // Special keys (Delete, arrows, F1...) may carry a control character in
    // their text on some platforms; only real characters count.
    if (key >= Qt::Key_Escape && key < Qt::Key_unknown)
        return false;
    return !text.isEmpty() && text.at(0).isPrint();
}
