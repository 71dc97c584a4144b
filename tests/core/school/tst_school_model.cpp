#include "core/school/school_model.h"
#include "core/teachers/teacher_tables_document.h"
#include "core/timetable/plan_file.h"
#include "support/core/school_builder.h"
#include "support/core/working_folder.h"

#include <QFile>
#include <QTest>

#include <vector>

namespace {

// Every room booking the model gives the grid, in order, and each teachers'
// booking given before it: its class and the mark of physics typed there at
// Monday's first lesson in room 7.
struct Bookings {
    explicit Bookings(SchoolModel &school)
    {
        QObject::connect(&school, &SchoolModel::roomBookingsChanged,
                         [this](const RoomBookings &bookings) { given.push_back(bookings); });
        QObject::connect(&school, &SchoolModel::teacherBookingsChanged,
                         [this](const TeacherBookings &bookings, const QString &className) {
                             teachersFor.append(className + ": " + bookings.busyText(0, 1, className, u"Fizyka", u"7")
                                                + ", before room booking " + QString::number(given.size()));
                         });
    }
    std::vector<RoomBookings> given;
    QStringList teachersFor;
};

// The classes that hold the room at Monday's first lesson, as the marks
// last given to the grid say.
QStringList holdersOfMondayFirst(const Bookings &bookings, const QString &room)
{
    QStringList holders;
    for (const RoomUse &use : bookings.given.back().usesOf(0, 1, room))
        holders << use.className;
    return holders;
}

} // namespace

class SchoolModelTest : public QObject {
    Q_OBJECT
private slots:
    void openAndSave_theClassAsADocument();
    void read_gridInPlaceOfItsFile_data();
    void read_gridInPlaceOfItsFile();
    void marksLater_followTheReadBesideIt();
    void read_changesNoMarkNorTheOpenClassWatch();
    void mergeWithSaved_keepsBothEditorsChanges_data();
    void mergeWithSaved_keepsBothEditorsChanges();
};

// Read, remembered, told apart from another editor's save and from a
// removal, saved; the marks never count the open class itself.
void SchoolModelTest::openAndSave_theClassAsADocument()
{
    WorkingFolder folder;
    writeSchool(folder.path(), {.classes = {{"2B", {"0/1 Fizyka@12"}}}});
    TeacherTablesDocument(folder.path())
        .save({{{"KW", "", DefaultTeachingLoad}}, {{"1A", "Fizyka", "KW"}, {"2B", "Fizyka", "KW"}}});
    const QString path1A = planPath(folder.path(), "1A");
    SchoolModel school(folder.path());
    Bookings bookings(school);

    const TPlanRecord opened = school.openClass("1", "A");
    QCOMPARE(opened.bytes(), TPlanRecord().bytes());
    QCOMPARE(folder.readFile(path1A), TPlanRecord().bytes());
    QCOMPARE(bookings.given.size(), size_t(1));
    QCOMPARE(holdersOfMondayFirst(bookings, "12"), QStringList{"2B"});
    QCOMPARE(school.changeOnDisk("1", "A"), SchoolModel::DiskChange::None);

    writeSchool(folder.path(), {.classes = {{"1A", {"0/1 Fizyka@7"}}}});
    QCOMPARE(school.changeOnDisk("1", "A"), SchoolModel::DiskChange::Saved);
    QVERIFY(QFile::remove(path1A));
    QCOMPARE(school.changeOnDisk("1", "A"), SchoolModel::DiskChange::Removed);

    const TPlanRecord saved = planRecord({"1A", {"0/1 Fizyka@12"}});
    school.save("1", "A", saved);
    QCOMPARE(folder.readFile(path1A), saved.bytes());
    QCOMPARE(school.changeOnDisk("1", "A"), SchoolModel::DiskChange::None);
    QCOMPARE(bookings.given.size(), size_t(2));
    QCOMPARE(holdersOfMondayFirst(bookings, "12"), QStringList{"2B"});
    const QString busy = QStringLiteral("1A: Nauczyciel KW uczy w tym czasie: 2B (Fizyka), before room booking ");
    QCOMPARE(bookings.teachersFor, QStringList({busy + "0", busy + "1"}));
}

