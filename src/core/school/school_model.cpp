#include "core/school/school_model.h"

#include "core/shared/io_error.h"
#include "core/shared/record_file.h"
#include "core/teachers/teacher_tables_document.h"
#include "core/timetable/plan_file.h"

#include <QFileInfo>
#include <QThread>

#include <algorithm>

SchoolModel::SchoolModel(QString workingFolder, QObject *parent)
    : QObject(parent)
    , m_workingFolder(std::move(workingFolder))
{
}

SchoolModel::~SchoolModel()
{
    if (m_scan)
        m_scan->wait();
}

QString SchoolModel::pathOf(const QString &level, const QString &section) const
{
    return SciezkaPlanu(m_workingFolder, level, section);
}

TPlanRecord SchoolModel::openClass(const QString &level, const QString &section, Marks marks)
{
    const QString path = pathOf(level, section);
    const TPlanRecord record = CzytajPlan(path);
    m_planFiles.remember(path, record.bytes());
    m_openClass = level + section;
    if (marks == Marks::Now)
        markRoomsTakenElsewhere(level + section);
    else
        markRoomsTakenElsewhereLater(level + section);
    return record;
}

SchoolModel::DiskChange SchoolModel::changeOnDisk(const QString &level, const QString &section) const
{
    const QString path = pathOf(level, section);
    if (!m_planFiles.changedOnDisk(path))
        return DiskChange::None;
    return recordfile::entryExists(path) ? DiskChange::Saved : DiskChange::Removed;
}

SchoolModel::SavedMeanwhile SchoolModel::mergeWithSaved(const QString &level, const QString &section,
                                                        const TPlanRecord &here) const
{
    const QString path = pathOf(level, section);
    const QByteArray read = m_planFiles.remembered(path);
    const TPlanRecord base = read.isEmpty() ? TPlanRecord() : TPlanRecord::fromBytes(read);
    const TPlanRecord saved = TPlanRecord::fromBytes(recordfile::readOnly(path, TPlanRecord::Size));
    return {saved, mergePlans(base, here, saved)};
}

void SchoolModel::takeAsRead(const QString &level, const QString &section, const TPlanRecord &saved)
{
    m_planFiles.remember(pathOf(level, section), saved.bytes());
}

void SchoolModel::save(const QString &level, const QString &section, const TPlanRecord &record)
{
    const QString path = pathOf(level, section);
    ZapiszPlan(path, record);
    m_planFiles.remember(path, record.bytes());
    m_openClass = level + section;
    markRoomsTakenElsewhere(level + section);
}

// The other classes are read from disk here, when a class is read or saved,
// not at each key press.
void SchoolModel::markRoomsTakenElsewhere(const QString &className)
{
    ++m_marksGeneration;
    const School school = readSaved();
    giveMarks(RoomBookings(school.classes, className),
              TeacherBookings(school.classes, readTeachers(school).tables, className), className);
}

// The teachers first: a room two classes share for one lesson taught
// together is no room taken, which the room marks then see.
void SchoolModel::giveMarks(const RoomBookings &rooms, const TeacherBookings &teachers, const QString &className)
{
    emit teacherBookingsChanged(teachers, className);
    emit roomBookingsChanged(rooms);
}

// Reading the school only reads files, so it may run beside the window; the
// marks come back to this object's thread. It runs at idle priority, so that
// on a busy machine it does not take the processor from the first frame.
void SchoolModel::markRoomsTakenElsewhereLater(const QString &className)
{
    const int generation = ++m_marksGeneration;
    if (m_scan)
        m_scan->wait();
    m_scan.reset(QThread::create([this, folder = m_workingFolder, className, generation] {
        const School school = ::readSchool(folder);
        const RoomBookings rooms(school.classes, className);
        const TeacherBookings teachers(school.classes, TeacherTablesDocument(folder).read(school).tables, className);
        QMetaObject::invokeMethod(
            this,
            [this, rooms, teachers, className, generation] {
                if (generation == m_marksGeneration)
                    giveMarks(rooms, teachers, className);
            },
            Qt::QueuedConnection);
    }));
    m_scan->start(QThread::IdlePriority);
}

TeacherTablesRead SchoolModel::readTeachers(const School &school) const
{
    return TeacherTablesDocument(m_workingFolder).read(school);
}

School SchoolModel::readSaved() const
{
    return ::readSchool(m_workingFolder);
}

School SchoolModel::read(const SchoolClass &onScreen)
{
    School school = readSaved();
    m_schoolAsRead = {};
    for (const SchoolClass &schoolClass : std::as_const(school.classes))
        m_schoolAsRead.remember(planPath(m_workingFolder, schoolClass.name), schoolClass.plan.bytes());
    school.classes.removeIf([&](const SchoolClass &other) { return other.name == onScreen.name; });
    if (isClass(onScreen.plan))
        school.classes.insert(std::ranges::upper_bound(school.classes, onScreen.name, classOrder, &SchoolClass::name),
                              onScreen);
    return school;
}

namespace {

// Whether the plan's file can take a save, as far as its bits and its
// folder's tell: a file not read-only, in a folder that takes the new file
// in its place or, where not, written in place (recordfile::write).
bool takesSave(const QString &path)
{
    const QFileInfo file(path);
    if (!file.isFile() || recordfile::isReadOnly(path))
        return false;
    return QFileInfo(file.absolutePath()).isWritable() || file.isWritable();
}

} // namespace

RenamingWrite SchoolModel::writeRenaming(const Renaming &renaming, const recordfile::SaveWatcher &watcher)
{
    RenamingWrite result;
    QList<const SchoolClass *> toWrite;
    for (const SchoolClass &renamed : renaming.renamed) {
        if (m_schoolAsRead.changedOnDisk(planPath(m_workingFolder, renamed.name)))
            result.leftOut.append(renamed.name);
        else
            toWrite.append(&renamed);
    }
    // A plan known beforehand not to take the save stops the rename before
    // any is written, so that the school is not left half renamed.
    for (const SchoolClass *renamed : std::as_const(toWrite)) {
        if (!takesSave(planPath(m_workingFolder, renamed->name)))
            result.failed.append({planFileName(renamed->name), IoError::messageFor(IoError::AccessDenied)});
    }
    if (!result.failed.isEmpty())
        return result;
    // One that fails all the same is named, and the others are written.
    for (const SchoolClass *renamed : std::as_const(toWrite)) {
        const QString path = planPath(m_workingFolder, renamed->name);
        try {
            // As ZapiszPlan saves a plan, with the watcher a test fails a save by.
            recordfile::write(path, renamed->plan.bytes(), watcher);
        } catch (const IoError &error) {
            result.failed.append({planFileName(renamed->name), error.message()});
            continue;
        }
        m_schoolAsRead.remember(path, renamed->plan.bytes());
        result.written.append(renamed->name);
    }
    if (m_openClass && !result.written.isEmpty())
        markRoomsTakenElsewhere(*m_openClass);
    return result;
}
