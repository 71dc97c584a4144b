#include "shared/user_dialogs.h"

#include <QCoreApplication>
#include <QMessageBox>

bool QtUserDialogs::askYesNo(QWidget *parent, const QString &caption, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

void QtUserDialogs::showInformation(QWidget *parent, const QString &caption, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, parent);
    box.exec();
}

void QtUserDialogs::showError(QWidget *parent, const QString &text)
{
    // The error box carries the application's title, as the run time's own
    // error box always has.
    QMessageBox::critical(parent, QCoreApplication::applicationName(), text);
}