void SchoolModelTest::read_gridInPlaceOfItsFile_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QStringList>("classes"); // each as "name room"
    // clang-format off
    QTest::newRow("saved class, edited") << "2" << "B" << QStringList{"1A 5", "2B 99", "10A 5"};
    QTest::newRow("new class, in its place") << "3" << "C" << QStringList{"1A 5", "2B 12", "3C 99", "10A 5"};
    QTest::newRow("a level alone is no class") << "3" << "" << QStringList{"1A 5", "2B 12", "10A 5"};
    // clang-format on
}

void SchoolModelTest::read_gridInPlaceOfItsFile()
{
    QFETCH(QString, level);
    QFETCH(QString, section);
    QFETCH(QStringList, classes);
    WorkingFolder folder;
    writeSchool(folder.path(),
                {.classes = {{"10A", {"0/1 Fizyka@5"}}, {"2B", {"0/1 Fizyka@12"}}, {"1A", {"0/1 Fizyka@5"}}}});
    SchoolModel school(folder.path());
    const SchoolClass onScreen = schoolClass({level + section, {"0/1 Fizyka@99"}});

    QStringList read;
    for (const SchoolClass &schoolClass : school.read(onScreen).classes)
        read << schoolClass.name + " " + schoolClass.plan.cell(roomColumn(0), 1);

    QCOMPARE(read, classes);
}

// The start-up's read does not wait for the other classes; their marks
// come once they are read.
void SchoolModelTest::marksLater_followTheReadBesideIt()
{
    WorkingFolder folder;
    writeSchool(folder.path(), {.classes = {{"2B", {"0/1 Fizyka@12"}}}});
    TeacherTablesDocument(folder.path())
        .save({{{"KW", "", DefaultTeachingLoad}}, {{"1A", "Fizyka", "KW"}, {"2B", "Fizyka", "KW"}}});
    SchoolModel school(folder.path());
    Bookings bookings(school);

    school.openClass("1", "A", SchoolModel::Marks::Later);

    QTRY_COMPARE(bookings.given.size(), size_t(1));
    QCOMPARE(holdersOfMondayFirst(bookings, "12"), QStringList{"2B"});
    QCOMPARE(bookings.teachersFor,
             QStringList{"1A: Nauczyciel KW uczy w tym czasie: 2B (Fizyka), before room booking 0"});
}

// A command's read of the school leaves the grid's marks alone and keeps
// the open class's file remembered as the editor read it, so that its save
// still sees another editor's; a rename written marks the grid anew.
void SchoolModelTest::read_changesNoMarkNorTheOpenClassWatch()
{
    WorkingFolder folder;
    writeSchool(folder.path(), {.classes = {{"2B", {"0/1 Fizyka@12"}}}});
    SchoolModel school(folder.path());
    Bookings bookings(school);
    school.openClass("1", "A");
    writeSchool(folder.path(), {.classes = {{"1A", {"0/1 Fizyka@7"}}}}); // another editor's save

    const School read = school.read(schoolClass({"1A", {"0/1 Fizyka@99"}}));

    QCOMPARE(bookings.given.size(), size_t(1));
    QCOMPARE(school.changeOnDisk("1", "A"), SchoolModel::DiskChange::Saved);
    const RenamingWrite write = school.writeRenaming(planRenaming(read.classes, SchoolText::Room, "12", "13"));
    QCOMPARE(write.leftOut, QStringList());
    QCOMPARE(bookings.given.size(), size_t(2));
    QCOMPARE(holdersOfMondayFirst(bookings, "13"), QStringList{"2B"});
    QCOMPARE(school.changeOnDisk("1", "A"), SchoolModel::DiskChange::Saved);
}

QTEST_GUILESS_MAIN(SchoolModelTest)
#include "tst_school_model.moc"

