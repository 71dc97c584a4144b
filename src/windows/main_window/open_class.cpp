#include "windows/main_window/plan_f.h"

#include "windows/timetable/plan_grid.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace {

// A text set by the program is no change of the box: no read follows. An
// item of the same text becomes current, as when picked from the list.
void setBoxText(QComboBox *box, const QString &text)
{
    const QSignalBlocker blocker(box);
    box->setCurrentIndex(box->findText(text));
    box->setEditText(text);
}

} // namespace

// The class the boxes already name is not read again: its unsaved edits,
// which whoever asks has counted, stay. Another is read once, through the
// read command, with both boxes set first; a failed read sets them back,
// and the grid keeps what it held.
void Tplan_f::openClassAt(const QString &level, const QString &section, int column, int row)
{
    const QString levelBefore = levelBox->currentText();
    const QString sectionBefore = sectionBox->currentText();
    if (level != levelBefore || section != sectionBefore) {
        setBoxText(levelBox, level);
        setBoxText(sectionBox, section);
        try {
            onReadClicked();
        } catch (...) {
            setBoxText(levelBox, levelBefore);
            setBoxText(sectionBox, sectionBefore);
            throw;
        }
    }
    grid->setCurrentCell(row - 1, column);
    raise();
    activateWindow();
    grid->setFocus();
}
