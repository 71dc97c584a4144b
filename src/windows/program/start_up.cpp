#include "windows/program/start_up.h"

#include "core/companions/backup_config.h"
#include "core/history/run_history.h"
#include "core/print/print_font.h"
#include "core/school/school_model.h"
#include "windows/main_window/plan_f.h"
#include "windows/shared/handler_guard.h"
#include "windows/shared/services.h"

void runStartUp(Tplan_f &window, Services &services, RunHistory &history, PrintFontState &printFont,
                SchoolModel &school)
{
    runGuarded(services.dialogs, &window, [&] {
        window.showTitle();
        // Also sets the short date format that today's header uses.
        PobierzDane(history, services.clock, services.workingFolder);
        window.emptyClassLabel();
        window.fillClassLists();
        window.showTodayHeader();
        window.emptyClassTexts();
        school.setWorkingFolder(services.workingFolder); // ProgramDir
        writeBackupConfig(school.workingFolder());
        CzytajFonty(printFont, fontFilePath(services.workingFolder, FontFileName));
        window.applyPrintFont();
        window.loadStartupPlan();
        window.writeHeaderRow();
    });
}
