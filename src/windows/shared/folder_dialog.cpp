#include "core/shared/folder_paths.h"
#include "windows/shared/user_dialogs.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Qt's own folder dialog, alike on every system, with its button that makes
// a folder. It also takes a typed path where no folder is yet, which Qt's
// would refuse: whoever writes there makes the folder, and refuses a path
// that cannot be one.
class FolderDialog : public QFileDialog {
public:
    FolderDialog(QWidget *parent, const QString &caption, const QString &folder)
        : QFileDialog(parent, caption, folder)
    {
        setFileMode(QFileDialog::Directory);
        setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
        // Connected after Qt's own check of the typed text, which disables
        // the button for a folder that is not there.
        if (auto *typed = findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            connect(typed, &QLineEdit::textChanged, this, [this](const QString &text) {
                if (QPushButton *choose = chooseButton(); choose && !text.trimmed().isEmpty())
                    choose->setEnabled(true);
            });
    }

    const QString &chosen() const { return m_chosen; }

    void accept() override
    {
        m_chosen = selectedFiles().value(0);
        if (m_chosen.isEmpty() || isExistingFolder(m_chosen))
            QFileDialog::accept();
        else
            QDialog::accept();
    }

private:
    QPushButton *chooseButton() const
    {
        const auto *buttons = findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        return buttons ? buttons->button(QDialogButtonBox::Open) : nullptr;
    }

    QString m_chosen;
};

} // namespace

QString QtUserDialogs::chooseFolder(QWidget *parent, const QString &caption, const QString &startFolder)
{
    FolderDialog dialog(parent, caption, nearestExistingFolder(startFolder));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.chosen();
}
