/*
 * Reads a working folder's school together with its teachers' tables, gives the exit code for
 * both, and finds one teacher's week by short name.
 */
#include "cli/school_teachers.h"

#include "cli/failure.h"
#include "core/school/school_model.h"
#include "core/school/school_texts.h"
#include "core/teachers/teacher_files.h"
#include "core/timetable/plan_file.h"

#include <QTextStream>

SchoolTeachers readSchoolTeachers(const QString &folder, QTextStream &err, Unreadable unreadable)
{
    SchoolModel model(folder);
    // Throws a Failure, as readWorkingFolder does, before any table is read when the plan folder
    // is missing or an unreadable plan is refused.
    School school = readWorkingFolder(model, err, unreadable);
    TeacherTablesRead tables = model.readTeachers(school);
    // Shown, never acted on by the terminal, whatever the tables hold.
    for (const QString &problem : std::as_const(tables.problems))
        tell(err, visibleText(problem));
    return {std::move(school), std::move(tables.tables), tables.filesRead};
}

int doneCode(const SchoolTeachers &read)
{
    // A tables file that could not be read gives ExitFiles even when every plan was read;
    // otherwise the plans decide.
    return read.tablesRead ? doneCode(read.school) : int(ExitFiles);
}

const TeacherWeek &teacherWeekOf(const QList<TeacherWeek> &weeks, const QString &shortName)
{
    // Both sides go through teacherKey, so the match follows whatever teacherKey does to a short
    // name.
    const QString key = teacherKey(shortName);
    const auto week = std::ranges::find_if(
        weeks, [&](const TeacherWeek &candidate) { return teacherKey(candidate.teacher.shortName) == key; });
    if (week == weeks.end())
        throw Failure{ExitUsage,
                      QStringLiteral("brak nauczyciela „%1” w %2/%3").arg(shortName, PlanFolderName, TeachersFileName)};
    return *week;
}
