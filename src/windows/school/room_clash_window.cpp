/*
 * Lists the rooms that two or more classes use at one lesson, and lets the user open the clashing
 * classes one after another. showClashes must run before any row is activated. It fills m_clashes,
 * resets m_visits to one zero per row, and maps each class name to its boxes. openNextClassOf then
 * reads all three by the activated row's index, so table rows and m_clashes must stay the same
 * length and order.
 */
#include "windows/school/room_clash_window.h"

#include "core/school/school_texts.h"
#include "core/school/week_days.h"
#include "windows/school/school_commands.h"
#include "windows/shared/controls.h"
#include "windows/shared/handler_guard.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

RoomClashWindow::RoomClashWindow(UserDialogs &dialogs, OpenClassAt openClassAt, QWidget *parent)
    : QDialog(parent)
    , m_dialogs(dialogs)
    , m_openClassAt(std::move(openClassAt))
{
    setWindowTitle("Kolizje sal");
    resize(640, 360);
    summary = controls::plainLabel(this);
    table = new QTableWidget(0, 4, this);
    table->setHorizontalHeaderLabels({"Sala", "Dzień", "Lekcja", "Klasy"});
    table->setAccessibleName("Kolizje sal");
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    // activated is emitted for Enter or a double click on a row; each emission opens the next
    // class of that row's clash.
    connect(table, &QTableWidget::activated, this, &RoomClashWindow::openNextClassOf);
    unreadableList = controls::plainLabel(this);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Enter on a row opens a class; it must not also close the list
    // through a default button.
    buttons->button(QDialogButtonBox::Close)->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(summary);
    layout->addWidget(table);
    layout->addWidget(unreadableList);
    layout->addWidget(buttons);
}

void RoomClashWindow::showClashes(const School &school)
{
    m_clashes = findClashes(school.classes);
    // Every row starts again at its first class each time the clashes are shown.
    m_visits = QList<int>(m_clashes.size(), 0);
    m_boxes.clear();
    // QHash::insert replaces an earlier entry, so with two classes of one name the later one's
    // boxes are kept.
    for (const SchoolClass &schoolClass : school.classes)
        m_boxes.insert(schoolClass.name, classBoxes(schoolClass));
    // Two files for what reads as one class: one of them may hide a clash.
    const QStringList lines = QStringList{m_clashes.isEmpty() ? QStringLiteral("Brak kolizji sal.")
                                                              : QString("Kolizje sal: %1").arg(m_clashes.size())}
                              + lookAlikeNames(school.classes);
    summary->setText(lines.join(u'\n'));
    table->setRowCount(m_clashes.size());
    for (int row = 0; row < m_clashes.size(); ++row) {
        const RoomClash &clash = m_clashes[row];
        const QStringList texts = {clash.room, dayName(clash.day), QString::number(clash.lesson),
                                   roomUsesText(clash.uses)};
        for (int column = 0; column < texts.size(); ++column)
            table->setItem(row, column, new QTableWidgetItem(texts[column]));
    }
    table->resizeColumnsToContents();
    showUnreadable(unreadableList, school.unreadable);
}

void RoomClashWindow::openNextClassOf(const QModelIndex &row)
{
    // Ignores an invalid index or a row past the clashes held.
    if (!row.isValid() || row.row() >= m_clashes.size())
        return;
    const RoomClash &clash = m_clashes[row.row()];
    // The post-increment stores the row's count, so repeated activations rotate: with 3 uses,
    // visits 0, 1, 2, 3 pick uses 0, 1, 2, 0.
    const RoomUse &use = clash.uses[m_visits[row.row()]++ % clash.uses.size()];
    // QHash::value gives a default-constructed ClassBoxes when the name is not in m_boxes.
    const ClassBoxes boxes = m_boxes.value(use.className);
    // Opens the class at the day's room column, with the lesson number as the grid row; the call
    // runs inside runGuarded with the window's dialogs.
    runGuarded(m_dialogs, this,
               [&] { m_openClassAt(boxes.level, boxes.section, roomColumn(clash.day), clash.lesson); });
}
