/*
 * Reads the teachers' and assignment tables from their tab-separated files and writes their rows
 * back. Teachers are read first; the assignment is then checked against their short names and the
 * given class names. A problem never drops a row; each is added to the shared problem list,
 * teachers' problems before the assignment's.
 */
#include "core/teachers/teacher_files.h"

#include "core/school/school_texts.h"
#include "core/shared/table_file.h"
#include "core/timetable/cell_block_text.h"

#include <QHash>
#include <QSet>

namespace {

QList<Teacher> readTeachers(QByteArrayView bytes, QStringList &problems)
{
    TableProblems named(TeachersFileName, problems);
    QList<Teacher> teachers;
    // Keeps the line where each key first appears, so a duplicate's message can point back to it.
    QHash<QString, int> lines; // each short name's first line
    for (const TableRow &row : tableRows(bytes, TeachersHeader, named)) {
        // The row is added before any check, so a teacher with a blank or repeated short name
        // still stays in the table.
        Teacher &teacher = teachers.emplaceBack(Teacher{row.field(0), row.field(1)});
        const QString key = teacherKey(teacher.shortName);
        if (key.isEmpty())
            named.add(row.line, QStringLiteral("brak skrótu"));
        else if (lines.contains(key))
            named.add(row.line, QStringLiteral("skrót %1 powtarza się (wiersz %2)")
                                    .arg(visibleText(teacher.shortName), QString::number(lines[key])));
        else
            lines.insert(key, row.line);
        if (const std::optional<int> load = loadFromText(row.field(2)))
            teacher.load = *load;
        else
            named.add(row.line, QStringLiteral("pensum „%1” nie jest liczbą całkowitą od 0 do %2")
                                    .arg(visibleText(row.field(2)), QString::number(MaxTeachingLoad)));
    }
    return teachers;
}

// Takes the key function as a parameter, so teacherKey and classKey can share this loop.
QSet<QString> keysOf(const QStringList &texts, QString (*key)(QStringView))
{
    QSet<QString> keys;
    for (const QString &text : texts)
        keys.insert(key(text));
    return keys;
}

QList<AssignmentRow> readAssignment(QByteArrayView bytes, const QList<Teacher> &teachers, const QStringList &classNames,
                                    QStringList &problems)
{
    TableProblems named(AssignmentFileName, problems);
    QStringList shortNames;
    for (const Teacher &teacher : teachers)
        shortNames << teacher.shortName;
    // Built from every teacher read, including those with blank or repeated short names.
    const QSet<QString> knownTeachers = keysOf(shortNames, teacherKey);
    const QSet<QString> knownClasses = keysOf(classNames, classKey);
    QList<AssignmentRow> assignment;
    for (const TableRow &row : tableRows(bytes, AssignmentHeader, named)) {
        const AssignmentRow &added = assignment.emplaceBack(AssignmentRow{row.field(0), row.field(1), row.field(2)});
        // The class, subject and teacher checks are independent, so one row can add several
        // problems.
        if (added.className.isEmpty())
            named.add(row.line, QStringLiteral("brak klasy"));
        else if (!knownClasses.contains(classKey(added.className)))
            named.add(row.line, "nie ma klasy " + visibleText(added.className));
        if (added.subject.isEmpty())
            named.add(row.line, QStringLiteral("brak przedmiotu"));
        // A row without its teacher yet is one still to be filled.
        if (!added.teacher.isEmpty() && !knownTeachers.contains(teacherKey(added.teacher)))
            named.add(row.line, "nie ma nauczyciela " + visibleText(added.teacher));
    }
    return assignment;
}

} // namespace

std::optional<int> loadFromText(QStringView text)
{
    text = text.trimmed();
    if (text.isEmpty())
        return DefaultTeachingLoad;
    bool ok = false;
    const int load = text.toInt(&ok);
    // A leading '+', which toInt accepts, is refused. " 12 " gives 12, "61" and "-1" give none,
    // and a blank was already the default load.
    if (!ok || load < 0 || load > MaxTeachingLoad || text.startsWith(u'+'))
        return std::nullopt;
    return load;
}

QList<QStringList> teacherRows(const QList<Teacher> &teachers)
{
    QList<QStringList> rows;
    // Field order matches TeachersHeader; assignmentRows below matches AssignmentHeader.
    for (const Teacher &teacher : teachers)
        rows << QStringList{teacher.shortName, teacher.fullName, QString::number(teacher.load)};
    return rows;
}

QList<QStringList> assignmentRows(const QList<AssignmentRow> &assignment)
{
    QList<QStringList> rows;
    for (const AssignmentRow &row : assignment)
        rows << QStringList{row.className, row.subject, row.teacher};
    return rows;
}

TeacherTablesRead teacherTablesFromFiles(QByteArrayView teachersFile, QByteArrayView assignmentFile,
                                         const QStringList &classNames)
{
    TeacherTablesRead read;
    read.tables.teachers = readTeachers(teachersFile, read.problems);
    // Reading the assignment after the teachers lets it check teacher names against the table just
    // read.
    read.tables.assignment = readAssignment(assignmentFile, read.tables.teachers, classNames, read.problems);
    return read;
}
