/*
 * Keeps the teachers' table and the assignment as two RememberedFile objects in the working
 * folder's plan folder. read gathers both files' bytes and turns read errors into problems rather
 * than failing. It then parses the bytes with teacherTablesFromFiles against the names of the
 * school's classes. changedOnDisk and save act on the same two files, so they only mean something
 * after a read or a save has remembered the bytes.
 */
#include "core/teachers/teacher_tables_document.h"

#include "core/shared/io_error.h"
#include "core/timetable/plan_file.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The file's bytes; a file that cannot be read is named and read as empty.
QByteArray readNaming(RememberedFile &file, QStringList &problems)
{
    try {
        // An empty optional is read as empty bytes with no problem recorded.
        return file.read().value_or(QByteArray());
    } catch (const IoError &error) {
        // The problem names the file by its file name alone, not its whole path.
        problems << QFileInfo(file.path()).fileName() + ": nie można odczytać: " + error.message();
        return QByteArray();
    }
}

QStringList namesOf(const School &school)
{
    QStringList names;
    for (const SchoolClass &schoolClass : school.classes)
        names << schoolClass.name;
    for (const UnreadableFile &file : school.unreadable) {
        // A plan that could not be read still names its class: "3C.dat" gives "3C"; other
        // unreadable files give none.
        if (file.fileName.endsWith(PlanExtension))
            names << file.fileName.chopped(PlanExtension.size());
    }
    return names;
}

} // namespace

TeacherTablesDocument::TeacherTablesDocument(QString workingFolder)
    : m_teachers(QDir(planFolder(workingFolder)).filePath(TeachersFileName))
    , m_assignment(QDir(planFolder(workingFolder)).filePath(AssignmentFileName))
{
}

QString TeacherTablesDocument::teachersPath() const
{
    return m_teachers.path();
}

QString TeacherTablesDocument::assignmentPath() const
{
    return m_assignment.path();
}

TeacherTablesRead TeacherTablesDocument::read(const School &school)
{
    QStringList problems;
    const QByteArray teachers = readNaming(m_teachers, problems);
    const QByteArray assignment = readNaming(m_assignment, problems);
    TeacherTablesRead read = teacherTablesFromFiles(teachers, assignment, namesOf(school));
    // True only when neither file raised IoError; problems found while parsing do not change it.
    read.filesRead = problems.isEmpty();
    // Read problems are listed before the parse's own.
    read.problems = problems + read.problems;
    return read;
}

QStringList TeacherTablesDocument::changedOnDisk() const
{
    QStringList names;
    if (m_teachers.changedOnDisk())
        names << TeachersFileName;
    if (m_assignment.changedOnDisk())
        names << AssignmentFileName;
    return names;
}

void TeacherTablesDocument::save(const TeacherTables &tables, const recordfile::SaveWatcher &watcher)
{
    // The teachers' file is written first; if that write throws, the assignment is not written.
    m_teachers.write(tableFileBytes(TeachersHeader, teacherRows(tables.teachers)), watcher);
    m_assignment.write(tableFileBytes(AssignmentHeader, assignmentRows(tables.assignment)), watcher);
}
