#include "windows/main_window/plan_f.h"

#include "core/print/print_font.h"
#include "core/school/school_model.h"
#include "core/shared/clock.h"
#include "core/shared/version.h"
#include "windows/print/grid_font.h"
#include "windows/shared/controls.h"
#include "windows/shared/services.h"
#include "windows/timetable/plan_grid.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

// The window's own steps of the start-up sequence; the program's wiring
// runs them in this order, between its own, inside one guard, so that a
// failing step leaves the later ones undone.

namespace {

const QStringList Sections = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L"};
const QStringList Levels = {"1", "2", "3", "4", "5", "6"};
const QStringList HeaderTexts = {"Godziny", "Poniedziałek", "Sala", "Wtorek", "Sala", "Środa",     "Sala", "Czwartek",
                                 "Sala",    "Piątek",       "Sala", "Sobota", "Sala", "Niedziela", "Sala"};

// Items are added without touching the box's text, which keeps its design
// text until the start-up empties it. Each item is 15 pixels high.
void addItemsKeepingText(QComboBox *box, const QStringList &items)
{
    const QSignalBlocker blocker(box);
    const QString text = box->currentText();
    for (const QString &item : items)
        box->addItem(item);
    for (int i = 0; i < box->count(); ++i)
        box->setItemData(i, QSize(0, 15), Qt::SizeHintRole);
    box->setEditText(text);
}

// Empties the text and leaves no item current, so that the arrow keys start
// from the first item.
void emptyText(QComboBox *box)
{
    const QSignalBlocker blocker(box); // a text set by the program is no change
    box->setCurrentIndex(-1);
    box->setEditText(QString());
}

} // namespace

void Tplan_f::showTitle()
{
    setWindowTitle(QStringLiteral("Tabulo v ") + QString::fromLatin1(TabuloVersion));
}

void Tplan_f::emptyClassLabel()
{
    controls::setLabelText(classLabel, QString());
}

void Tplan_f::fillClassLists()
{
    addItemsKeepingText(sectionBox, Sections);
    addItemsKeepingText(levelBox, Levels);
}

void Tplan_f::showTodayHeader()
{
    Today = todayHeader(m_services.clock.now().date());
    controls::setLabelText(nameDayLabel, Today.nameDayLine);
    controls::setLabelText(dateLabel, Today.dateLine);
    if (Today.classLabelColour)
        controls::setTextColor(classLabel, *Today.classLabelColour);
}

void Tplan_f::emptyClassTexts()
{
    emptyText(levelBox);
    emptyText(sectionBox);
}

void Tplan_f::applyPrintFont()
{
    UstawFontPlanu(*grid, m_printFont.state().record);
}

// The class selection is still empty: the plan is ".dat". The first frame
// does not wait for the other classes; their marks follow.
void Tplan_f::loadStartupPlan()
{
    const QString level = levelBox->currentText();
    const QString section = sectionBox->currentText();
    grid->fillFrom(m_school.openClass(level, section, SchoolModel::Marks::Later));
    m_classOnScreen = {level, section};
}

void Tplan_f::writeHeaderRow()
{
    grid->setHeaderTexts(HeaderTexts);
}
