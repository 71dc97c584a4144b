#pragma once

#include "core/school/school.h"
#include "core/shared/record_file.h"
#include "core/shared/table_file.h"
#include "core/teachers/teacher_files.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The teachers' two files in the working folder's PLAN as the editor keeps
// them: read with read permission only, each file's bytes remembered as
// read or saved, so that a save over another editor's is never unasked, and
// saved crash-safely.
class TeacherTablesDocument {
public:
    explicit TeacherTablesDocument(QString workingFolder);

    QString teachersPath() const;
    QString assignmentPath() const;

    // Both tables; a missing file is an empty table, a file that cannot be
    // read one too, named among the problems. An assignment's class is known
    // when the school has its plan, even one that cannot be read. Nothing is
    // created or written.
    TeacherTablesRead read(const School &school);

    // The names of the files another editor saved, made or removed since
    // this one read or saved them; a file that cannot be read now counts as
    // changed. Nothing before the first read.
    QStringList changedOnDisk() const;

    // Writes both files, each replaced whole (recordfile::write, whose
    // watcher follows each write), and remembers them as saved. A failing
    // write raises IoError.
    void save(const TeacherTables &tables, const recordfile::SaveWatcher &watcher = {});

private:
    RememberedFile m_teachers;
    RememberedFile m_assignment;
};