void SchoolModelTest::mergeWithSaved_keepsBothEditorsChanges_data()
{
    QTest::addColumn<QStringList>("here");   // 1A's lessons as this editor holds them
    QTest::addColumn<QStringList>("there");  // as another editor saved them meanwhile
    QTest::addColumn<QStringList>("merged"); // every lesson of 1A read in
    QTest::addColumn<QStringList>("conflicts");
    // 1A was read as "0/1 Fizyka@12", "0/2 Chemia@7".
    // clang-format off
    QTest::newRow("changed here only")
        << QStringList{"0/1 Fizyka@12", "0/2 Chemia@7", "1/1 plastyka"}
        << QStringList{"0/1 Fizyka@12", "0/2 Chemia@7"}
        << QStringList{"0/1 Fizyka@12", "0/2 Chemia@7", "1/1 plastyka"} << QStringList{};
    QTest::newRow("changed there only")
        << QStringList{"0/1 Fizyka@12", "0/2 Chemia@7"}
        << QStringList{"0/1 Fizyka@112", "0/2 Chemia@7"}
        << QStringList{"0/1 Fizyka@112", "0/2 Chemia@7"} << QStringList{};
    QTest::newRow("each side its own cells")
        << QStringList{"0/1 Fizyka@12", "0/2 Chemia@7", "1/1 plastyka"}
        << QStringList{"0/1 Fizyka@112", "0/2 Chemia@107"}
        << QStringList{"0/1 Fizyka@112", "0/2 Chemia@107", "1/1 plastyka"} << QStringList{};
    QTest::newRow("both sides alike")
        << QStringList{"0/1 Fizyka@112", "0/2 Chemia@7"}
        << QStringList{"0/1 Fizyka@112", "0/2 Chemia@7"}
        << QStringList{"0/1 Fizyka@112", "0/2 Chemia@7"} << QStringList{};
    QTest::newRow("both sides differently, a cell emptied there")
        << QStringList{"0/1 Fizyka@12a", "0/2 Biologia@7"}
        << QStringList{"0/1 Fizyka@112", "0/2 @7"}
        << QStringList{"0/1 Fizyka@12a", "0/2 Biologia@7"}
        << QStringList{"Poniedziałek, lekcja 2, przedmiot: Biologia / ", "Poniedziałek, lekcja 1, sala: 12a / 112"};
    // clang-format on
}

// Cells changed on one side take that side's text; cells changed on both
// sides differently keep this editor's text and are named with both, never
// decided silently. The other save counts as read once taken.
void SchoolModelTest::mergeWithSaved_keepsBothEditorsChanges()
{
    QFETCH(QStringList, here);
    QFETCH(QStringList, there);
    QFETCH(QStringList, merged);
    QFETCH(QStringList, conflicts);
    WorkingFolder folder;
    writeSchool(folder.path(), {.classes = {{"1A", {"0/1 Fizyka@12", "0/2 Chemia@7"}}}});
    SchoolModel school(folder.path());
    school.openClass("1", "A");
    writeSchool(folder.path(), {.classes = {{"1A", there}}});

    const SchoolModel::SavedMeanwhile saved = school.mergeWithSaved("1", "A", planRecord({"1A", here}));
    const PlanMerge &merge = saved.merge;

    QCOMPARE(merge.merged.bytes(), planRecord({"1A", merged}).bytes());
    QStringList named;
    for (const CellConflict &conflict : merge.conflicts)
        named << cellPlace(conflict.column, conflict.row) + ": " + conflict.here + " / " + conflict.there;
    QCOMPARE(named, conflicts);
    QCOMPARE(saved.saved.bytes(), planRecord({"1A", there}).bytes());
    const bool savedThere = there != QStringList{"0/1 Fizyka@12", "0/2 Chemia@7"};
    QCOMPARE(school.changeOnDisk("1", "A"),
             savedThere ? SchoolModel::DiskChange::Saved : SchoolModel::DiskChange::None);
    school.takeAsRead("1", "A", saved.saved);
    QCOMPARE(school.changeOnDisk("1", "A"), SchoolModel::DiskChange::None);
}
