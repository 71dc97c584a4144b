#include "windows/program/start_up.h"

#include "core/companions/backup_config.h"
#include "core/history/run_history.h"
#include "core/print/print_font.h"
#include "core/school/school_model.h"
#include "windows/main_window/plan_f.h"
#include "windows/shared/handler_guard.h"
#include "windows/shared/services.h"

void runStartUp(Tplan_f &window, Services &services, RunHistory &history, PrintFont &printFont, SchoolModel &school)
{
    runGuarded(services.dialogs, &window, [&] {
        window.showTitle();
        // Also sets the short date format that today's header uses.
        PobierzDane(history, services.clock, school.workingFolder());
        window.emptyClassLabel();
        window.fillClassLists();
        window.showTodayHeader();
        window.emptyClassTexts();
        // ProgramDir is the school model's working folder, given when it was made.
        writeBackupConfig(school.workingFolder());
        printFont.read(); // CzytajFonty
        window.applyPrintFont();
        window.loadStartupPlan();
        window.writeHeaderRow();
    });
}
