#pragma once

#include "core/shared/io_error.h"
#include "windows/shared/user_dialogs.h"

#include <QObject>
#include <QWidget>

#include <exception>
#include <utility>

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

// Connects a control's signal to a receiver's handler that runs inside the
// guard, with `errorParent` (the receiver itself when it is a window) as the
// error box's parent.
template<typename Sender, typename Signal, typename Receiver>
void connectGuarded(Sender *sender, Signal signal, Receiver *receiver, UserDialogs &dialogs,
                    void (Receiver::*handler)(), QWidget *errorParent)
{
    QObject::connect(sender, signal, receiver, [receiver, &dialogs, handler, errorParent] {
        runGuarded(dialogs, errorParent, [receiver, handler] { (receiver->*handler)(); });
    });
}

template<typename Sender, typename Signal, typename Window>
void connectGuarded(Sender *sender, Signal signal, Window *window, UserDialogs &dialogs, void (Window::*handler)())
{
    connectGuarded(sender, signal, window, dialogs, handler, static_cast<QWidget *>(window));
}
