#include "cli/command_line.h"
#include "cli/standard_streams.h"
#include "core/shared/runtime_folder.h"
#include "core/shared/version.h"

#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

// tabulo-plan: the school's plans from the command line (see --help).
int main(int argc, char *argv[])
{
    // First, before anything opens a file.
    holdClosedStandardStreams();
    // Drawing text into a PDF needs a GUI application, though no screen:
    // on Linux there may be no display, while Windows's own platform needs
    // none and gives the system's fonts.
#ifndef Q_OS_WIN
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    // Qt would take options of its own (-platform, -reverse ...) out of the
    // command line: it gets the program's name alone.
    provideRuntimeFolder();
    int qtArgc = 1;
    char programName[] = "tabulo-plan";
    char *qtArgv[] = {argc > 0 ? argv[0] : programName, nullptr};
    QGuiApplication application(qtArgc, qtArgv);
    QCoreApplication::setApplicationVersion(QString::fromLatin1(TabuloVersion));

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return runTabuloPlan(arguments, out, err);
}
