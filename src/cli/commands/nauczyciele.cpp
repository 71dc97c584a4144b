// nauczyciele: the teachers' table, the assignment and the lessons without
// a teacher.
#include "cli/command.h"
#include "cli/failure.h"
#include "cli/plan_commands.h"
#include "cli/working_folder.h"
#include "core/school/school_texts.h"
#include "core/school/week_days.h"
#include "core/teachers/teacher_tables_document.h"
#include "core/timetable/cell_block_text.h"

#include <QTextStream>

namespace {

// Rows as a spreadsheet takes them, their texts shown and never acted on
// by the terminal.
QString rowsText(QList<QStringList> rows)
{
    // The list is taken by value, so the fields are made visible in a local copy before joining.
    for (QStringList &row : rows) {
        for (QString &field : row)
            field = visibleText(field);
    }
    return cellBlockToText(rows);
}

// Each lesson whose class and subject no row of the assignment gives a
// teacher: the class, the day, the lesson and the subject.
QList<QStringList> lessonsWithoutTeacher(const School &school, const TeacherTables &tables)
{
    const TeacherAssignment assignment(tables);
    QList<QStringList> lessons;
    // Rows run from 1 to TPlanRecord::Rows, and each day's subject is read from that day's subject
    // column.
    for (const SchoolClass *schoolClass : eachClassOnce(school.classes)) {
        for (int day = 0; day < DaysInWeek; ++day) {
            for (int lesson = 1; lesson <= TPlanRecord::Rows; ++lesson) {
                const QString subject = schoolClass->plan.cell(subjectColumn(day), lesson);
                // A blank or all-space cell is no lesson. A subject counts as taught when
                // teachersOf gives at least one teacher for this class and subject.
                if (!subject.trimmed().isEmpty() && assignment.teachersOf(schoolClass->name, subject).isEmpty())
                    lessons << QStringList{schoolClass->name, dayName(day), QString::number(lesson), subject};
            }
        }
    }
    return lessons;
}

} // namespace

// Prints three sections in turn, each followed by a line break except the last: the teachers with
// their header row, the assignment with its header row, then the lessons without a teacher. The
// lessons come from the plans that could be read.
int listTeacherTables(const QString &folder, QTextStream &out, QTextStream &err)
{
    return guarded(err, [&] {
        const School school = readWorkingFolder(folder, err, Unreadable::LeftOut);
        const TeacherTablesRead read = TeacherTablesDocument(folder).read(school);
        for (const QString &problem : read.problems)
            tell(err, problem);
        out << rowsText(QList<QStringList>{TeachersHeader} + teacherRows(read.tables.teachers)) << '\n'
            << rowsText(QList<QStringList>{AssignmentHeader} + assignmentRows(read.tables.assignment)) << '\n'
            << "Lekcje bez nauczyciela:\n"
            << rowsText(lessonsWithoutTeacher(school, read.tables));
        // Without readable teachers' files the code is ExitFiles, though all three sections are
        // printed. Otherwise doneCode on the school tells whether any plan was left out.
        return read.filesRead ? doneCode(school) : int(ExitFiles);
    });
}

Command nauczycieleCommand()
{
    // The help names both teachers' files through TeachersFileName and AssignmentFileName, so it
    // follows those constants.
    return {.name = QStringLiteral("nauczyciele"),
            .help = QStringLiteral("wypisuje nauczycieli (%1) i przydział (%2), pola rozdzielone tabulatorami, "
                                   "a potem każdą lekcję planów, której przedmiotu przydział w tej klasie nie daje "
                                   "żadnemu nauczycielowi")
                        .arg(TeachersFileName, AssignmentFileName),
            .run = [](const QStringList &, const QString &folder, const PlanOptions &, QTextStream &out,
                      QTextStream &err) { return listTeacherTables(folder, out, err); }};
}
