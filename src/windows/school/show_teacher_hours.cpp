#include "windows/school/school_commands.h"
#include "windows/school/school_with_teachers.h"
#include "windows/school/teacher_hours_window.h"

#include <QWidget>

// The class on screen counts as the grid holds it. The window is made once
// and shown again.
void showTeacherHours(const SchoolCommandContext &context)
{
    const SchoolWithTeachers read = readSchoolWithTeachers(context);
    showCommandWindow<TeacherHoursWindow>(
        context.window, [&] { return new TeacherHoursWindow(&context.window); },
        [&](TeacherHoursWindow &window) {
            window.showHours(countTeacherHours(read.weeks()), read.school.unreadable, read.problems);
        });
}
