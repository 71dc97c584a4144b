/*
 * Records every box the program shows and answers from the test's scripts: yes-no questions and
 * questions about lines share the `answers` queue, questions with more ways take `choices`, and
 * folder dialogs take `folders`, then `folder`.
 */
#include "support/windows/scripted_dialogs.h"

bool ScriptedDialogs::askYesNo(QWidget *, const QString &caption, const QString &text, bool yesIsDefault)
{
    return answer({caption, text, yesIsDefault, {}});
}

bool ScriptedDialogs::askAboutLines(QWidget *, const QString &caption, const QString &text, const QStringList &lines)
{
    return answer({caption, text, false, lines});
}

bool ScriptedDialogs::answer(const Question &question)
{
    questions.append(question);
    // whileAsking runs after the question is recorded but before it is answered, so a test can
    // change things while it is open.
    if (whileAsking)
        whileAsking();
    return !answers.isEmpty() && answers.takeFirst();
}

UserDialogs::Answer ScriptedDialogs::ask(QWidget *, const QString &caption, const QString &text,
                                         const QList<Answer> &offered, Answer defaultAnswer)
{
    questions.append({caption, text, defaultAnswer == Answer::Yes, {}});
    if (whileAsking)
        whileAsking();
    const Answer answer = choices.isEmpty() ? Answer::No : choices.takeFirst();
    // An empty script, or a scripted answer not among those offered, gives No.
    return offered.contains(answer) ? answer : Answer::No;
}

void ScriptedDialogs::showError(QWidget *, const QString &text)
{
    errors.append(text);
}

void ScriptedDialogs::showInformation(QWidget *, const QString &caption, const QString &text)
{
    notices.append({caption, text, true, {}});
}

QString ScriptedDialogs::chooseFolder(QWidget *, const QString &, const QString &startFolder)
{
    startFolders.append(startFolder);
    // With `folders` used up, an empty `folder` answers as a cancelled dialog.
    return folders.isEmpty() ? folder : folders.takeFirst();
}
