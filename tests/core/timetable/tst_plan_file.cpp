/*
 * Checks the fixed-size class plan record and its file. SciezkaPlanu builds a plan's path from the
 * school folder, level and section, and TPlanRecord lays out the class fields and a grid of cells
 * in a byte array. CzytajPlan and ZapiszPlan read and write one record per file. Failures are
 * compared by the code ioErrorCode reports for a call, and the tests also check that a failed call
 * leaves files and folders as they were.
 */
#include "core/timetable/plan_file.h"
#include "support/core/io_error_code.h"
#include "support/core/working_folder.h"

#include <QDir>
#include <QTest>

namespace {

// Expected bytes of a record for class 1A with Matematyka at cell (1, 1). The level field is a
// length byte and two character bytes, here 1 and 1 followed by a zero, and the section field is a
// length byte and one character. Every cell is a length byte followed by its characters, and all
// other bytes are zero.
QByteArray matematykaRecord()
{
    QByteArray bytes(TPlanRecord::Size, '\0');
    bytes.replace(0, 5,
                  QByteArray("\x01"
                             "1"
                             "\x00"
                             "\x01"
                             "A",
                             5));
    // Cell (1, 1) starts at offset 278: 10 is its length, and the ten letters follow.
    bytes[278] = 10;
    bytes.replace(279, 10, "Matematyka");
    return bytes;
}

} // namespace

class PlanFileTest : public QObject {
    Q_OBJECT
private slots:
    void path_data();
    void path();
    void path_refusesCharactersNoFileNameHolds_data();
    void path_refusesCharactersNoFileNameHolds();
    void record_matematykaLayout();
    void record_cutsClassAndCells();
    void record_cellOffsets();
    void read_createsMissingFileWithEmptyPlan();
    void read_ignoresClassFieldsAndBytesAfterRecord();
    void read_failures_data();
    void read_failures();
    void save_failures_data();
    void save_failures();
    void save_replacesLongerFile();
};

void PlanFileTest::path_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("path");
    // clang-format off
    QTest::newRow("1A") << "1" << "A" << "/szkola/PLAN/1A.dat";
    QTest::newRow("level only") << "1" << "" << "/szkola/PLAN/1.dat";
    QTest::newRow("section only") << "" << "A" << "/szkola/PLAN/A.dat";
    QTest::newRow("both empty") << "" << "" << "/szkola/PLAN/.dat";
    QTest::newRow("not cut") << "10" << "AB" << "/szkola/PLAN/10AB.dat";
    QTest::newRow("not trimmed") << " 1" << "a " << "/szkola/PLAN/ 1a .dat";
    // A level of .. is only text here, giving ...dat rather than a step up the tree.
    QTest::newRow("dots stay in the name") << ".." << "" << "/szkola/PLAN/...dat";
    // clang-format on
}

void PlanFileTest::path()
{
    QFETCH(QString, level);
    QFETCH(QString, section);
    QFETCH(QString, path);
    QCOMPARE(SciezkaPlanu("/szkola", level, section), path);
}

void PlanFileTest::path_refusesCharactersNoFileNameHolds_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("section");
    // Each character is tried once in the level, after ../, and once in the section, and every row
    // must raise code 3, the same code as a missing PLAN folder.
    for (const char *c : {"/", "\\", ":", "*", "?", "\"", "<", ">", "|", "\t", "\n"}) {
        QTest::addRow("level %s", c) << "../" + QString(c) << "A";
        QTest::addRow("section %s", c) << "1" << QString(c);
    }
}

void PlanFileTest::path_refusesCharactersNoFileNameHolds()
{
    QFETCH(QString, level);
    QFETCH(QString, section);
    QCOMPARE(ioErrorCode([&] { SciezkaPlanu("/szkola", level, section); }), 3);
}

void PlanFileTest::record_matematykaLayout()
{
    TPlanRecord record;
    record.setLevel(u"1");
    record.setSection(u"A");
    record.setCell(1, 1, u"Matematyka");
    QCOMPARE(record.bytes(), matematykaRecord());
}

void PlanFileTest::record_cutsClassAndCells()
{
    TPlanRecord record;
    record.setLevel(u"10");
    record.setSection(u"AB");
    record.setCell(14, 13, u"Podstawy przedsiębiorczości");
    // 10 fits the two-character level, while AB is cut to A with length 1.
    QCOMPARE(record.bytes().left(5), QByteArray("\x02"
                                                "10"
                                                "\x01"
                                                "A"));
    // The cell keeps 20 characters. ę is written as the single byte 0xEA, so the text after the
    // length byte 0x14, that is 20, takes exactly 20 bytes.
    QCOMPARE(record.cell(14, 13), QStringLiteral("Podstawy przedsiębio"));
    QCOMPARE(record.bytes().mid(4079), QByteArray("\x14"
                                                  "Podstawy przedsi\xEA"
                                                  "bio"));
}

void PlanFileTest::record_cellOffsets()
{
    // Cells take 21 bytes each, a length byte and 20 characters. Lesson 2 of day 0 is at 5 + 21 =
    // 26, and day 1 begins 13 cells later at 5 + 13 × 21 = 278. Cell (14, 13) is at 5 + 14 × 273 +
    // 12 × 21 = 4079.
    QCOMPARE(TPlanRecord::cellOffset(0, 1), 5);
    QCOMPARE(TPlanRecord::cellOffset(1, 1), 278);
    QCOMPARE(TPlanRecord::cellOffset(0, 2), 26);
    QCOMPARE(TPlanRecord::cellOffset(14, 13), 4079);
}

