/*
 * Fills the shared table window with subject hours: one row per class, one column per subject plus
 * a final "Razem" column. It also sets the text that "Kopiuj" puts on the clipboard.
 */
#include "windows/school/subject_hours_window.h"

#include "windows/school/school_commands.h"

#include <QTableWidget>

SubjectHoursWindow::SubjectHoursWindow(QWidget *parent)
    : SchoolTableWindow("Godziny przedmiotów", parent)
{
}

void SubjectHoursWindow::showHours(const SubjectHours &hours, const QList<UnreadableFile> &unreadable)
{
    setCopiedText(subjectHoursText(hours));
    // clear drops the old items and headers before the sizes change.
    table->clear();
    // One extra column for the total: 3 subjects give 4 columns, with the total in column 3.
    table->setColumnCount(int(hours.subjects.size()) + 1);
    table->setRowCount(int(hours.classes.size()));
    table->setHorizontalHeaderLabels(hours.subjects + QStringList{"Razem"});
    for (int row = 0; row < hours.classes.size(); ++row) {
        const SubjectHours::ClassHours &classHours = hours.classes[row];
        table->setVerticalHeaderItem(row, new QTableWidgetItem(classHours.className));
        // The counts are copied so the total can be appended as the last cell without changing
        // hours.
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
