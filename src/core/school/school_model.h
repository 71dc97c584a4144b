#pragma once

#include "core/school/room_clashes.h"
#include "core/school/school.h"
#include "core/timetable/plan_watch.h"

#include <QObject>

#include <functional>
#include <memory>

class QThread;

// The school as the editor works on it: the class open in the grid as a
// document on its plan file (read, remembered, checked for another editor's
// save, saved), and the other classes of the working folder, whose rooms
// mark the grid. The windows ask it for everything that lies on disk.
class SchoolModel : public QObject {
    Q_OBJECT
public:
    explicit SchoolModel(QObject *parent = nullptr);
    ~SchoolModel() override;

    // ProgramDir: the working folder the plans lie in, set once by the
    // start-up; empty until then.
    const QString &workingFolder() const { return m_workingFolder; }
    void setWorkingFolder(const QString &folder) { m_workingFolder = folder; }

    // The class on screen as the grid holds it now, unsaved edits included.
    void setClassOnScreen(std::function<SchoolClass()> classOnScreen);
    SchoolClass classOnScreen() const { return m_classOnScreen(); }

    // When the room marks follow a read: at once, or once the other classes
    // are read on a thread of their own (the start-up's read, so that the
    // first frame does not wait for the school).
    enum class Marks { Now, Later };

    // Reads the class's plan, creating its file with the empty plan when
    // missing (SciezkaPlanu, CzytajPlan), remembers its bytes and reads the
    // other classes for the room marks.
    TPlanRecord openClass(const QString &level, const QString &section, Marks marks = Marks::Now);

    // What another copy of the program, or anyone, did to the class's plan
    // file since this one read or saved it.
    enum class DiskChange { None, Saved, Removed };
    DiskChange changeOnDisk(const QString &level, const QString &section) const;

    // Saves the class crash-safely (ZapiszPlan), remembers its bytes and
    // reads the other classes for the room marks again.
    void save(const QString &level, const QString &section, const TPlanRecord &record);

    // Every class in classOrder, the class on screen as the grid holds it in
    // place of its file (when the boxes name both a level and a section);
    // the room marks follow the other classes as read.
    School readWithClassOnScreen();

signals:
    // The rooms the other classes hold, read anew.
    void roomBookingsChanged(const RoomBookings &bookings);

private:
    // Every class of the working folder as saved.
    School readSaved() const;
    QString pathOf(const QString &level, const QString &section) const;
    void markRoomsTakenElsewhere(const QString &className);
    void markRoomsTakenElsewhereLater(const QString &className);

    QString m_workingFolder;
    std::function<SchoolClass()> m_classOnScreen;
    PlanFileWatch m_planFiles; // the plan files as last read or saved
    // Marks read later count only while no newer read has marked the grid.
    int m_marksGeneration = 0;
    std::unique_ptr<QThread> m_scan;
};
