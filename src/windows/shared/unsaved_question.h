#pragma once

#include <QString>

#include <functional>

class QWidget;
class UserDialogs;

// Asks about a window's unsaved edits before they would be left ("Tak",
// "Nie", "Anuluj", "Tak" the default): "Tak" runs `save` inside the guard,
// which clears `unsaved` once saved; "Nie" lets the edits go, clearing it.
// Whether the window may go on: nothing waits, the edits were saved, or let
// go.
bool settleUnsavedEdits(UserDialogs &dialogs, QWidget *window, const QString &question, bool &unsaved,
                        const std::function<void()> &save);
