/*
 * Feeds teachers' weeks to the shared week window. Each teacher is listed by title, and each cell
 * shows the lessons the chosen teacher gives then, with any clash marked. The copied text is the
 * chosen teacher's week as a cell block.
 */
#include "windows/school/teacher_week_window.h"

#include "windows/school/school_with_teachers.h"

#include <QComboBox>

TeacherWeekWindow::TeacherWeekWindow(Print print, QWidget *parent)
    : WeeksWindow("Plan nauczyciela", "&Nauczyciel:", std::move(print), parent, [this] { return weekText(); })
{
    chooser->setPlaceholderText("(brak nauczycieli)");
}

void TeacherWeekWindow::showTeachers(const QList<TeacherWeek> &weeks, const QStringList &hours,
                                     const QList<UnreadableFile> &unreadable, const QStringList &problems)
{
    QStringList titles;
    for (const TeacherWeek &week : weeks)
        titles << teacherTitle(week.teacher);
    showReadProblems(unreadableList, unreadable, problems);
    showWeeks(weeks, titles, hours);
}

WeekWindow::Cell TeacherWeekWindow::cell(int chosen, int day, int lesson) const
{
    const QString text = teacherLessonsText(week(chosen).at(day, lesson));
    // The clash text repeats the lessons after "Kolizja: ". An empty clash leaves the cell
    // uncoloured.
    return {text, week(chosen).clashAt(day, lesson) ? "Kolizja: " + text : QString()};
}

QString TeacherWeekWindow::weekText() const
{
    const int chosen = chooser->currentIndex();
    // With no teacher listed the index is -1, and the copy is empty instead of reading week(-1).
    return chosen < 0 ? QString() : cellBlockToText(teacherWeekBlock(week(chosen), hours()));
}
