#include "windows/shared/user_dialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace {

// Messages carry class texts, folders and file names: never markup.
int showBox(QMessageBox::Icon icon, QWidget *parent, const QString &caption, const QString &text,
            QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, caption, text, buttons, parent);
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

QString QtUserDialogs::chooseFolder(QWidget *parent, const QString &caption, const QString &startFolder)
{
    return QFileDialog::getExistingDirectory(parent, caption, startFolder);
}
