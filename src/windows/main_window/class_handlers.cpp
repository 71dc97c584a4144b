#include "windows/main_window/plan_f.h"

#include "core/school/school_model.h"
#include "core/shared/clock.h"
#include "core/shared/clock_text.h"
#include "core/timetable/plan_record.h"
#include "windows/shared/controls.h"
#include "windows/shared/services.h"
#include "windows/shared/user_dialogs.h"
#include "windows/timetable/plan_grid.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QToolButton>

// The state timer: shows the clock and the class, marks unsaved changes and
// enables the read and save commands only while a class is fully named. The
// texts count as they stand, a blank as a character.
void Tplan_f::showState()
{
    const QString level = levelBox->currentText();
    const QString section = sectionBox->currentText();
    const bool classNamed = !level.isEmpty() && !section.isEmpty();
    controls::setLabelText(clockLabel, clockText(m_services.clock.now().time()));
    controls::setLabelText(classLabel, classNamed ? "Klasa " + level + section : QString());
    controls::setLabelText(changesLabel, Modified ? "zmiany !" : QString());
    changesIcon->setVisible(Modified);
    readButton->setEnabled(classNamed);
    saveButton->setEnabled(classNamed);
}

// Read command: every change of either class box runs it too. Unsaved edits
// are replaced without a question; a failed read leaves the grid as it was.
// An edit still open in a cell belongs to the plan shown before: it is
// dropped, so that it cannot land in the plan read.
void Tplan_f::onReadClicked()
{
    helpPanel->hide();
    grid->dropOpenEditor();
    openNamedClass();
}

void Tplan_f::openNamedClass()
{
    grid->fillFrom(m_school.openClass(levelBox->currentText(), sectionBox->currentText()));
}

void Tplan_f::onSaveClicked()
{
    helpPanel->hide();
    const QString level = levelBox->currentText();
    const QString section = sectionBox->currentText();
    if (!m_services.dialogs.askYesNo(this, "Pytanie", "Zapisać dane dla klasy " + level + section + " ?"))
        return;
    const TPlanRecord record = recordOfGrid();
    // Another copy of the program may have saved this class meanwhile, or
    // someone removed its file.
    const QString className = level + section;
    switch (m_school.changeOnDisk(level, section)) {
    case SchoolModel::DiskChange::None:
        break;
    case SchoolModel::DiskChange::Saved:
        if (!askToSaveAnyway("Klasa " + className
                             + " została w międzyczasie zapisana przez kogoś innego. Zapisać mimo to ?"))
            return;
        break;
    case SchoolModel::DiskChange::Removed:
        if (!askToSaveAnyway("Plik planu klasy " + className + " został w międzyczasie usunięty. Zapisać mimo to ?"))
            return;
        break;
    }
    m_school.save(level, section, record);
    Modified = false;
}

// "Nie" is the default: nothing is written unless the user says so.
bool Tplan_f::askToSaveAnyway(const QString &question)
{
    return m_services.dialogs.askYesNo(this, "Pytanie", question, false);
}

// The grid's plan under the class boxes' texts, each field cut to its size.
TPlanRecord Tplan_f::recordOfGrid() const
{
    TPlanRecord record;
    record.setLevel(levelBox->currentText());
    record.setSection(sectionBox->currentText());
    grid->storeInto(record);
    return record;
}

void Tplan_f::onLevelChanged()
{
    onReadClicked();
}

void Tplan_f::onSectionChanged()
{
    onReadClicked();
}

void Tplan_f::onCharacterKey()
{
    Modified = true;
}
