#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class Clock;
class UserDialogs;

// What the windows ask of the desktop and of the program's start, given to
// each window that needs it when it is made.
struct Services {
    UserDialogs &dialogs;
    const Clock &clock;
    // Ends the process at once with exit code 0; nothing else runs.
    std::function<void()> endProgram;
    // Opens a web or mailto: address with the user's default program.
    std::function<void(const QUrl &)> openAddress;
    // The folder of the editor's own executable, searched first for the
    // companion programs.
    QString editorFolder;
    // The folder of the modules that the program loads when first needed.
    QString moduleFolder;
};
