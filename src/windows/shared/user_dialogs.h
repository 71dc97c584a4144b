#pragma once

#include "core/school/class_calendar.h"
#include "core/school/school_rename.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

// What to rename across the school: a room or a subject, its old text and
// the new one.
struct RenameRequest {
    SchoolText text = SchoolText::Room;
    QString from;
    QString to;
};

// What the web pages hold beyond the classes' and rooms' weeks.
struct SiteChoice {
    std::optional<CalendarTerm> calendars; // none: without calendars
    bool teachers = false;                 // the teachers' pages too
};

// Every modal box the program shows goes through this interface, so that a
// test can answer in advance and no test ever waits on a dialog.
class UserDialogs {
public:
    virtual ~UserDialogs() = default;

    // A question with the buttons Yes and No, no icon; Yes is the default
    // unless `yesIsDefault` is false.
    virtual bool askYesNo(QWidget *parent, const QString &caption, const QString &text, bool yesIsDefault = true) = 0;

    // The ways on of a question that offers more than Yes and No.
    enum class Answer { Yes, No, Cancel, Merge };
    // A question with a button for each answer offered ("Tak", "Nie",
    // "Anuluj", "Połącz"), no icon. Escape answers Cancel where it is
    // offered, else No.
    virtual Answer ask(QWidget *parent, const QString &caption, const QString &text, const QList<Answer> &offered,
                       Answer defaultAnswer) = 0;

    // A notice with an OK button, no icon.
    virtual void showInformation(QWidget *parent, const QString &caption, const QString &text) = 0;

    // The error box of an input/output error (or any other failure a handler
    // lets escape), with an OK button.
    virtual void showError(QWidget *parent, const QString &text) = 0;

    // A folder chosen by the user, the dialog opening in `startFolder`, or
    // in its nearest parent that exists, or in the home folder; empty when
    // cancelled. A folder may be made in the dialog, and a path typed that
    // does not exist is given back as it is, for the core to make.
    virtual QString chooseFolder(QWidget *parent, const QString &caption, const QString &startFolder) = 0;

    // "Zamień w całej szkole": a room or a subject and the texts; none when
    // cancelled. The new text takes no more than a cell holds.
    virtual std::optional<RenameRequest> askRenaming(QWidget *parent) = 0;

    // Whether the web pages offer the calendars, and for which days,
    // `proposed` shown first, and whether the teachers' pages too (not
    // unless the user ticks them).
    virtual SiteChoice askSiteChoice(QWidget *parent, const CalendarTerm &proposed) = 0;

    // A question about more lines than a message box holds: the text, the
    // lines in a list that scrolls, all of them, and the buttons Yes and
    // No, No the default.
    virtual bool askAboutLines(QWidget *parent, const QString &caption, const QString &text,
                               const QStringList &lines) = 0;
};

// The real boxes, drawn by Qt.
class QtUserDialogs : public UserDialogs {
public:
    bool askYesNo(QWidget *parent, const QString &caption, const QString &text, bool yesIsDefault = true) override;
    Answer ask(QWidget *parent, const QString &caption, const QString &text, const QList<Answer> &offered,
               Answer defaultAnswer) override;
    void showInformation(QWidget *parent, const QString &caption, const QString &text) override;
    void showError(QWidget *parent, const QString &text) override;
    QString chooseFolder(QWidget *parent, const QString &caption, const QString &startFolder) override;
    std::optional<RenameRequest> askRenaming(QWidget *parent) override;
    SiteChoice askSiteChoice(QWidget *parent, const CalendarTerm &proposed) override;
    // The folder dialog and the list's question are drawn in dialogs of
    // their own (folder_dialog.cpp, lines_question.cpp).
    bool askAboutLines(QWidget *parent, const QString &caption, const QString &text, const QStringList &lines) override;
};
