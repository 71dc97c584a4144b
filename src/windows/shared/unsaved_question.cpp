/*
 * Yes counts as settled only when the save ran without an escaping error and also left `unsaved`
 * cleared. Cancel, and Escape, which maps to Cancel here, keep the window where it is.
 */
#include "windows/shared/unsaved_question.h"

#include "windows/shared/handler_guard.h"
#include "windows/shared/user_dialogs.h"

bool settleUnsavedEdits(UserDialogs &dialogs, QWidget *window, const QString &question, bool &unsaved,
                        const std::function<void()> &save)
{
    if (!unsaved)
        return true;
    switch (dialogs.ask(window, "Pytanie", question,
                        {UserDialogs::Answer::Yes, UserDialogs::Answer::No, UserDialogs::Answer::Cancel},
                        UserDialogs::Answer::Yes)) {
    case UserDialogs::Answer::Yes:
        return runGuarded(dialogs, window, save) && !unsaved;
    case UserDialogs::Answer::No:
        unsaved = false;
        return true;
    default:
        return false;
    }
}