void PlanFileTest::read_createsMissingFileWithEmptyPlan()
{
    WorkingFolder folder({"PLAN"});
    // Empty level and section give PLAN/.dat. The missing file is created holding a zero-filled
    // record, and that record is returned.
    const QString path = SciezkaPlanu(folder.path(), "", "");
    const TPlanRecord record = CzytajPlan(path);
    QCOMPARE(record.bytes(), QByteArray(TPlanRecord::Size, '\0'));
    QCOMPARE(folder.readFile("PLAN/.dat"), QByteArray(TPlanRecord::Size, '\0'));
}

void PlanFileTest::read_ignoresClassFieldsAndBytesAfterRecord()
{
    WorkingFolder folder({"PLAN"});
    // The file is named 2B but holds 1A's record plus 100 extra bytes. The read goes by the path,
    // ignores the extra bytes and rewrites nothing.
    const QByteArray copied = matematykaRecord() + QByteArray(100, 'x');
    folder.writeFile("PLAN/2B.dat", copied);

    const TPlanRecord record = CzytajPlan(SciezkaPlanu(folder.path(), "2", "B"));
    QCOMPARE(record.cell(1, 1), QStringLiteral("Matematyka"));
    QCOMPARE(record.cell(0, 1), QString());
    QCOMPARE(folder.readFile("PLAN/2B.dat"), copied);
}

void PlanFileTest::read_failures_data()
{
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QByteArray>("content"); // of PLAN/1A.dat; null: no file
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<int>("code");
    QTest::newRow("no PLAN folder") << QStringList{} << QByteArray() << false << 3;
    // An empty file and a file of 4099 bytes both fail with code 100; 4099 bytes stop one short of
    // where cell (14, 13) ends, 4079 + 21.
    QTest::newRow("empty file") << QStringList{"PLAN"} << QByteArray("") << false << 100;
    QTest::newRow("short file") << QStringList{"PLAN"} << QByteArray(4099, 'a') << false << 100;
    // A read-only file is refused with code 5 even though it holds a valid record, and so is a
    // folder standing where the file belongs.
    QTest::newRow("read-only file") << QStringList{"PLAN"} << matematykaRecord() << true << 5;
    QTest::newRow("folder at the path") << QStringList{"PLAN", "PLAN/1A.dat"} << QByteArray() << false << 5;
}

void PlanFileTest::read_failures()
{
    QFETCH(QStringList, folders);
    QFETCH(QByteArray, content);
    QFETCH(bool, readOnly);
    QFETCH(int, code);
    WorkingFolder folder(folders);
    if (!content.isNull())
        folder.writeFile("PLAN/1A.dat", content);
    if (readOnly)
        folder.makeReadOnly("PLAN/1A.dat");

    QCOMPARE(ioErrorCode([&] { CzytajPlan(SciezkaPlanu(folder.path(), "1", "A")); }), code);
    // On each failure the file keeps its bytes or stays absent, and the PLAN folder is neither
    // made nor removed.
    QCOMPARE(folder.readFile("PLAN/1A.dat"), content);
    QCOMPARE(QDir(folder.path()).exists("PLAN"), folders.contains("PLAN"));
}

void PlanFileTest::save_failures_data()
{
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<int>("code");
    QTest::newRow("no PLAN folder") << QStringList{} << false << 3;
    QTest::newRow("read-only file") << QStringList{"PLAN"} << true << 5;
}

void PlanFileTest::save_failures()
{
    QFETCH(QStringList, folders);
    QFETCH(bool, readOnly);
    QFETCH(int, code);
    WorkingFolder folder(folders);
    // A full-size record of p bytes, so an untouched read-only file can be told from one the save
    // rewrote.
    const QByteArray previous(TPlanRecord::Size, 'p');
    if (readOnly) {
        folder.writeFile("PLAN/1A.dat", previous);
        folder.makeReadOnly("PLAN/1A.dat");
    }

    QCOMPARE(ioErrorCode([&] { ZapiszPlan(SciezkaPlanu(folder.path(), "1", "A"), TPlanRecord()); }), code);
    // With no PLAN folder nothing is created, and a read-only file keeps its old bytes.
    QCOMPARE(folder.readFile("PLAN/1A.dat"), readOnly ? previous : QByteArray());
}

void PlanFileTest::save_replacesLongerFile()
{
    WorkingFolder folder({"PLAN"});
    // The old file is longer than a record; after the save only the record remains, so the file is
    // cut to size.
    folder.writeFile("PLAN/1A.dat", QByteArray(4200, 'x'));
    TPlanRecord record;
    record.setLevel(u"1");
    record.setSection(u"A");
    record.setCell(1, 1, u"Matematyka");
    ZapiszPlan(SciezkaPlanu(folder.path(), "1", "A"), record);
    QCOMPARE(folder.readFile("PLAN/1A.dat"), matematykaRecord());
}

QTEST_GUILESS_MAIN(PlanFileTest)
#include "tst_plan_file.moc"
