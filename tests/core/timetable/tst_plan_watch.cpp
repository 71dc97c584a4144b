/*
 * Tests PlanFileWatch: a watch is told the bytes a plan file was saved with, `put` then leaves the
 * plan's path in one of several states, and `changedOnDisk` must say whether the file no longer
 * holds that record, without altering what is on disk. The rows set the rule: the same bytes, a
 * read-only copy, or extra bytes after a whole record count as unchanged; another record, a
 * deleted file, a truncated record or a folder count as changed. `neverRemembered` checks that
 * paths the watch was never told about report no change and are not created.
 */
#include "core/timetable/plan_watch.h"
#include "support/core/school_builder.h"
#include "support/core/working_folder.h"

#include <QDir>
#include <QTest>

namespace {

// Each state that `put` can leave at the plan's path.
enum class Disk { Nothing, Plan, ReadOnlyPlan, OtherPlan, PlanAndMore, ShortPlan, Folder };

// Records of two different class lists, so their bytes differ.
const QByteArray Plan = planRecord({"1A"}).bytes();
const QByteArray OtherPlan = planRecord({"2B"}).bytes();

const QString PlanPath = QStringLiteral("PLAN/1A.dat");

void put(const WorkingFolder &folder, Disk disk)
{
    // Both a file and an empty folder are cleared first, so each state starts from an empty path;
    // rmdir only removes an empty directory.
    QFile::remove(folder.path(PlanPath));
    QDir(folder.path()).rmdir(PlanPath);
    switch (disk) {
    case Disk::Nothing:
        break;
    case Disk::Plan:
        folder.writeFile(PlanPath, Plan);
        break;
    case Disk::ReadOnlyPlan:
        folder.writeFile(PlanPath, Plan);
        folder.makeReadOnly(PlanPath);
        break;
    case Disk::OtherPlan:
        folder.writeFile(PlanPath, OtherPlan);
        break;
    case Disk::PlanAndMore:
        // A whole record followed by bytes the record does not use.
        folder.writeFile(PlanPath, Plan + "more");
        break;
    case Disk::ShortPlan:
        // chopped(1) drops the last byte, leaving the record one byte short.
        folder.writeFile(PlanPath, Plan.chopped(1));
        break;
    case Disk::Folder:
        // mkpath makes a directory at the file's own path, so a folder stands where the plan was.
        QDir(folder.path()).mkpath(PlanPath);
        break;
    }
}

} // namespace

class PlanWatchTest : public QObject {
    Q_OBJECT
private slots:
    void changedOnDisk_data();
    void changedOnDisk();
    void neverRemembered();
};

void PlanWatchTest::changedOnDisk_data()
{
    QTest::addColumn<Disk>("now");
    QTest::addColumn<bool>("changed");
    QTest::newRow("unchanged") << Disk::Plan << false;
    QTest::newRow("made read-only, still readable") << Disk::ReadOnlyPlan << false;
    QTest::newRow("saved by another") << Disk::OtherPlan << true;
    QTest::newRow("deleted") << Disk::Nothing << true;
    QTest::newRow("cut short") << Disk::ShortPlan << true;
    QTest::newRow("bytes after the record") << Disk::PlanAndMore << false;
    QTest::newRow("a folder in its place") << Disk::Folder << true;
}

void PlanWatchTest::changedOnDisk()
{
    QFETCH(Disk, now);
    QFETCH(bool, changed);
    WorkingFolder folder({"PLAN"});
    PlanFileWatch watch;
    // The watch is given the saved bytes before `put` changes the disk.
    watch.remember(folder.path(PlanPath), Plan);
    put(folder, now);
    // Read before the check so the comparison below shows that `changedOnDisk` left the bytes as
    // they were.
    const QByteArray onDisk = folder.readFile(PlanPath);
    const bool existed = QFileInfo::exists(PlanPath);

    QCOMPARE(watch.changedOnDisk(folder.path(PlanPath)), changed);
    QCOMPARE(folder.readFile(PlanPath), onDisk);
    QCOMPARE(QFileInfo::exists(PlanPath), existed);
}

void PlanWatchTest::neverRemembered()
{
    WorkingFolder folder({"PLAN"});
    PlanFileWatch watch;
    // Only 2B is remembered; 1A's file is then written with different bytes, yet no change may be
    // reported for a path never remembered.
    watch.remember(folder.path("PLAN/2B.dat"), Plan);
    folder.writeFile(PlanPath, OtherPlan);
    QVERIFY(!watch.changedOnDisk(PlanPath));
    QVERIFY(!watch.changedOnDisk("PLAN/3C.dat"));
    QVERIFY(!QFileInfo::exists("PLAN/3C.dat"));
}

QTEST_GUILESS_MAIN(PlanWatchTest)
#include "tst_plan_watch.moc"
