/*
 * Builds the list question in a QDialog of its own: a plain-text label, a list holding every line,
 * and Yes and No buttons with No the default. The dialog runs modally, and only Yes, through
 * accepted, gives true.
 */
#include "windows/shared/user_dialogs.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// The lines are items of a list, which scrolls however many there are, and
// which the keyboard reaches first; Enter there answers the default, No.
bool QtUserDialogs::askAboutLines(QWidget *parent, const QString &caption, const QString &text,
                                  const QStringList &lines)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(caption);
    auto *question = new QLabel(text, &dialog);
    question->setTextFormat(Qt::PlainText);
    question->setWordWrap(true);
    auto *list = new QListWidget(&dialog);
    list->addItems(lines);
    list->setAccessibleName(text);
    list->setCurrentRow(0);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No, &dialog);
    // Yes is kept from becoming the default when it takes the focus, so Enter elsewhere in the
    // dialog keeps answering No.
    buttons->button(QDialogButtonBox::Yes)->setAutoDefault(false);
    buttons->button(QDialogButtonBox::No)->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(question);
    layout->addWidget(list);
    layout->addWidget(buttons);
    dialog.resize(520, 400);
    // The focus is set before exec, so the list takes the keyboard when the dialog opens, not a
    // button.
    list->setFocus();
    return dialog.exec() == QDialog::Accepted;
}
