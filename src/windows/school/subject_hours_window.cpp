#include "windows/school/subject_hours_window.h"

#include "windows/school/school_commands.h"
#include "windows/school/whole_table.h"
#include "windows/shared/controls.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

SubjectHoursWindow::SubjectHoursWindow(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle("Godziny przedmiotów");
    resize(720, 400);
    table = new WholeTable(
        "Godziny przedmiotów", [this] { copyTable(); }, this);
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
