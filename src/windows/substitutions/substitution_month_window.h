#pragma once

#include "core/substitutions/substitution_file.h"
#include "core/teachers/teacher_files.h"

#include <QDate>
#include <QDialog>

class QComboBox;
class QLabel;
class QSpinBox;
class WholeTable;

// Each teacher's substitutions in a chosen month, for pay: a row per
// teacher with the substitutions taken and the lessons missed, counted from
// the month's stored days, and the files that could not be read. Ctrl+C or
// "Kopiuj" copies the whole table for a spreadsheet.
class SubstitutionMonthWindow : public QDialog {
    Q_OBJECT
public:
    explicit SubstitutionMonthWindow(const QString &workingFolder, QWidget *parent = nullptr);

    // The teachers as read now; shows the month of `month`.
    void showMonth(const TeacherTablesRead &teachers, QDate month);
    void copyTable();

    QComboBox *monthBox;
    QSpinBox *yearBox;
    WholeTable *table;
    QLabel *problemList;

private:
    void countChosenMonth();

    SubstitutionDays m_days;
    QList<Teacher> m_teachers;
    QStringList m_teacherProblems;
    QString m_text;
};
