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
// texts count as they stand, a blank as a character. `Modified`, the
// unsaved-changes flag, is the grid's: whether it holds edits not saved.
void Tplan_f::showState()
{
    const QString level = levelBox->currentText();
    const QString section = sectionBox->currentText();
    const bool classNamed = !level.isEmpty() && !section.isEmpty();
    const bool modified = grid->holdsUnsavedEdits();
    controls::setLabelText(clockLabel, clockText(m_services.clock.now().time()));
    controls::setLabelText(classLabel, classNamed ? "Klasa " + level + section : QString());
    controls::setLabelText(changesLabel, modified ? "zmiany !" : QString());
    changesIcon->setVisible(modified);
    readButton->setEnabled(classNamed);
    saveButton->setEnabled(classNamed);
}

// Read command: every change of either class box runs it too. Unsaved edits
// are asked about first; a failed read leaves the grid as it was.
void Tplan_f::onReadClicked()
{
    helpPanel->hide();
    if (settleUnsavedEdits())
        openNamedClass();
}

void Tplan_f::openNamedClass()
{
    const QString level = levelBox->currentText();
    const QString section = sectionBox->currentText();
    grid->fillFrom(m_school.openClass(level, section));
    m_classOnScreen = {level, section};
}

void Tplan_f::onSaveClicked()
{
    helpPanel->hide();
    const QString level = levelBox->currentText();
    const QString section = sectionBox->currentText();
    if (m_services.dialogs.askYesNo(this, "Pytanie", "Zapisać dane dla klasy " + level + section + " ?"))
        saveGridAs(level, section);
}

// "Nie" is the default: nothing is written unless the user says so.
bool Tplan_f::askToSaveAnyway(const QString &question)
{
    return m_services.dialogs.askYesNo(this, "Pytanie", question, false);
}

// The grid's plan under the class's texts, each field cut to its size.
TPlanRecord Tplan_f::recordOfGrid(const QString &level, const QString &section) const
{
    TPlanRecord record;
    record.setLevel(level);
    record.setSection(section);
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
