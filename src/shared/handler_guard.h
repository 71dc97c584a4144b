#pragma once

#include "shared/io_error.h"
#include "shared/user_dialogs.h"

#include <exception>
#include <utility>

class QWidget;

// Runs one event handler. An error that the handler lets escape abandons it
// at the failing step and is shown once in the error box; the program then
// goes on with the next event. No exception ever reaches Qt's event loop.
// Returns whether the handler ran to its end.
template<typename Handler>
bool runGuarded(UserDialogs &dialogs, QWidget *window, Handler &&handler)
{
    try {
        std::forward<Handler>(handler)();
        return true;
    } catch (const IoError &error) {
        dialogs.showError(window, error.message());
    } catch (const std::exception &error) {
        dialogs.showError(window, QString::fromLocal8Bit(error.what()));
    }
    return false;
}
