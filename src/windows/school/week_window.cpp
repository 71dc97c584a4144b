/*
 * Builds the shared dialog for one chosen week: a chooser, a table of lessons by day after an
 * hours column, the unreadable-files label, and the Close, Drukuj and optional Kopiuj buttons.
 * showChoices refills the chooser and then draws once. A later change of choice redraws through
 * showWeek, which asks the subclass's cell for each day and lesson.
 */
#include "windows/school/week_window.h"

#include "core/school/week_days.h"
#include "core/timetable/plan_record.h"
#include "windows/school/whole_table.h"
#include "windows/shared/controls.h"

#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QColor ClashColour(0xFF, 0xC0, 0xC0);

} // namespace

WeekWindow::WeekWindow(const QString &title, const QString &choice, const std::function<QString()> &copied,
                       QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(title);
    resize(900, 560);
    chooser = new QComboBox(this);
    // The spoken name is the label without its key mark and last character: "&Nauczyciel:" gives
    // "Nauczyciel".
    chooser->setAccessibleName(QString(choice).remove(u'&').chopped(1));
    const auto copy = [copied] { QGuiApplication::clipboard()->setText(copied()); };
    // With a copy function the table takes Ctrl+C itself. Without one, a plain read-only table is
    // made.
    if (copied) {
        table = new WholeTable(title, copy, this);
    } else {
        table = new QTableWidget(this);
        table->setAccessibleName(title);
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    table->setRowCount(TPlanRecord::Rows);
    table->setColumnCount(1 + DaysInWeek);
    QStringList header{"Godziny"};
    for (int day = 0; day < DaysInWeek; ++day)
        header << dayName(day);
    table->setHorizontalHeaderLabels(header);
    // The days share the width; the hours keep theirs.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Set after the stretch for all columns, so that only column 0 overrides it.
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    unreadableList = controls::plainLabel(this);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    printButton = buttons->addButton("&Drukuj", QDialogButtonBox::ActionRole);
    if (copied) {
        QPushButton *copyButton = buttons->addButton("Kopiuj", QDialogButtonBox::ActionRole);
        copyButton->setToolTip("Kopiuj tydzień do arkusza (Ctrl+C)");
        connect(copyButton, &QPushButton::clicked, this, copy);
    }
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(printButton, &QPushButton::clicked, this, [this] {
        // An empty chooser has index -1, and nothing is printed then.
        if (chooser->currentIndex() >= 0)
            print(chooser->currentIndex());
    });

    auto *choiceRow = new QFormLayout;
    choiceRow->addRow(choice, chooser);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(choiceRow);
    layout->addWidget(table);
    layout->addWidget(unreadableList);
    layout->addWidget(buttons);
    connect(chooser, &QComboBox::currentIndexChanged, this, &WeekWindow::showWeek);
}

void WeekWindow::showChoices(const QStringList &titles, const QStringList &hours)
{
    // Read before the clear so the same title can be chosen again. If it is gone, findText gives
    // -1 and the first title is chosen. With no titles the index stays -1.
    const QString chosen = chooser->currentText();
    m_hours = hours;
    {
        // Blocked so that clearing and adding items do not redraw for passing indexes. The single
        // showWeek below draws the final choice.
        const QSignalBlocker blocker(chooser);
        chooser->clear();
        chooser->addItems(titles);
        chooser->setCurrentIndex(std::max(0, chooser->findText(chosen)));
    }
    printButton->setEnabled(!titles.isEmpty());
    showWeek();
}

void WeekWindow::showWeek()
{
    const int chosen = chooser->currentIndex();
    for (int lesson = 1; lesson <= TPlanRecord::Rows; ++lesson) {
        // Lessons count from 1 for cell, and rows from 0. A shorter hours list leaves the rest of
        // the column empty through value().
        table->setItem(lesson - 1, 0, new QTableWidgetItem(m_hours.value(lesson - 1)));
        for (int day = 0; day < DaysInWeek; ++day) {
            // With nothing chosen, every cell is empty and uncoloured.
            const Cell shown = chosen < 0 ? Cell() : cell(chosen, day, lesson);
            auto *item = new QTableWidgetItem(shown.text);
            if (!shown.clash.isEmpty()) {
                item->setBackground(ClashColour);
                item->setToolTip(shown.clash);
                item->setData(Qt::AccessibleDescriptionRole, shown.clash);
            }
            table->setItem(lesson - 1, 1 + day, item);
        }
    }
}
