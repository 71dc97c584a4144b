#include "app/application_setup.h"
#include "app/plan_f.h"
#include "app/program.h"
#include "history/histo_f.h"
#include "print/font_f.h"
#include "print/print_dialogs.h"
#include "shared/clock.h"
#include "shared/user_dialogs.h"

#include <QApplication>
#include <QDesktopServices>

#include <cstdlib>

// The windows come into being in this order, each once for the whole run;
// the main window's creation runs its start-up sequence. The about window has
// no start-up work and is made when first shown. Closing the main window
// ends the program.
int main(int argc, char *argv[])
{
    // The program reads no command line, and Qt would take options of its
    // own from it (-qwindowtitle, -reverse, -style ...): Qt gets the
    // program's name alone.
    int qtArgc = 1;
    char programName[] = "tabulo";
    char *qtArgv[] = {argc > 0 ? argv[0] : programName, nullptr};
    QApplication application(qtArgc, qtArgv);
    setUpApplication(application);
    QtUserDialogs dialogs;
    QtPrintDialogs printDialogs;
    SystemClock clock;
    Program program{.dialogs = dialogs,
                    .printDialogs = printDialogs,
                    .clock = clock,
                    .endProgram = [] { std::_Exit(0); },
                    .openAddress = [](const QUrl &address) { QDesktopServices::openUrl(address); },
                    .editorFolder = QCoreApplication::applicationDirPath()};

    Tplan_f plan_f(program);
    Thisto_f histo_f(program);
    program.histo_f = &histo_f;
    Tfont_f font_f(program);
    program.font_f = &font_f;

    plan_f.show();
    return application.exec();
}
