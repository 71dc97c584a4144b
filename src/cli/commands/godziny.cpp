// godziny: the lessons a week of each subject in each class.
#include "cli/command.h"
#include "cli/failure.h"
#include "cli/plan_commands.h"
#include "cli/school_teachers.h"
#include "cli/teacher_commands.h"
#include "cli/working_folder.h"
#include "core/school/school_texts.h"
#include "core/school/subject_hours.h"
#include "core/teachers/teacher_hours.h"

#include <QTextStream>

// Counts each class's lessons a week per subject over the plans that could be read, unreadable
// ones left out, and prints the table. The exit code comes from doneCode on the school read, so a
// left-out plan shows in it.
int writeSubjectHours(const QString &folder, QTextStream &out, QTextStream &err)
{
    return guarded(err, [&] {
        const School school = readWorkingFolder(folder, err, Unreadable::LeftOut);
        SubjectHours hours = countSubjectHours(school.classes);
        // Subjects and class names go through visibleText before printing, so no line break or tab
        // in a name splits the table.
        for (QString &subject : hours.subjects)
            subject = visibleText(subject);
        for (SubjectHours::ClassHours &row : hours.classes)
            row.className = visibleText(row.className);
        out << subjectHoursText(hours);
        return doneCode(school);
    });
}

// Builds every teacher's week from the plans and the assignment tables, then counts the lessons
// per class along with each teacher's load and difference.
int writeTeacherHours(const QString &folder, QTextStream &out, QTextStream &err)
{
    return guarded(err, [&] {
        const SchoolTeachers read = readSchoolTeachers(folder, err, Unreadable::LeftOut);
        TeacherHours hours = countTeacherHours(teacherWeeks(read.school.classes, TeacherAssignment(read.tables)));
        for (QString &className : hours.classes)
            className = visibleText(className);
        // Both names of each teacher are made visible, since either may come from a file and hold
        // characters that would break a row.
        for (TeacherHours::Row &row : hours.teachers) {
            row.teacher.shortName = visibleText(row.teacher.shortName);
            row.teacher.fullName = visibleText(row.teacher.fullName);
        }
        out << teacherHoursText(hours);
        // doneCode here judges both the plans and the teachers' files that were read.
        return doneCode(read);
    });
}

Command godzinyCommand()
{
    return {.name = QStringLiteral("godziny"),
            .options = {WithTeachers},
            .help = QStringLiteral("wypisuje liczbę lekcji każdego przedmiotu w tygodniu w każdej klasie i ich sumę, "
                                   "pola rozdzielone tabulatorami (do arkusza); z --nauczyciele lekcje każdego "
                                   "nauczyciela w tygodniu, jego pensum, różnicę (nadgodziny ze znakiem +, brakujące "
                                   "godziny ze znakiem -) i lekcje w każdej klasie"),
            .run = [](const QStringList &, const QString &folder, const PlanOptions &options, QTextStream &out,
                      QTextStream &err) {
                // godziny takes no arguments, so the list is ignored. --nauczyciele alone chooses
                // which table is printed.
                return options.teachers ? writeTeacherHours(folder, out, err) : writeSubjectHours(folder, out, err);
            }};
}
