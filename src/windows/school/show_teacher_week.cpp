#include "core/print/print_font.h"
#include "core/print/school_printout.h"
#include "core/school/room_weeks.h"
#include "windows/school/chosen_pages.h"
#include "windows/school/school_commands.h"
#include "windows/school/school_with_teachers.h"
#include "windows/school/teacher_week_window.h"

#include <QWidget>

// The class on screen counts as the grid holds it. The window is made once
// and shown again; it prints a teacher on one page, as a class is printed.
void showTeacherWeek(const SchoolCommandContext &context)
{
    const SchoolWithTeachers read = readSchoolWithTeachers(context);
    showCommandWindow<TeacherWeekWindow>(
        context.window,
        [&] { return new TeacherWeekWindow(weekPrinter<TeacherWeek>(context, printTeachers), &context.window); },
        [&](TeacherWeekWindow &window) {
            window.showTeachers(read.weeks(), schoolHours(read.school.classes), read.school.unreadable, read.problems);
        });
}
