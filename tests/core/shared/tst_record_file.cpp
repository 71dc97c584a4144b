#include "core/shared/io_error.h"
#include "core/shared/record_file.h"
#include "core/shared/shared_file.h"
#include "support/core/io_error_code.h"
#include "support/core/unprivileged.h"
#include "support/core/working_folder.h"

#include <QTest>

#include <QDir>
#include <QProcess>
#include <QScopeGuard>

namespace {

enum class Entry { None, File, ReadOnlyFile, Folder };

using namespace permissions;
using Permissions = QFileDevice::Permissions;

// record_writer saves with another user's rights: "record_writer <file>
// <size>" prints the code of the error the save met, 0 for none.
int writeAsUnprivileged(const UnprivilegedRunner &writer, const QString &path, int size)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    writer.start(process, {path, QString::number(size)});
    process.waitForFinished();
    bool ok = false;
    const int code = process.readAllStandardOutput().trimmed().toInt(&ok);
    return ok ? code : -1;
}

} // namespace

Q_DECLARE_METATYPE(Entry)
Q_DECLARE_METATYPE(ProcessLimit::Resource)

class RecordFileTest : public QObject {
    Q_OBJECT
private slots:
    void read_data();
    void read();
    void read_readOnlyFile_isAccessDenied();
    void readOrCreate_data();
    void readOrCreate();
    void write_data();
    void write();
    void write_readOnlyFile_keepsIt();
    void systemLimit_keepsPreviousFile_data();
    void systemLimit_keepsPreviousFile();
    void write_onFullVolume_keepsPreviousFile();
    void write_leavesNoTemporaryFile();
    void write_asUserWhoMayNotCreateFiles_data();
    void write_asUserWhoMayNotCreateFiles();
    void heldOpen_mayBeReplacedOrRemoved_data();
    void heldOpen_mayBeReplacedOrRemoved();
};

void RecordFileTest::read_data()
{
    QTest::addColumn<QString>("relativePath");
    QTest::addColumn<int>("code");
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

void RecordFileTest::readOrCreate_data()
{
    QTest::addColumn<QByteArray>("content"); // of the file; null: none
    QTest::addColumn<bool>("linkToNothing");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("record");
    QTest::newRow("nothing there, created") << QByteArray() << false << 0 << QByteArray(76, 'e');
    QTest::newRow("longer file, read and kept") << QByteArray(76, 'a') + "tail" << false << 0 << QByteArray(76, 'a');
#ifdef Q_OS_UNIX
    // A link is an entry too: no file is made where it points. (Windows's
    // QFile::link makes a shortcut file instead.)
    QTest::newRow("link to nothing") << QByteArray() << true << 2 << QByteArray();
#endif
}

void RecordFileTest::readOrCreate()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, linkToNothing);
    QFETCH(int, code);
    QFETCH(QByteArray, record);
    WorkingFolder folder;
    const QString path = folder.path("a.dat");
    if (!content.isNull())
        folder.writeFile("a.dat", content);
    if (linkToNothing)
        QVERIFY(QFile::link(folder.path("none.dat"), path));

    QByteArray read;
    QCOMPARE(ioErrorCode([&] { read = recordfile::readOrCreate(path, QByteArray(76, 'e')); }), code);
    QCOMPARE(read, record);
    QCOMPARE(folder.readFile("a.dat"), content.isNull() ? record : content);
    QVERIFY(!QFileInfo::exists(folder.path("none.dat")));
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
    QCOMPARE(folder.readFile("r.dat"), QByteArray(76, 'a'));
}

void RecordFileTest::systemLimit_keepsPreviousFile_data()
{
    QTest::addColumn<ProcessLimit::Resource>("resource");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("writing");
    QTest::addColumn<int>("code");
    // Qt reports a write that fails, but not one that falls short.
    QTest::newRow("disk full, no room") << ProcessLimit::FileSize << 0 << true << 101;
    QTest::newRow("disk full, room for part of the record") << ProcessLimit::FileSize << 1000 << true << 101;
    QTest::newRow("too many open files at read") << ProcessLimit::OpenFiles << 0 << false << 4;
    QTest::newRow("too many open files at write") << ProcessLimit::OpenFiles << 0 << true << 4;
}

