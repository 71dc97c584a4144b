/*
 * Shows a row per teacher from the block built from the teacher hours, with the difference cell
 * coloured above or below the load. showHours rebuilds the table and keeps each row's difference
 * in m_differences. Ticking the box afterwards only hides or shows rows against those kept
 * differences, without a rebuild.
 */
#include "windows/school/teacher_hours_window.h"

#include "windows/school/school_with_teachers.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QTableWidget>

namespace {

const QColor OvertimeColour(0xFF, 0xE0, 0xB0);
const QColor MissingColour(0xD0, 0xE4, 0xFF);

// The first columns: short name, name, lessons, load and difference; the
// classes follow.
constexpr int NameColumns = 2;
constexpr int DifferenceColumn = 4;

// The difference's cell, told in words beside its colour.
void markDifference(QTableWidgetItem *item, int difference)
{
    // A teacher on the load keeps a plain cell with no tooltip.
    if (difference == 0)
        return;
    // The count is given as positive either way: a difference of -3 reads "Brakuje godzin: 3".
    const QString told = difference > 0 ? QStringLiteral("Nadgodziny: %1").arg(difference)
                                        : QStringLiteral("Brakuje godzin: %1").arg(-difference);
    item->setBackground(difference > 0 ? OvertimeColour : MissingColour);
    item->setToolTip(told);
    item->setData(Qt::AccessibleDescriptionRole, told);
}

} // namespace

TeacherHoursWindow::TeacherHoursWindow(QWidget *parent)
    : SchoolTableWindow("Godziny nauczycieli", parent)
{
    offLoadOnly = new QCheckBox("&Tylko poza pensum", this);
    offLoadOnly->setToolTip("Pokaż tylko nauczycieli z nadgodzinami lub brakującymi godzinami");
    addAboveTable(offLoadOnly);
    table->verticalHeader()->hide();
    connect(offLoadOnly, &QCheckBox::toggled, this, &TeacherHoursWindow::showOffLoadOnly);
}

void TeacherHoursWindow::showHours(const TeacherHours &hours, const QList<UnreadableFile> &unreadable,
                                   const QStringList &problems)
{
    const CellBlock block = teacherHoursBlock(hours);
    setCopiedText(cellBlockToText(block));
    table->clear();
    table->setColumnCount(int(block.first().size()));
    table->setRowCount(int(hours.teachers.size()));
    table->setHorizontalHeaderLabels(block.first());
    // Refilled below in row order, so index r stays row r's difference.
    m_differences.clear();
    for (int row = 0; row < hours.teachers.size(); ++row) {
        const QStringList &line = block[row + 1];
        for (int column = 0; column < line.size(); ++column) {
            auto *item = new QTableWidgetItem(line[column]);
            // The two name columns stay left-aligned, and the counts align right.
            if (column >= NameColumns)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(row, column, item);
        }
        m_differences << hours.teachers[row].difference();
        markDifference(table->item(row, DifferenceColumn), m_differences.last());
    }
    table->resizeColumnsToContents();
    // Reapplied so that a ticked box also hides rows of the new data.
    showOffLoadOnly();
    showReadProblems(unreadableList, unreadable, problems);
}

void TeacherHoursWindow::showOffLoadOnly()
{
    for (int row = 0; row < m_differences.size(); ++row)
        table->setRowHidden(row, offLoadOnly->isChecked() && m_differences[row] == 0);
}
