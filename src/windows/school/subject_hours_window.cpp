#include "windows/school/subject_hours_window.h"

#include "windows/school/school_commands.h"
#include "windows/shared/controls.h"

#include <QAction>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// A table whose Ctrl+C copies the whole table: Qt's own copies the current
// cell alone, and takes the key before any shortcut.
class WholeTable : public QTableWidget {
public:
    WholeTable(QWidget *parent, std::function<void()> copy)
        : QTableWidget(parent)
        , m_copy(std::move(copy))
    {
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->matches(QKeySequence::Copy))
            m_copy();
        else
            QTableWidget::keyPressEvent(event);
    }

private:
    std::function<void()> m_copy;
};

} // namespace

SubjectHoursWindow::SubjectHoursWindow(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle("Godziny przedmiotów");
    resize(720, 400);
    table = new WholeTable(this, [this] { copyTable(); });
    table->setAccessibleName("Godziny przedmiotów");
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Its key is the table's own (above), shown in the menu.
    auto *copy = new QAction("Kopiuj", table);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    table->addAction(copy);
    table->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(copy, &QAction::triggered, this, &SubjectHoursWindow::copyTable);
    unreadableList = controls::plainLabel(this);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton *copyButton = buttons->addButton("Kopiuj", QDialogButtonBox::ActionRole);
    copyButton->setToolTip("Kopiuj tabelę do arkusza (Ctrl+C)");
    connect(copyButton, &QPushButton::clicked, this, &SubjectHoursWindow::copyTable);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(table);
    layout->addWidget(unreadableList);
    layout->addWidget(buttons);
}

void SubjectHoursWindow::showHours(const SubjectHours &hours, const QList<UnreadableFile> &unreadable)
{
    m_text = subjectHoursText(hours);
    table->clear();
    table->setColumnCount(int(hours.subjects.size()) + 1);
    table->setRowCount(int(hours.classes.size()));
    table->setHorizontalHeaderLabels(hours.subjects + QStringList{"Razem"});
    for (int row = 0; row < hours.classes.size(); ++row) {
        const SubjectHours::ClassHours &classHours = hours.classes[row];
        table->setVerticalHeaderItem(row, new QTableWidgetItem(classHours.className));
        QList<int> counts = classHours.counts;
        counts.append(classHours.total);
        for (int column = 0; column < counts.size(); ++column) {
            auto *item = new QTableWidgetItem(QString::number(counts[column]));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(row, column, item);
        }
    }
    table->resizeColumnsToContents();
    showUnreadable(unreadableList, unreadable);
}

void SubjectHoursWindow::copyTable()
{
    QGuiApplication::clipboard()->setText(m_text);
}
