/*
 * Records every box shown and answers each question with the next scripted answer, or No when none
 * remain.
 */
#include "support/scripted_dialogs.h"

bool ScriptedDialogs::askYesNo(QWidget *, const QString &caption, const QString &text)
{
    questions.append({caption, text});
    return !answers.isEmpty() && answers.takeFirst();
}

void ScriptedDialogs::showError(QWidget *, const QString &text)
{
    errors.append(text);
}

void ScriptedDialogs::showInformation(QWidget *, const QString &caption, const QString &text)
{
    notices.append({caption, text});
}