void RecordFileTest::systemLimit_keepsPreviousFile()
{
    QFETCH(ProcessLimit::Resource, resource);
    QFETCH(int, value);
    QFETCH(bool, writing);
    QFETCH(int, code);
    WorkingFolder folder({"disk"});
    const QString path = folder.path("disk/plan.dat");
    recordfile::write(path, QByteArray(4100, 'a'));

    int met = 0;
    { // only the step under test meets the limit
        const ProcessLimit limit(resource, value);
        if (!limit.applied())
            QSKIP("Only Unix limits the files of a process.");
        met = ioErrorCode([&] {
            if (writing)
                recordfile::write(path, QByteArray(4100, 'b'));
            else
                recordfile::read(path, 4100);
        });
    }
    QCOMPARE(met, code);
    QCOMPARE(folder.readFile("disk/plan.dat"), QByteArray(4100, 'a'));
}

// A real full disk, where the build gives one: TABULO_FULL_VOLUME names an
// empty folder on a file system of 8 KiB (scripts/windows.sh mounts one for
// the tests under Wine, where no process limit stands in for it). A plan
// fills it, so the next save has no room at all.
void RecordFileTest::write_onFullVolume_keepsPreviousFile()
{
    const QString volume = qEnvironmentVariable("TABULO_FULL_VOLUME");
    if (volume.isEmpty())
        QSKIP("No small file system given in TABULO_FULL_VOLUME.");
    const QString path = QDir(volume).filePath("plan.dat");
    const auto empty = qScopeGuard([&] { QFile::remove(path); });
    recordfile::write(path, QByteArray(4100, 'a'));

    QCOMPARE(ioErrorCode([&] { recordfile::write(path, QByteArray(4100, 'b')); }), 101);
    QCOMPARE(QDir(volume).entryList(QDir::Files), QStringList{"plan.dat"});
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray(4100, 'a'));
}

void RecordFileTest::write_leavesNoTemporaryFile()
{
    WorkingFolder folder({"data"});
    recordfile::write(folder.path("data/a.dat"), QByteArray(76, 'a'));
    recordfile::write(folder.path("data/a.dat"), QByteArray(76, 'b'));
    QCOMPARE(QDir(folder.path("data")).entryList(QDir::Files), QStringList{"a.dat"});
}

void RecordFileTest::write_asUserWhoMayNotCreateFiles_data()
{
    QTest::addColumn<QString>("relativePath");
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<bool>("folderTakesNewFiles");
    QTest::addColumn<int>("code");
    QTest::newRow("file, written in place") << "data/a.dat" << Entry::File << false << 0;
    QTest::newRow("file, replaced where the folder takes new files") << "data/a.dat" << Entry::File << true << 0;
    QTest::newRow("new file") << "data/a.dat" << Entry::None << false << 5;
    QTest::newRow("read-only file") << "data/a.dat" << Entry::ReadOnlyFile << false << 5;
    QTest::newRow("folder at the path") << "data/a.dat" << Entry::Folder << false << 5;
    QTest::newRow("missing folder") << "data/none/a.dat" << Entry::None << false << 3;
}

