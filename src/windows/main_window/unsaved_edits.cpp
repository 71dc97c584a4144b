#include "windows/main_window/plan_f.h"

#include "core/school/school_model.h"
#include "windows/shared/services.h"
#include "windows/shared/user_dialogs.h"
#include "windows/timetable/plan_grid.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace {

using Answer = UserDialogs::Answer;

// The question of a save over another editor's, with the cells that both
// changed, each side's text named.
QString savedMeanwhileQuestion(const QString &className, const PlanMerge &merge)
{
    QString question = "Klasa " + className + " została w międzyczasie zapisana przez kogoś innego. Zapisać mimo to ?"
                       + "\n\n„Połącz” zachowa zmiany obu stron.";
    if (merge.conflicts.isEmpty())
        return question;
    question += "\nKomórki zmienione po obu stronach (zostaje tekst stąd, oznaczony w planie):";
    for (const CellConflict &conflict : merge.conflicts)
        question += QStringLiteral("\n%1: tutaj „%2”, zapisane „%3”")
                        .arg(cellPlace(conflict.column, conflict.row), conflict.here, conflict.there);
    return question;
}

} // namespace

bool Tplan_f::settleUnsavedEdits()
{
    grid->commitOpenEditor();
    if (!grid->holdsUnsavedEdits())
        return true;
    const auto &[level, section] = m_classOnScreen;
    switch (m_services.dialogs.ask(this, "Pytanie", "Zapisać zmiany w klasie " + level + section + " ?",
                                   {Answer::Yes, Answer::No, Answer::Cancel}, Answer::Yes)) {
    case Answer::Yes:
        if (saveGridAs(level, section))
            return true;
        break;
    case Answer::No:
        return true;
    default:
        break;
    }
    nameClassInBoxes(m_classOnScreen.level, m_classOnScreen.section);
    return false;
}

// Another copy of the program may have saved this class meanwhile, or
// someone removed its file.
bool Tplan_f::saveGridAs(const QString &level, const QString &section)
{
    const TPlanRecord record = recordOfGrid(level, section);
    const QString className = level + section;
    switch (m_school.changeOnDisk(level, section)) {
    case SchoolModel::DiskChange::None:
        break;
    case SchoolModel::DiskChange::Saved: {
        const SchoolModel::SavedMeanwhile saved = m_school.mergeWithSaved(level, section, record);
        const Answer answer = m_services.dialogs.ask(this, "Pytanie", savedMeanwhileQuestion(className, saved.merge),
                                                     {Answer::Yes, Answer::No, Answer::Merge}, Answer::No);
        if (answer == Answer::Merge) {
            grid->showMerge(saved.merge);
            m_school.takeAsRead(level, section, saved.saved);
        }
        if (answer != Answer::Yes)
            return false;
        break;
    }
    case SchoolModel::DiskChange::Removed:
        if (!askToSaveAnyway("Plik planu klasy " + className + " został w międzyczasie usunięty. Zapisać mimo to ?"))
            return false;
        break;
    }
    m_school.save(level, section, record);
    grid->markSaved();
    m_classOnScreen = {level, section};
    return true;
}

// A text set by the program is no change of the box: no read follows. Each
// box's list shows the text where it lists it, so that choosing it again is
// a change again.
void Tplan_f::nameClassInBoxes(const QString &level, const QString &section)
{
    for (const auto &[box, text] : {std::pair{levelBox, level}, {sectionBox, section}}) {
        const QSignalBlocker blocker(box);
        box->setCurrentIndex(box->findText(text));
        box->setEditText(text);
    }
}
