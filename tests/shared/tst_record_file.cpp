/*
 * Tests recordfile::read and recordfile::write, which move fixed-length records and report
 * failures as IoError codes, and also IoError's message for each code. ioErrorCode runs a call and
 * gives the code it threw, or 0, so each data row names just the expected code. WorkingFolder
 * provides a fresh folder with fixture files, and SmallDisk provides a tiny filesystem for the
 * disk-full case.
 */
#include "shared/io_error.h"
#include "shared/record_file.h"
#include "support/io_error_code.h"
#include "support/working_folder.h"

#include <QTest>

#include <QDir>

class RecordFileTest : public QObject {
    Q_OBJECT
private slots:
    void messages_data();
    void messages();
    void read_data();
    void read();
    void read_readOnlyFile_isAccessDenied();
    void write_data();
    void write();
    void write_readOnlyFile_keepsIt();
    void write_diskFull_keepsPreviousFile();
    void write_leavesNoTemporaryFile();
};

void RecordFileTest::messages_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("2") << 2 << "File not found";
    QTest::newRow("3") << 3 << "Invalid filename";
    QTest::newRow("4") << 4 << "Too many open files";
    QTest::newRow("5") << 5 << "File access denied";
    QTest::newRow("100") << 100 << "Read beyond end of file";
    QTest::newRow("101") << 101 << "Disk full";
    QTest::newRow("106") << 106 << "Invalid numeric input";
    // A code without a message of its own falls back to "I/O error" followed by the number.
    QTest::newRow("other") << 32 << "I/O error 32";
}

void RecordFileTest::messages()
{
    QFETCH(int, code);
    QFETCH(QString, message);
    QCOMPARE(IoError(code).message(), message);
}

void RecordFileTest::read_data()
{
    QTest::addColumn<QString>("relativePath");
    QTest::addColumn<int>("code");
    // The fixtures hold exactly 76 bytes, one byte fewer, and 76 plus 24 extra, and read asks for
    // 76. An empty or short file therefore gives 100, and bytes after the record are ignored. A
    // missing file gives 2, a missing folder 3, and a folder at the path 5.
    QTest::newRow("missing file") << "data/none.dat" << 2;
    QTest::newRow("missing folder") << "nofolder/x.dat" << 3;
    QTest::newRow("folder at the path") << "data/folder.dat" << 5;
    QTest::newRow("empty file") << "data/empty.dat" << 100;
    QTest::newRow("one byte short") << "data/short.dat" << 100;
    QTest::newRow("exact record") << "data/exact.dat" << 0;
    QTest::newRow("longer file") << "data/long.dat" << 0;
}

void RecordFileTest::read()
{
    QFETCH(QString, relativePath);
    QFETCH(int, code);
    WorkingFolder folder({"data", "data/folder.dat"});
    folder.writeFile("data/empty.dat", {});
    folder.writeFile("data/short.dat", QByteArray(75, 'a'));
    folder.writeFile("data/exact.dat", QByteArray(76, 'a'));
    folder.writeFile("data/long.dat", QByteArray(76, 'a') + QByteArray(24, 'b'));
    // The bytes taken before the call let the test check that read leaves the file unchanged,
    // whatever the result.
    const QByteArray before = folder.readFile(relativePath);

    QByteArray record;
    QCOMPARE(ioErrorCode([&] { record = recordfile::read(folder.path(relativePath), 76); }), code);
    if (code == 0)
        QCOMPARE(record, QByteArray(76, 'a'));
    QCOMPARE(folder.readFile(relativePath), before);
}

void RecordFileTest::read_readOnlyFile_isAccessDenied()
{
    WorkingFolder folder;
    folder.writeFile("r.dat", QByteArray(76, 'a'));
    folder.makeReadOnly("r.dat");
    QCOMPARE(ioErrorCode([&] { recordfile::read(folder.path("r.dat"), 76); }), 5);
}

void RecordFileTest::write_data()
{
    QTest::addColumn<QString>("relativePath");
    QTest::addColumn<int>("code");
    QTest::newRow("new file") << "data/new.dat" << 0;
    QTest::newRow("existing longer file") << "data/long.dat" << 0;
    QTest::newRow("missing folder") << "nofolder/x.dat" << 3;
    QTest::newRow("folder at the path") << "data/folder.dat" << 5;
}

void RecordFileTest::write()
{
    QFETCH(QString, relativePath);
    QFETCH(int, code);
    WorkingFolder folder({"data", "data/folder.dat"});
    folder.writeFile("data/long.dat", QByteArray(200, 'b'));

    // Writing 76 bytes over the 200-byte file must leave exactly 76, so write replaces the whole
    // file instead of writing over its start.
    QCOMPARE(ioErrorCode([&] { recordfile::write(folder.path(relativePath), QByteArray(76, 'r')); }), code);
    if (code == 0)
        QCOMPARE(folder.readFile(relativePath), QByteArray(76, 'r'));
}

void RecordFileTest::write_readOnlyFile_keepsIt()
{
    WorkingFolder folder;
    folder.writeFile("r.dat", QByteArray(76, 'a'));
    folder.makeReadOnly("r.dat");
    QCOMPARE(ioErrorCode([&] { recordfile::write(folder.path("r.dat"), QByteArray(76, 'r')); }), 5);
    // A refused write leaves the read-only file's record as it was.
    QCOMPARE(folder.readFile("r.dat"), QByteArray(76, 'a'));
}

void RecordFileTest::write_diskFull_keepsPreviousFile()
{
    WorkingFolder folder;
    SmallDisk disk(folder.path("disk"), 64);
    // The test is skipped rather than failed when the small filesystem cannot be mounted.
    if (!disk.mounted())
        QSKIP("Filling a disk needs a small tmpfs, which only root can mount here.");
    const QString path = folder.path("disk/plan.dat");
    recordfile::write(path, QByteArray(4100, 'a'));
    disk.fill();

    // With the disk filled there is no room for the new copy, so write fails with 101 and the
    // earlier file stays whole.
    QCOMPARE(ioErrorCode([&] { recordfile::write(path, QByteArray(4100, 'b')); }), 101);
    QCOMPARE(folder.readFile("disk/plan.dat"), QByteArray(4100, 'a'));
}

void RecordFileTest::write_leavesNoTemporaryFile()
{
    WorkingFolder folder({"data"});
    recordfile::write(folder.path("data/a.dat"), QByteArray(76, 'a'));
    recordfile::write(folder.path("data/a.dat"), QByteArray(76, 'b'));
    // Overwriting an existing file leaves only the target file in the folder and no extra file
    // beside it.
    QCOMPARE(QDir(folder.path("data")).entryList(QDir::Files), QStringList{"a.dat"});
}

QTEST_GUILESS_MAIN(RecordFileTest)
#include "tst_record_file.moc"
