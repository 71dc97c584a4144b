#include "windows/school/room_clash_window.h"

#include "core/school/week_days.h"
#include "windows/school/school_commands.h"
#include "windows/shared/controls.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

RoomClashWindow::RoomClashWindow(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle("Kolizje sal");
    resize(640, 360);
    summary = controls::plainLabel(this);
    table = new QTableWidget(0, 4, this);
    table->setHorizontalHeaderLabels({"Sala", "Dzień", "Lekcja", "Klasy"});
    table->setAccessibleName("Kolizje sal");
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    unreadableList = controls::plainLabel(this);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(summary);
    layout->addWidget(table);
    layout->addWidget(unreadableList);
    layout->addWidget(buttons);
}

void RoomClashWindow::showClashes(const QList<RoomClash> &clashes, const QList<UnreadableFile> &unreadable)
{
    summary->setText(clashes.isEmpty() ? "Brak kolizji sal." : QString("Kolizje sal: %1").arg(clashes.size()));
    table->setRowCount(clashes.size());
    for (int row = 0; row < clashes.size(); ++row) {
        const RoomClash &clash = clashes[row];
        const QStringList texts = {clash.room, dayName(clash.day), QString::number(clash.lesson),
                                   roomUsesText(clash.uses)};
        for (int column = 0; column < texts.size(); ++column)
            table->setItem(row, column, new QTableWidgetItem(texts[column]));
    }
    table->resizeColumnsToContents();
    showUnreadable(unreadableList, unreadable);
}
