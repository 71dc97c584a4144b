#pragma once

#include "core/school/school.h"
#include "core/teachers/teacher_weeks.h"
#include "windows/school/week_window.h"

// A teacher's week: a teacher to choose ("Anna Kowalska (KW)"), each cell
// the lessons given then, a clash (the teacher due in two places) marked;
// "Drukuj" prints the teacher on one page, Ctrl+C or "Kopiuj" copies the
// week for a spreadsheet. Below, the plan files that could not be read and
// the problems of the teachers' files.
class TeacherWeekWindow : public WeeksWindow<TeacherWeek> {
    Q_OBJECT
public:
    explicit TeacherWeekWindow(Print print, QWidget *parent = nullptr);

    // Shows the teachers, keeping the teacher chosen before where they
    // still are.
    void showTeachers(const QList<TeacherWeek> &weeks, const QStringList &hours,
                      const QList<UnreadableFile> &unreadable, const QStringList &problems);

private:
    Cell cell(int chosen, int day, int lesson) const override;
    QString weekText() const;
};
