#include "windows/school/room_week_window.h"

#include "core/school/week_days.h"
#include "windows/school/school_commands.h"
#include "windows/shared/controls.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QColor ClashColour(0xFF, 0xC0, 0xC0);

} // namespace

RoomWeekWindow::RoomWeekWindow(Print print, QWidget *parent)
    : QDialog(parent)
    , m_print(std::move(print))
{
    setWindowTitle("Plan sali");
    resize(900, 560);
    roomBox = new QComboBox(this);
    table = new QTableWidget(TPlanRecord::Rows, 1 + DaysInWeek, this);
    table->setAccessibleName("Plan sali");
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QStringList header{"Godziny"};
    for (int day = 0; day < DaysInWeek; ++day)
        header << dayName(day);
    table->setHorizontalHeaderLabels(header);
    // The days share the width; the hours keep theirs.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    unreadableList = controls::plainLabel(this);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    printButton = buttons->addButton("&Drukuj", QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(printButton, &QPushButton::clicked, this, [this] {
        if (roomBox->currentIndex() >= 0)
            m_print(m_weeks[roomBox->currentIndex()], m_hours);
    });

    auto *choice = new QFormLayout;
    choice->addRow("&Sala:", roomBox);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(choice);
    layout->addWidget(table);
    layout->addWidget(unreadableList);
    layout->addWidget(buttons);
    connect(roomBox, &QComboBox::currentIndexChanged, this, &RoomWeekWindow::showWeek);
}

void RoomWeekWindow::showRooms(const QList<RoomWeek> &weeks, const QStringList &hours,
                               const QList<UnreadableFile> &unreadable)
{
    const QString chosen = roomBox->currentText();
    m_weeks = weeks;
    m_hours = hours;
    {
        const QSignalBlocker blocker(roomBox);
        roomBox->clear();
        for (const RoomWeek &week : weeks)
            roomBox->addItem(week.room);
        roomBox->setCurrentIndex(std::max(0, roomBox->findText(chosen)));
    }
    printButton->setEnabled(!weeks.isEmpty());
    showUnreadable(unreadableList, unreadable);
    showWeek();
}

void RoomWeekWindow::showWeek()
{
    const int chosen = roomBox->currentIndex();
    for (int lesson = 1; lesson <= TPlanRecord::Rows; ++lesson) {
        table->setItem(lesson - 1, 0, new QTableWidgetItem(m_hours.value(lesson - 1)));
        for (int day = 0; day < DaysInWeek; ++day) {
            const QList<RoomUse> uses = chosen < 0 ? QList<RoomUse>() : m_weeks[chosen].at(day, lesson);
            auto *item = new QTableWidgetItem(roomUsesText(uses));
            if (uses.size() > 1) {
                const QString clash = "Kolizja: " + roomUsesText(uses);
                item->setBackground(ClashColour);
                item->setToolTip(clash);
                item->setData(Qt::AccessibleDescriptionRole, clash);
            }
            table->setItem(lesson - 1, 1 + day, item);
        }
    }
}
