#include "support/windows/scripted_dialogs.h"

bool ScriptedDialogs::askYesNo(QWidget *, const QString &caption, const QString &text, bool yesIsDefault)
{
    questions.append({caption, text, yesIsDefault});
    if (whileAsking)
        whileAsking();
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

QString ScriptedDialogs::chooseFolder(QWidget *, const QString &, const QString &startFolder)
{
    startFolders.append(startFolder);
    return folders.isEmpty() ? folder : folders.takeFirst();
}
