#pragma once

#include "core/school/subject_hours.h"

#include <QDialog>

class QLabel;
class QTableWidget;

// The lessons a week of each subject in each class: a row per class, a
// column per subject and the total, and below it the plan files that could
// not be read. Ctrl+C or "Kopiuj" copies the whole table for a spreadsheet.
class SubjectHoursWindow : public QDialog {
    Q_OBJECT
public:
    explicit SubjectHoursWindow(QWidget *parent = nullptr);

    void showHours(const SubjectHours &hours, const QList<UnreadableFile> &unreadable);
    void copyTable();

    QTableWidget *table;
    QLabel *unreadableList;

private:
    QString m_text;
};
