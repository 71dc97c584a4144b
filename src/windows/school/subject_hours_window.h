#pragma once

#include "core/school/subject_hours.h"
#include "windows/school/school_table_window.h"

// The lessons a week of each subject in each class: a row per class, a
// column per subject and the total, and below it the plan files that could
// not be read. Ctrl+C or "Kopiuj" copies the whole table for a spreadsheet.
class SubjectHoursWindow : public SchoolTableWindow {
    Q_OBJECT
public:
    explicit SubjectHoursWindow(QWidget *parent = nullptr);

    void showHours(const SubjectHours &hours, const QList<UnreadableFile> &unreadable);
};
