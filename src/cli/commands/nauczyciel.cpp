// nauczyciel: a teacher's week, or the school's teachers.
#include "cli/command.h"
#include "cli/command_output.h"
#include "cli/failure.h"
#include "cli/school_teachers.h"
#include "cli/teacher_commands.h"
#include "core/school/room_weeks.h"
#include "core/school/school_texts.h"

#include <QTextStream>

// With no short name, lists the assignment's teachers: short name, full name and load,
// tab-separated, one line each. Otherwise prints the named teacher's week as a block against the
// school's hours.
int writeTeacherWeek(const QString &shortName, const QString &folder, QTextStream &out, QTextStream &err)
{
    return guarded(err, [&] {
        const SchoolTeachers read = readSchoolTeachers(folder, err, Unreadable::LeftOut);
        const TeacherAssignment assignment(read.tables);
        // An argument of "" or of spaces, as the help offers, lists the teachers like no argument
        // at all.
        if (shortName.trimmed().isEmpty()) {
            for (const Teacher &teacher : assignment.teachers())
                out << visibleText(teacher.shortName) << '\t' << visibleText(teacher.fullName) << '\t' << teacher.load
                    << '\n';
            return doneCode(read);
        }
        const QList<TeacherWeek> weeks = teacherWeeks(read.school.classes, assignment);
        out << visibleBlockText(teacherWeekBlock(teacherWeekOf(weeks, shortName), schoolHours(read.school.classes)));
        return doneCode(read);
    });
}

Command nauczycielCommand()
{
    // SKRÓT is optional, so arguments.value(0) gives an empty text when it is left out, which
    // leads to the teachers' list.
    return {.name = QStringLiteral("nauczyciel"),
            .optional = {QStringLiteral("SKRÓT")},
            .help = QStringLiteral(
                "wypisuje tydzień nauczyciela o tym skrócie (np. KW) według przydziału: wiersz "
                "na lekcję, kolumna na dzień, w polu klasy, przedmiot i sala, pola rozdzielone "
                "tabulatorami; bez skrótu (albo z pustym: \"\") wypisuje nauczycieli: skrót, imię i nazwisko, pensum"),
            .run = [](const QStringList &arguments, const QString &folder, const PlanOptions &, QTextStream &out,
                      QTextStream &err) { return writeTeacherWeek(arguments.value(0), folder, out, err); }};
}
