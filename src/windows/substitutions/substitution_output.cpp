// The day out to people: printed for the staff room, published on the site.
#include "core/print/print_font.h"
#include "core/print/substitution_printout.h"
#include "windows/print/print_dialogs.h"
#include "windows/school/site_publishing.h"
#include "windows/substitutions/substitutions_window.h"

void SubstitutionsWindow::printDay()
{
    PrintCanvas *printer = m_printDialogs.choosePrinter(this, 1);
    if (!printer)
        return;
    printSubstitutions(*printer, m_printFont.forPrinting(), m_day, m_hours, TeacherAssignment(m_tables.tables));
}

void SubstitutionsWindow::publishDay()
{
    if (m_unsaved && !save())
        return;
    publishSchoolSite(m_dialogs, this, m_school, m_today, [this] { return m_tables; }, {m_workingFolder, m_day.date});
}
