#pragma once

#include "core/school/school.h"
#include "core/teachers/teacher_hours.h"
#include "windows/school/school_table_window.h"

class QCheckBox;

// Each teacher's lessons a week against the load: a row per teacher, the
// short name, the name, the lessons, the load, the difference ("+2" above
// the load, "-3" below it, coloured and told in its tooltip) and a column
// per class; "Tylko poza pensum" shows only the teachers above or below
// their load. Below, the plan files that could not be read and the problems
// of the teachers' files. Ctrl+C or "Kopiuj" copies the whole table.
class TeacherHoursWindow : public SchoolTableWindow {
    Q_OBJECT
public:
    explicit TeacherHoursWindow(QWidget *parent = nullptr);

    void showHours(const TeacherHours &hours, const QList<UnreadableFile> &unreadable, const QStringList &problems);

    QCheckBox *offLoadOnly;

private:
    void showOffLoadOnly();

    QList<int> m_differences; // of each row
};
