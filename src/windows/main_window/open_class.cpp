#include "windows/main_window/plan_f.h"

#include "windows/timetable/plan_grid.h"

#include <QComboBox>

// The class on screen is not read again: its unsaved edits stay. Another
// is read once, its unsaved edits asked about first, as a change of the
// class boxes does; a failed read or "Anuluj" leaves the boxes naming the
// class on screen, and the grid keeps what it held.
void Tplan_f::openClassAt(const QString &level, const QString &section, int column, int row)
{
    if (level != m_classOnScreen.level || section != m_classOnScreen.section) {
        if (!settleUnsavedEdits())
            return;
        nameClassInBoxes(level, section);
        try {
            openNamedClass();
        } catch (...) {
            nameClassInBoxes(m_classOnScreen.level, m_classOnScreen.section);
            throw;
        }
    }
    grid->setCurrentCell(row - 1, column);
    raise();
    activateWindow();
    grid->setFocus();
}
