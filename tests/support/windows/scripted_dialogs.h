#pragma once

#include "windows/shared/user_dialogs.h"

#include <QList>
#include <QStringList>

#include <functional>

// Answers the program's questions from a script and records every box, so
// that no test waits on a dialog.
class ScriptedDialogs : public UserDialogs {
public:
    struct Question {
        QString caption;
        QString text;
        bool yesIsDefault = true;
        QStringList lines; // a question about lines: its list
    };

    // Answers for the next questions, in order; a question without a
    // scripted answer is answered No.
    QList<bool> answers;
    QList<Question> questions;
    // What happens elsewhere while a question is open (another editor saves).
    std::function<void()> whileAsking;
    QList<Question> notices;
    QStringList errors;
    // The folders the next folder dialogs answer, in order; then `folder`.
    QStringList folders;
    // The folder every other folder dialog answers; empty: cancelled.
    QString folder;
    // The folder each folder dialog would have opened in.
    QStringList startFolders;

    bool askYesNo(QWidget *parent, const QString &caption, const QString &text, bool yesIsDefault = true) override;

    // Answers for the next questions with more ways on, in order; one without
    // a scripted answer is answered No. Each is recorded among `questions`,
    // its default Yes or not.
    QList<Answer> choices;
    Answer ask(QWidget *parent, const QString &caption, const QString &text, const QList<Answer> &offered,
               Answer defaultAnswer) override;
    void showInformation(QWidget *parent, const QString &caption, const QString &text) override;
    void showError(QWidget *parent, const QString &text) override;
    QString chooseFolder(QWidget *parent, const QString &caption, const QString &startFolder) override;
    std::optional<RenameRequest> askRenaming(QWidget *) override { return renaming; }
    // Asked and answered as askYesNo, with No the default.
    bool askAboutLines(QWidget *parent, const QString &caption, const QString &text, const QStringList &lines) override;

    // What every rename dialog answers; none: cancelled.
    std::optional<RenameRequest> renaming;

    SiteChoice askSiteChoice(QWidget *, const CalendarTerm &proposed) override
    {
        termsProposed << proposed;
        return {calendarTerm, teacherPages};
    }
    // What the site's question answers (calendars none: without them;
    // without the teachers' pages), and what it proposed.
    std::optional<CalendarTerm> calendarTerm;
    bool teacherPages = false;
    QList<CalendarTerm> termsProposed;

private:
    bool answer(const Question &question);
};
