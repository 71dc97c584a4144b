#pragma once

#include "core/school/plan_merge.h"
#include "core/school/room_clashes.h"
#include "core/school/school.h"
#include "core/school/school_rename.h"
#include "core/shared/record_file.h"
#include "core/teachers/teacher_clashes.h"
#include "core/teachers/teacher_files.h"
#include "core/timetable/plan_watch.h"

#include <QObject>

#include <memory>
#include <optional>

class QThread;

// The school as the editor works on it: the class open in the grid as a
// document on its plan file (read, remembered, checked for another editor's
// save, saved), and the other classes of the working folder, whose rooms
// mark the grid, with the teachers' tables beside them. Every plan the program reads or writes for a class or for
// the whole school goes through it, each file remembered as last read or
// written, so that no write lands over another editor's save unasked.
class SchoolModel : public QObject {
    Q_OBJECT
public:
    // `workingFolder` is ProgramDir, the folder every file of the program
    // lies in: the program keeps it here alone, for the whole run.
    explicit SchoolModel(QString workingFolder, QObject *parent = nullptr);
    ~SchoolModel() override;

    const QString &workingFolder() const { return m_workingFolder; }

    // When the marks follow a read: at once, or once the other classes
    // are read on a thread of their own (the start-up's read, so that the
    // first frame does not wait for the school).
    enum class Marks { Now, Later };

    // Reads the class's plan, creating its file with the empty plan when
    // missing (SciezkaPlanu, CzytajPlan), remembers its bytes and reads the
    // other classes and the teachers' tables for the marks.
    TPlanRecord openClass(const QString &level, const QString &section, Marks marks = Marks::Now);

    // What another copy of the program, or anyone, did to the class's plan
    // file since this one read or saved it.
    enum class DiskChange { None, Saved, Removed };
    DiskChange changeOnDisk(const QString &level, const QString &section) const;

    // The plan another editor saved meanwhile, and the class's plan as this
    // editor holds it (`here`) merged with it cell by cell, from the plan as
    // this one read or last saved it. The file is only read; one that cannot
    // be read raises IoError.
    struct SavedMeanwhile {
        TPlanRecord saved;
        PlanMerge merge;
    };
    SavedMeanwhile mergeWithSaved(const QString &level, const QString &section, const TPlanRecord &here) const;
    // The plan another editor saved counts as read, once merged into the
    // grid: saving the merge is no write over that save.
    void takeAsRead(const QString &level, const QString &section, const TPlanRecord &saved);

    // Saves the class crash-safely (ZapiszPlan), remembers its bytes and
    // reads the other classes and the teachers' tables for the marks again.
    void save(const QString &level, const QString &section, const TPlanRecord &record);

    // Every class in classOrder, `onScreen` (the class on screen as the grid
    // holds it, unsaved edits included) in place of its file when it is a
    // class. Each saved plan is remembered as read, for writeRenaming, apart
    // from the open class's file as the editor read or saved it. The room
    // marks stay as they are: reading changes no booking.
    School read(const SchoolClass &onScreen = {});

    // Writes each renamed plan crash-safely (ZapiszPlan), but only where its
    // file still holds the plan as `read` read it: a plan another editor
    // saved or removed meanwhile is never overwritten, only named. Where a
    // plan's file is read-only, or neither it nor its folder may be written,
    // none is written; a write that fails all the same is named and the
    // others go on. `watcher` follows each save (recordfile::write). The room
    // marks of the class open follow the plans written.
    RenamingWrite writeRenaming(const Renaming &renaming, const recordfile::SaveWatcher &watcher = {});

    // The teachers' tables beside the school's plans, read anew.
    TeacherTablesRead readTeachers(const School &school) const;

signals:
    // The rooms the other classes hold, read anew.
    void roomBookingsChanged(const RoomBookings &bookings);
    // What the other classes' teachers teach when, read anew with the
    // rooms (and given before them), for the class named `className`.
    void teacherBookingsChanged(const TeacherBookings &bookings, const QString &className);

private:
    // Every class of the working folder as saved.
    School readSaved() const;
    QString pathOf(const QString &level, const QString &section) const;
    void markRoomsTakenElsewhere(const QString &className);
    void markRoomsTakenElsewhereLater(const QString &className);
    void giveMarks(const RoomBookings &rooms, const TeacherBookings &teachers, const QString &className);

    const QString m_workingFolder;
    std::optional<QString> m_openClass; // none until a class is read
    PlanFileWatch m_planFiles;          // the open class's file as the editor last read or saved it
    PlanFileWatch m_schoolAsRead;       // each plan as `read` found it, or as a rename wrote it
    // Marks read later count only while no newer read has marked the grid.
    int m_marksGeneration = 0;
    std::unique_ptr<QThread> m_scan;
};
