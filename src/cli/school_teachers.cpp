#include "cli/school_teachers.h"

#include "cli/failure.h"
#include "core/teachers/teacher_files.h"
#include "core/teachers/teacher_tables_document.h"
#include "core/timetable/plan_file.h"

#include <QTextStream>

SchoolTeachers readSchoolTeachers(const QString &folder, QTextStream &err, Unreadable unreadable)
{
    School school = readWorkingFolder(folder, err, unreadable);
    TeacherTablesRead tables = TeacherTablesDocument(folder).read(school);
    for (const QString &problem : std::as_const(tables.problems))
        tell(err, PlanFolderName + u'/' + problem);
    return {std::move(school), std::move(tables.tables), tables.problems.isEmpty()};
}

int doneCode(const SchoolTeachers &read)
{
    return read.tablesWhole ? doneCode(read.school) : int(ExitFiles);
}

const TeacherWeek &teacherWeekOf(const QList<TeacherWeek> &weeks, const QString &shortName)
{
    const QString key = teacherKey(shortName);
    const auto week = std::ranges::find_if(
        weeks, [&](const TeacherWeek &candidate) { return teacherKey(candidate.teacher.shortName) == key; });
    if (week == weeks.end())
        throw Failure{ExitUsage,
                      QStringLiteral("brak nauczyciela „%1” w %2/%3").arg(shortName, PlanFolderName, TeachersFileName)};
    return *week;
}
