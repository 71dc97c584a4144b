/*
 * Tests how class names order and split into level and section, and how readSchool lists the plan
 * files of a working folder. The helpers turn a School into plain string lists, so each check is
 * one QStringList comparison. classesOf pairs each class with the text its plan holds, and
 * unreadableOf pairs each rejected file with its message. snapshot is taken before and after a
 * read to show the read leaves the folder as it found it. Each _data slot fills rows that the slot
 * of the same name reads with QFETCH.
 */
#include "core/school/class_boxes.h"
#include "core/school/school.h"
#include "core/timetable/plan_file.h"
#include "support/core/school_builder.h"
#include "support/core/working_folder.h"

#include <QDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// A class's plan as the editor saves it, level 1 and section A whatever the
// file's name, the name it is saved under in the first lesson.
QByteArray planOf(const QString &name)
{
    return planRecord({"1A", {"0/1 " + name}}).bytes();
}

// Each class as "name: the name its plan holds".
QStringList classesOf(const School &school)
{
    QStringList classes;
    for (const SchoolClass &schoolClass : school.classes)
        classes.append(schoolClass.name + ": " + schoolClass.plan.cell(subjectColumn(0), 1));
    return classes;
}

QStringList unreadableOf(const School &school)
{
    QStringList files;
    for (const UnreadableFile &file : school.unreadable)
        files.append(file.fileName + ": " + file.message);
    return files;
}

// Every entry in the folder with its size, permissions and time of change,
// to see that nothing was created or written.
QStringList snapshot(const QString &path)
{
    QStringList entries;
    // Hidden and System let entries such as the fifo and the dangling link count in the comparison
    // too.
    const QDir::Filters filters = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    // Sorting by name makes two snapshots of the same folder equal as lists.
    for (const QFileInfo &entry : QDir(path).entryInfoList(filters, QDir::Name))
        entries.append(QStringLiteral("%1 %2 %3 %4")
                           .arg(entry.fileName())
                           .arg(entry.size())
                           .arg(entry.permissions())
                           .arg(entry.lastModified().toMSecsSinceEpoch()));
    return entries;
}

} // namespace

class SchoolTest : public QObject {
    Q_OBJECT
private slots:
    void classOrder_data();
    void classOrder();
    void classLevel_data();
    void classLevel();
    void classBoxes_data();
    void classBoxes();
    void read_allClassesInOrderAndTheUnreadable();
    void read_withoutPlanFolder_data();
    void read_withoutPlanFolder();
};

void SchoolTest::classOrder_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // As text "10A" would sort first, so this row fails unless levels compare as numbers.
    QTest::newRow("level as a number") << "2A"
                                       << "10A";
    QTest::newRow("level before section") << "9Z"
                                          << "10A";
    QTest::newRow("no level counts as 0") << "A"
                                          << "1A";
    QTest::newRow("section") << "1A"
                             << "1B";
    QTest::newRow("section ignores case") << "1a"
                                          << "1B";
    QTest::newRow("whole name breaks a tie of case") << "1A"
                                                     << "1a";
    QTest::newRow("leading zero: level 1 still") << "1B"
                                                 << "01C";
    QTest::newRow("leading zero breaks a tie") << "01A"
                                               << "1A";
    // Both names have level 0 and section A, so the tie falls to the whole name, where '0' sorts
    // before 'A'.
    QTest::newRow("zero level is none") << "0A"
                                        << "A";
    QTest::newRow("level alone first") << "2"
                                       << "2A";
    // Neither level fits in a 64-bit integer, yet twenty nines must still sort before a one
    // followed by twenty zeros.
    QTest::newRow("longer than any integer") << "99999999999999999999A"
                                             << "100000000000000000000A";
}

void SchoolTest::classOrder()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    // Each pair is checked both ways and against itself, so classOrder must hold strictly: true
    // one way, false the reverse, false for equal names.
    QVERIFY(::classOrder(first, second));
    QVERIFY(!::classOrder(second, first));
    QVERIFY(!::classOrder(first, first));
}

void SchoolTest::classLevel_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("level");
    // clang-format off
    QTest::newRow("digits") << "10A" << "10";
    QTest::newRow("leading zeros") << "007B" << "7";
    // A level of zero reads as none, as it does in classOrder.
    QTest::newRow("zero") << "0A" << "";
    // Only digits at the start count; the trailing 1 is not a level.
    QTest::newRow("none") << "A1" << "";
    QTest::newRow("digits alone") << "12" << "12";
    // clang-format on
}

void SchoolTest::classLevel()
{
    QFETCH(QString, name);
    QFETCH(QString, level);
    QCOMPARE(::classLevel(name).toString(), level);
}

void SchoolTest::classBoxes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("recordLevel");
    QTest::addColumn<QString>("recordSection");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("section");
    // clang-format off
    QTest::newRow("as typed")                  << "1A"   << "1"  << "A" << "1"   << "A";
    // The record kept only "A", but the boxes take the whole section from the file's name.
    QTest::newRow("a section longer than kept") << "10AB" << "10" << "A" << "10"  << "AB";
    QTest::newRow("a level longer than kept")  << "123A" << "12" << "A" << "123" << "A";
    QTest::newRow("a level of letters")        << "IIA"  << "II" << "A" << "II"  << "A";
    QTest::newRow("a section of digits")       << "2B3"  << "2"  << "B" << "2"   << "B3";
    // The record still says 1A while the file is 22B, and the boxes follow the file's name.
    QTest::newRow("renamed: leading digits")   << "22B"  << "1"  << "A" << "22"  << "B";
    QTest::newRow("renamed: no digits")        << "XY"   << "1"  << "A" << "X"   << "Y";
    // A name of digits alone still splits into two non-empty boxes, here 1 and 2.
    QTest::newRow("renamed: digits alone")     << "12"   << "1"  << "A" << "1"   << "2";
    // clang-format on
}

