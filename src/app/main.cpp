#include "core/shared/clock.h"
#include "core/shared/program_module.h"
#include "core/shared/runtime_folder.h"
#include "windows/print/print_dialogs.h"
#include "windows/program/application_setup.h"
#include "windows/program/program_windows.h"
#include "windows/shared/services.h"
#include "windows/shared/user_dialogs.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>

#include <cstdlib>

// Makes the desktop's services, then the program's windows in their order,
// and runs the message loop. Closing the main window ends the program.
int main(int argc, char *argv[])
{
    // The program reads no command line, and Qt would take options of its
    // own from it (-qwindowtitle, -reverse, -style ...): Qt gets the
    // program's name alone.
    provideRuntimeFolder();
    int qtArgc = 1;
    char programName[] = "tabulo";
    char *qtArgv[] = {argc > 0 ? argv[0] : programName, nullptr};
    QApplication application(qtArgc, qtArgv);
    setUpApplication(application);
    QtUserDialogs dialogs;
    const QString moduleFolder = installedModuleFolder();
    QtPrintDialogs printDialogs(moduleFolder);
    SystemClock clock;
    Services services{.dialogs = dialogs,
                      .clock = clock,
                      .endProgram = [] { std::_Exit(0); },
                      .openAddress = [](const QUrl &address) { QDesktopServices::openUrl(address); },
                      .editorFolder = QCoreApplication::applicationDirPath(),
                      .moduleFolder = moduleFolder};

    // The main window is on the screen before its controls and the start-up
    // sequence are made; the message loop paints its first frame after them.
    // The working folder in the platform's own separators: it is stored in
    // the data-location and backup files and shown as it stands.
    ProgramWindows windows(services, printDialogs, QDir::toNativeSeparators(QDir::currentPath()),
                           FrameShown::BeforeControls);
    return application.exec();
}
