/*
 * Shows and hides the help and calendar panels, creating each panel's contents when it first
 * opens, and sends a click on the credit line to the about window.
 */
#include "windows/main_window/plan_f.h"

#include <QFrame>

namespace {

const QRect CalendarPanelPlace(96, 72, 537, 241);

} // namespace

void Tplan_f::onHelpClicked()
{
    if (!helpText)
        createHelpText();
    helpPanel->show();
}

void Tplan_f::onCloseHelpClicked()
{
    helpPanel->hide();
}

void Tplan_f::onCalendarClicked()
{
    if (!monthCalendar)
        createMonthCalendar(Today.today);
    calendarPanel->setGeometry(CalendarPanelPlace);
    calendarPanel->show();
}

void Tplan_f::onCloseCalendarClicked()
{
    calendarPanel->hide();
}

void Tplan_f::onCreditClicked()
{
    m_links.showAbout();
}
