#include "core/teachers/teacher_tables_document.h"

#include "core/shared/io_error.h"
#include "core/shared/shared_file.h"
#include "core/timetable/plan_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The whole file, none when nothing stands at the path. Opened for reading
// only, and only a plain file: a fifo would keep the open waiting.
std::optional<QByteArray> readWhole(const QString &path)
{
    const QFileInfo entry(path);
    if (!entry.exists() && !entry.isSymLink())
        return std::nullopt;
    if (!entry.isFile())
        throw IoError(IoError::AccessDenied);
    QFile file(path);
    if (const int code = sharedfile::open(file, QIODevice::ReadOnly))
        throw IoError(code);
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw IoError(IoError::codeForFailure(file, IoError::GeneralFailure));
    return bytes;
}

// The file's bytes; a file that cannot be read is named and read as empty.
std::optional<QByteArray> readNaming(const QString &path, QStringList &problems)
{
    try {
        return readWhole(path);
    } catch (const IoError &error) {
        problems << QFileInfo(path).fileName() + ": nie można odczytać: " + error.message();
        return QByteArray();
    }
}

bool changed(const QString &path, const std::optional<QByteArray> &remembered)
{
    try {
        return readWhole(path) != remembered;
    } catch (const IoError &) {
        return true;
    }
}

QStringList namesOf(const School &school)
{
    QStringList names;
    for (const SchoolClass &schoolClass : school.classes)
        names << schoolClass.name;
    for (const UnreadableFile &file : school.unreadable) {
        if (file.fileName.endsWith(PlanExtension))
            names << file.fileName.chopped(PlanExtension.size());
    }
    return names;
}

} // namespace

TeacherTablesDocument::TeacherTablesDocument(QString workingFolder)
    : m_planFolder(planFolder(workingFolder))
{
}

QString TeacherTablesDocument::teachersPath() const
{
    return QDir(m_planFolder).filePath(TeachersFileName);
}

QString TeacherTablesDocument::assignmentPath() const
{
    return QDir(m_planFolder).filePath(AssignmentFileName);
}

TeacherTablesRead TeacherTablesDocument::read(const School &school)
{
    QStringList problems;
    m_teachers = readNaming(teachersPath(), problems);
    m_assignment = readNaming(assignmentPath(), problems);
    m_read = true;
    TeacherTablesRead read = teacherTablesFromFiles(m_teachers.value_or(QByteArray()),
                                                    m_assignment.value_or(QByteArray()), namesOf(school));
    read.problems = problems + read.problems;
    return read;
}

QStringList TeacherTablesDocument::changedOnDisk() const
{
    QStringList names;
    if (!m_read)
        return names;
    if (changed(teachersPath(), m_teachers))
        names << TeachersFileName;
    if (changed(assignmentPath(), m_assignment))
        names << AssignmentFileName;
    return names;
}

void TeacherTablesDocument::save(const TeacherTables &tables, const recordfile::SaveWatcher &watcher)
{
    const QByteArray teachers = tableFileBytes(TeachersHeader, teacherRows(tables.teachers));
    const QByteArray assignment = tableFileBytes(AssignmentHeader, assignmentRows(tables.assignment));
    recordfile::write(teachersPath(), teachers, watcher);
    m_teachers = teachers;
    recordfile::write(assignmentPath(), assignment, watcher);
    m_assignment = assignment;
    m_read = true;
}