// As the administrator passes over permission bits, the save runs in a
// process of a user without that right, who may write the file (it is
// writable for everyone) but not the folder, unless the row opens it.
void RecordFileTest::write_asUserWhoMayNotCreateFiles()
{
    QFETCH(QString, relativePath);
    QFETCH(Entry, entry);
    QFETCH(bool, folderTakesNewFiles);
    QFETCH(int, code);
    const UnprivilegedRunner writer(QCoreApplication::applicationDirPath() + "/record_writer");
    if (!writer.unavailable().isEmpty())
        QSKIP(qPrintable(writer.unavailable()));
    WorkingFolder folder({"data"});
    const QString path = folder.path(relativePath);
    const QByteArray before(200, 'a'); // longer than the record
    if (entry == Entry::Folder) {
        QDir().mkpath(path);
    } else if (entry != Entry::None) {
        folder.writeFile(relativePath, before);
        QFile::setPermissions(path, entry == Entry::ReadOnlyFile ? ReadAll : ReadAll | WriteAll);
    }
    // Held open, it shows whether the save wrote this file or put another in its place.
    QFile held(path);
    QVERIFY(entry != Entry::File || held.open(QIODevice::ReadOnly));
    QFile::setPermissions(folder.path(), ReadAll | EnterAll | QFileDevice::WriteOwner);
    QFile::setPermissions(folder.path("data"), ReadAll | EnterAll | (folderTakesNewFiles ? WriteAll : Permissions()));
    // Opened again at the end, so that the folder can be removed.
    const auto reopen = qScopeGuard([&] { QFile::setPermissions(folder.path("data"), ReadAll | EnterAll | WriteAll); });

    QCOMPARE(writeAsUnprivileged(writer, path, 76), code);

    if (code == 0) {
        QCOMPARE(folder.readFile(relativePath), QByteArray(76, 'w'));
        QCOMPARE(held.readAll(), folderTakesNewFiles ? before : QByteArray(76, 'w'));
    } else if (entry == Entry::Folder) {
        QVERIFY(QFileInfo(path).isDir());
    } else {
        QCOMPARE(folder.readFile(relativePath), entry == Entry::None ? QByteArray() : before);
        QCOMPARE(QFileInfo::exists(path), entry != Entry::None);
    }
    const bool fileThere = entry == Entry::File || entry == Entry::ReadOnlyFile;
    QCOMPARE(QDir(folder.path("data")).entryList(QDir::Files), fileThere ? QStringList{"a.dat"} : QStringList());
}

void RecordFileTest::heldOpen_mayBeReplacedOrRemoved_data()
{
    QTest::addColumn<bool>("writing"); // the holder opened it for writing too
    QTest::addColumn<bool>("removed"); // else replaced by a save
    QTest::newRow("read, replaced") << false << false;
    QTest::newRow("read, removed") << false << true;
    QTest::newRow("read and written, replaced") << true << false;
    QTest::newRow("read and written, removed") << true << true;
}

// Another copy of the program holds the file open, reading it, while this
// one saves or removes it: on Windows too that must not be refused.
void RecordFileTest::heldOpen_mayBeReplacedOrRemoved()
{
    QFETCH(bool, writing);
    QFETCH(bool, removed);
    WorkingFolder folder;
    const QString path = folder.path("a.dat");
    folder.writeFile("a.dat", QByteArray(76, 'a'));
    QFile held(path);
    QCOMPARE(sharedfile::open(held, writing ? QIODevice::ReadWrite : QIODevice::ReadOnly), 0);

    if (removed)
        QVERIFY(QFile::remove(path));
    else {
#ifdef Q_OS_WIN
        // Seen under Wine: the save's rename over a file that another holds
        // open is refused, though the holder shares deletion. Not yet done
        // on this platform; the mark goes when it is.
        QEXPECT_FAIL("", "a save over a file held open is refused on Windows", Abort);
#endif
        QCOMPARE(ioErrorCode([&] { recordfile::write(path, QByteArray(76, 'r')); }), 0);
    }

    QCOMPARE(held.readAll(), QByteArray(76, 'a')); // the holder reads on what it opened
    // Windows lets a removed file's name go only with its last handle.
    held.close();
    QCOMPARE(recordfile::entryExists(path), !removed);
    if (!removed)
        QCOMPARE(folder.readFile("a.dat"), QByteArray(76, 'r'));
}

QTEST_GUILESS_MAIN(RecordFileTest)
#include "tst_record_file.moc"