// Whatever the split, the boxes joined name the class's file again.
void SchoolTest::classBoxes()
{
    QFETCH(QString, name);
    QFETCH(QString, recordLevel);
    QFETCH(QString, recordSection);
    QFETCH(QString, level);
    QFETCH(QString, section);
    // The name and the record's level and section are set apart, so each row can make them
    // disagree.
    SchoolClass schoolClass{name, {}};
    schoolClass.plan.setLevel(recordLevel);
    schoolClass.plan.setSection(recordSection);
    const ClassBoxes boxes = ::classBoxes(schoolClass);
    QCOMPARE(boxes.level, level);
    QCOMPARE(boxes.section, section);
    QCOMPARE(boxes.level + boxes.section, name);
}

void SchoolTest::read_allClassesInOrderAndTheUnreadable()
{
    WorkingFolder folder;
    const QString working = folder.path();
    const QString plans = planFolder(working);
    // A directory under a plan file's name is reported as unreadable instead of being dropped
    // silently.
    QDir().mkpath(planPath(working, "folder"));
    for (const QString name : {"10A", "2B", "1A", ".."})
        writePlanFile(working, name, planOf(name));
    writePlanFile(working, "2C", planOf("2C") + "bytes after the record");
    // The file for an empty class name shows up in neither expected list.
    writePlanFile(working, "", planOf("the empty selection"));
    // One byte short of a record makes the file unreadable.
    writePlanFile(working, "short", planOf("short").left(TPlanRecord::Size - 1));
    writePlanFile(working, "readonly", planOf("readonly"));
    // A read-only plan is still read and listed.
    makeFileReadOnly(planPath(working, "readonly"));
    writeFixture(plans + "/3A.DAT", planOf("3A"));
    // Only the Windows branch expects 3A, from the upper-case .DAT; the .txt file is never listed.
    writeFixture(plans + "/3A.txt", planOf("3A"));
    // What the class boxes make of a level or a section typed alone.
    writeSchool(working, {.classes = {{"1"}, {"A"}}});
    // The expected order follows classOrder: ".." and "readonly" have no level, so they lead, with
    // '.' before 'r'; then 1A, 2B, 2C and 10A by level.
    QStringList classes = {"..: ..", "readonly: readonly", "1A: 1A", "2B: 2B", "2C: 2C", "10A: 10A"};
    QStringList unreadable = {"folder.dat: File access denied", "short.dat: Read beyond end of file"};
#ifdef Q_OS_WIN
    // Names differ by case alone in the editor's eyes, as in the file system's.
    classes.insert(5, "3A: 3A");
#else
    // Here 1a is a file of its own, listed right after 1A because the whole name breaks their tie.
    writePlanFile(working, "1a", planOf("1a"));
    classes.insert(3, "1a: 1a");
    // A link to a file that does not exist is reported as not found.
    QVERIFY(QFile::link(plans + "/gone", planPath(working, "link")));
    QCOMPARE(mkfifo(QFile::encodeName(planPath(working, "fifo")).constData(), 0600), 0);
    unreadable.insert(0, "fifo.dat: File access denied");
    unreadable.insert(2, "link.dat: File not found");
    // Not UTF-8, as a name copied from another system may be.
    const QByteArray rawName = QFile::encodeName(plans + "/") + "3\xff.dat";
    // The raw POSIX call creates the file under bytes that QString could not carry unchanged.
    QCOMPARE(::close(::open(rawName.constData(), O_CREAT | O_WRONLY, 0644)), 0);
    // The name is listed with U+FFFD where the bad byte stood.
    unreadable.append(QStringLiteral("3\uFFFD.dat: Invalid filename"));
#endif
    const QStringList before = snapshot(plans);

    const School school = readSchool(working);

    QCOMPARE(classesOf(school), classes);
    QCOMPARE(unreadableOf(school), unreadable);
    // Reading must create, rewrite or re-permission nothing, the fifo and the read-only file
    // included.
    QCOMPARE(snapshot(plans), before);
}

void SchoolTest::read_withoutPlanFolder_data()
{
    QTest::addColumn<bool>("planIsFile");
    // With no PLAN folder, or a plain file in its place, the read finds no classes and one error.
    QTest::newRow("no PLAN") << false;
    QTest::newRow("PLAN a file") << true;
}

void SchoolTest::read_withoutPlanFolder()
{
    QFETCH(bool, planIsFile);
    WorkingFolder folder;
    if (planIsFile)
        writeFixture(planFolder(folder.path()), planOf("1A"));
    const QStringList before = snapshot(folder.path());

    const School school = readSchool(folder.path());

    QVERIFY(school.classes.isEmpty());
    QCOMPARE(unreadableOf(school), QStringList({"PLAN: Invalid filename"}));
    // The snapshot covers the whole working folder, so the read must not create PLAN either.
    QCOMPARE(snapshot(folder.path()), before);
}

QTEST_GUILESS_MAIN(SchoolTest)
#include "tst_school.moc"
