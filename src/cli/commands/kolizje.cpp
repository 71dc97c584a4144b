// kolizje: the rooms and the teachers due in two places at one lesson.
#include "cli/command.h"
#include "cli/failure.h"
#include "cli/plan_commands.h"
#include "cli/working_folder.h"
#include "core/school/school_model.h"
#include "core/school/school_texts.h"
#include "core/school/week_days.h"
#include "core/teachers/teacher_clashes.h"

#include <QTextStream>

namespace {

// Shown, never acted on by the terminal, whatever the cells and tables hold.
QString teacherClashLine(const TeacherClash &clash)
{
    return visibleText(
        QStringLiteral("Nauczyciel %1, %2, lekcja %3: %4")
            .arg(clash.teacher, dayName(clash.day), QString::number(clash.lesson), teacherLessonsText(clash.lessons)));
}

} // namespace

int listSchoolClashes(const School &school, const TeacherTablesRead &teachers, QTextStream &out, QTextStream &err)
{
    for (const QString &problem : teachers.problems)
        tell(err, visibleText(problem));
    const SchoolClashes clashes = findSchoolClashes(school.classes, TeacherAssignment(teachers.tables));
    const bool none = clashes.rooms.isEmpty() && clashes.teachers.isEmpty();
    const bool allRead = school.unreadable.isEmpty() && teachers.filesRead;
    // Among some of the classes, or without a teachers' file, no clash is no all-clear.
    if (none)
        out << (allRead ? "Brak kolizji.\n" : "Brak kolizji wśród odczytanych planów.\n");
    for (const RoomClash &clash : clashes.rooms)
        out << roomClashLine(clash) << '\n';
    for (const TeacherClash &clash : clashes.teachers)
        out << teacherClashLine(clash) << '\n';
    // Two files for what reads as one class: one of them may hide a clash.
    for (const QString &line : lookAlikeNames(school.classes))
        tell(err, line);
    if (!allRead)
        return int(ExitFiles);
    return none ? int(ExitDone) : int(ExitRoomClashes);
}

int listSchoolClashes(const QString &folder, QTextStream &out, QTextStream &err)
{
    return guarded(err, [&] {
        SchoolModel model(folder);
        const School school = readWorkingFolder(model, err, Unreadable::LeftOut);
        return listSchoolClashes(school, model.readTeachers(school), out, err);
    });
}

Command kolizjeCommand()
{
    return {.name = QStringLiteral("kolizje"),
            .help = QStringLiteral("wypisuje kolizje w całej szkole: sale zajęte na tej samej lekcji przez kilka klas "
                                   "(poza lekcją kilku klas razem) i nauczycieli uczących na tej samej lekcji w kilku "
                                   "klasach"),
            .run = [](const QStringList &, const QString &folder, const PlanOptions &, QTextStream &out,
                      QTextStream &err) { return listSchoolClashes(folder, out, err); }};
}
