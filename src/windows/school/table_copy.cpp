#include "windows/school/table_copy.h"

#include <QAction>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Takes the table's Ctrl+C before the table does: its own key handling
// copies the current cell and keeps the key from any shortcut.
class CopyKey : public QObject {
public:
    CopyKey(QObject *parent, std::function<void()> copy)
        : QObject(parent)
        , m_copy(std::move(copy))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
            m_copy();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_copy;
};

} // namespace

void offerTableCopy(QTableWidget *table, QDialogButtonBox *buttons, const std::function<QString()> &text)
{
    const auto copy = [text] { QGuiApplication::clipboard()->setText(text()); };
    table->installEventFilter(new CopyKey(table, copy));
    // The key is taken above; the action shows it in the menu.
    auto *action = new QAction("Kopiuj", table);
    action->setShortcut(QKeySequence::Copy);
    action->setShortcutContext(Qt::WidgetShortcut);
    table->addAction(action);
    table->setContextMenuPolicy(Qt::ActionsContextMenu);
    QObject::connect(action, &QAction::triggered, table, copy);
    QPushButton *button = buttons->addButton("Kopiuj", QDialogButtonBox::ActionRole);
    button->setToolTip("Kopiuj tabelę do arkusza (Ctrl+C)");
    QObject::connect(button, &QPushButton::clicked, table, copy);
}
