/*
 * Draws the program's modal boxes with Qt. The plain message boxes share one helper that sets
 * plain text and a default button; the multi-answer question, the renaming form and the web-site
 * choice build their own widgets. Each runs with exec and reads its result from its widgets after
 * exec returns, while the stack-held dialog still owns them.
 */
#include "windows/shared/user_dialogs.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Messages carry class texts, folders and file names: never markup.
int showBox(QMessageBox::Icon icon, QWidget *parent, const QString &caption, const QString &text,
            QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, caption, text, buttons, parent);
    // Plain text keeps characters such as < or & in names from being read as rich text.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultButton);
    return box.exec();
}

} // namespace

bool QtUserDialogs::askYesNo(QWidget *parent, const QString &caption, const QString &text, bool yesIsDefault)
{
    return showBox(QMessageBox::NoIcon, parent, caption, text, QMessageBox::Yes | QMessageBox::No,
                   yesIsDefault ? QMessageBox::Yes : QMessageBox::No)
           == QMessageBox::Yes;
}

UserDialogs::Answer QtUserDialogs::ask(QWidget *parent, const QString &caption, const QString &text,
                                       const QList<Answer> &offered, Answer defaultAnswer)
{
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    // The map works both ways: value() turns the clicked button into an answer, and key() finds
    // the button that Escape presses.
    QHash<QAbstractButton *, Answer> answers;
    for (const Answer answer : offered) {
        QAbstractButton *button = nullptr;
        switch (answer) {
        case Answer::Yes:
            button = box.addButton(QMessageBox::Yes);
            break;
        case Answer::No:
            button = box.addButton(QMessageBox::No);
            break;
        case Answer::Cancel:
            button = box.addButton(QMessageBox::Cancel);
            break;
        case Answer::Merge:
            // Merge has no standard button, so it gets a labelled one in the action role, with P
            // as its mnemonic.
            button = box.addButton("&Połącz", QMessageBox::ActionRole);
            break;
        }
        answers.insert(button, answer);
        // Both addButton overloads of QMessageBox give push buttons, which the cast relies on.
        if (answer == defaultAnswer)
            box.setDefaultButton(static_cast<QPushButton *>(button));
    }
    // With Yes, No and Cancel offered, Escape answers Cancel. With only Yes and Merge offered, it
    // answers No, which has no button, so key() finds none and gives null.
    const Answer onEscape = offered.contains(Answer::Cancel) ? Answer::Cancel : Answer::No;
    box.setEscapeButton(answers.key(onEscape));
    box.exec();
    // A box closed without a mapped button clicked answers as Escape would, so the result is
    // always an offered answer or onEscape.
    return answers.value(box.clickedButton(), onEscape);
}

void QtUserDialogs::showInformation(QWidget *parent, const QString &caption, const QString &text)
{
    showBox(QMessageBox::NoIcon, parent, caption, text, QMessageBox::Ok, QMessageBox::Ok);
}

void QtUserDialogs::showError(QWidget *parent, const QString &text)
{
    // The error box carries the application's title, as the run time's own
    // error box always has.
    showBox(QMessageBox::Critical, parent, QCoreApplication::applicationName(), text, QMessageBox::Ok, QMessageBox::Ok);
}

std::optional<RenameRequest> QtUserDialogs::askRenaming(QWidget *parent)
{
    QDialog dialog(parent);
    dialog.setWindowTitle("Zamień w całej szkole");
    auto *room = new QRadioButton("&Salę", &dialog);
    auto *subject = new QRadioButton("&Przedmiot", &dialog);
    room->setChecked(true);
    auto *from = new QLineEdit(&dialog);
    auto *to = new QLineEdit(&dialog);
    // Only the new name is capped at a cell's capacity; the old one is not.
    to->setMaxLength(TPlanRecord::CellCapacity);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    // OK starts disabled, and the lambda enables it only while the old name holds something other
    // than spaces; the new name may stay empty.
    buttons->button(QDialogButtonBox::Ok)->setEnabled(false);
    QObject::connect(from, &QLineEdit::textChanged, &dialog,
                     [&] { buttons->button(QDialogButtonBox::Ok)->setEnabled(!from->text().trimmed().isEmpty()); });
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto *form = new QFormLayout;
    form->addRow(room);
    form->addRow(subject);
    form->addRow("&Dotychczasowa nazwa:", from);
    form->addRow("&Nowa nazwa:", to);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addLayout(form);
    layout->addWidget(buttons);
    from->setFocus();
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Both texts go back as typed, untrimmed.
    return RenameRequest{room->isChecked() ? SchoolText::Room : SchoolText::Subject, from->text(), to->text()};
}

SiteChoice QtUserDialogs::askSiteChoice(QWidget *parent, const CalendarTerm &proposed)
{
    QDialog dialog(parent);
    dialog.setWindowTitle("Strony WWW planu szkoły");
    auto *question = new QLabel("Dołączyć do stron kalendarze klas (pliki iCalendar) na te dni?", &dialog);
    question->setWordWrap(true);
    const auto dateEdit = [&](QDate date) {
        auto *edit = new QDateEdit(date, &dialog);
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        return edit;
    };
    QDateEdit *first = dateEdit(proposed.first);
    QDateEdit *last = dateEdit(proposed.last);
    // Off: not every school publishes its teachers' weeks.
    auto *teachers = new QCheckBox("Także strony &nauczycieli (i ich kalendarze) według przydziału", &dialog);
    auto *buttons = new QDialogButtonBox(&dialog);
    buttons->addButton("&Dołącz kalendarze", QDialogButtonBox::AcceptRole);
    buttons->addButton("&Bez kalendarzy", QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto *form = new QFormLayout;
    form->addRow("&Od:", first);
    form->addRow("D&o:", last);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(question);
    layout->addLayout(form);
    layout->addWidget(teachers);
    layout->addWidget(buttons);
    // Calendars are taken only when the dialog is accepted with the first day not after the last.
    // A reversed range, such as 10.06 to 01.06, counts as no calendars. The teachers' box is read
    // whichever button closed the dialog.
    const bool withCalendars = dialog.exec() == QDialog::Accepted && first->date() <= last->date();
    return {withCalendars ? std::optional(CalendarTerm{first->date(), last->date()}) : std::nullopt,
            teachers->isChecked()};
}
