/*
 * Tests the backup configuration record and the starting of companion programs. The config tests
 * compare backupConfigFor's bytes with a record assembled here from 201-byte slots. The startup
 * tests build TestMainWindow inside a WorkingFolder laid out for the case. The companion tests
 * copy a stub program that appends one line per start to a .log beside itself, then read those
 * logs to see how often and with which arguments each companion ran.
 */
#include "core/companions/backup_config.h"
#include "core/companions/companion_programs.h"
#include "support/core/working_folder.h"
#include "support/windows/test_program.h"
#include "windows/main_window/plan_f.h"
#include "windows/timetable/plan_grid.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScopeGuard>
#include <QTest>
#include <QToolButton>

namespace {

// A slot is 201 bytes: a length byte, then the text, then zeros. For example, "/" gives 0x01, '/',
// and 199 zeros.
QByteArray slotBytes(const QByteArray &text)
{
    QByteArray slot(201, '\0');
    slot[0] = static_cast<char>(text.size());
    slot.replace(1, text.size(), text);
    return slot;
}

// Slots 1 to 4, then 47 empty slots for 5 to 51, then the folder in slot 52: 52 × 201 = 10452
// bytes, the size config_slots checks.
QByteArray configBytes(const QByteArray &dir, const QByteArray &slot1, const QByteArray &slot2, const QByteArray &slot3,
                       const QByteArray &slot4)
{
    return slotBytes(slot1) + slotBytes(slot2) + slotBytes(slot3) + slotBytes(slot4) + QByteArray(201 * 47, '\0')
           + slotBytes(dir);
}

// Puts the stand-in companion program under `name` into the folder, and
// gives the file it notes its starts in.
QString placeCompanion(const QString &folder, const QString &name)
{
    const QString path = QDir(folder).filePath(name);
    // QFile::copy does not overwrite an existing file, so any earlier copy is removed first.
    QFile::remove(path);
    if (!QFile::copy(QStringLiteral(COMPANION_STUB), path))
        qFatal("cannot copy the stand-in companion program to %s", qPrintable(path));
    return path + ".log";
}

// Returns the log's lines without empty ones, so the trailing newline adds no entry. A missing log
// gives an empty list, which lets QTRY_COMPARE keep polling.
QStringList lines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

class CompanionsTest : public QObject {
    Q_OBJECT
private slots:
    void config_slots_data();
    void config_slots();
    void config_longFolderCutsMasks();
    void config_replacesFileOfOtherSize();
    void config_failureEndsStartup();
    void companions_startWithTheirArguments();
    void companions_missingDoesNothing();
    void companions_notLookedForInWorkingFolder();
};

void CompanionsTest::config_slots_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QByteArrayList>("texts"); // slots 1 to 4, then 52
#ifdef Q_OS_WIN
    // A root folder ends in its separator already, so it doubles.
    // clang-format off
    QTest::newRow("folder") << "C:\\Szkola\\tabulo"
                            << QByteArrayList{"C:\\Szkola\\tabulo\\", "C:\\Szkola\\tabulo\\Admini\\*.*",
                                              "C:\\Szkola\\tabulo\\Plan\\*.*",
                                              "C:\\Szkola\\tabulo\\Zapisownik\\*.*", "C:\\Szkola\\tabulo"};
    // Forward slashes come out as backslashes in every slot.
    QTest::newRow("folder as Qt spells it") << "C:/Szkola/tabulo"
                                            << QByteArrayList{"C:\\Szkola\\tabulo\\",
                                                              "C:\\Szkola\\tabulo\\Admini\\*.*",
                                                              "C:\\Szkola\\tabulo\\Plan\\*.*",
                                                              "C:\\Szkola\\tabulo\\Zapisownik\\*.*",
                                                              "C:\\Szkola\\tabulo"};
    QTest::newRow("drive root") << "C:\\"
                                << QByteArrayList{"C:\\\\", "C:\\\\Admini\\*.*", "C:\\\\Plan\\*.*",
                                                  "C:\\\\Zapisownik\\*.*", "C:\\"};
    // clang-format on
#else
    // clang-format off
    QTest::newRow("folder") << "/home/szkola/tabulo"
                            << QByteArrayList{"/home/szkola/tabulo/", "/home/szkola/tabulo/Admini/*.*",
                                              "/home/szkola/tabulo/Plan/*.*",
                                              "/home/szkola/tabulo/Zapisownik/*.*", "/home/szkola/tabulo"};
    // The Unix root doubles the same way, to "//" in slots 1 to 4, while slot 52 keeps "/".
    QTest::newRow("root") << "/" << QByteArrayList{"//", "//Admini/*.*", "//Plan/*.*", "//Zapisownik/*.*", "/"};
    // clang-format on
#endif
}

void CompanionsTest::config_slots()
{
    QFETCH(QString, folder);
    QFETCH(QByteArrayList, texts);
    const QByteArray bytes = backupConfigFor(folder).bytes();
    // 52 slots of 201 bytes each.
    QCOMPARE(bytes.size(), 10452);
    // texts[4] is slot 52, the folder itself, which configBytes takes first.
    QCOMPARE(bytes, configBytes(texts[4], texts[0], texts[1], texts[2], texts[3]));
}

void CompanionsTest::config_longFolderCutsMasks()
{
    const QString folder = QDir::toNativeSeparators("/" + QString(189, u'k')); // 190 characters
    const QString separator = QDir::separator();
    const TBackupConfig config = backupConfigFor(folder);
    // The folder plus its separator is 191 characters, so it fits uncut.
    QCOMPARE(config.slot(1), folder + separator);
    // 190 + 11 = 201 characters, cut to the slot's 200.
    QCOMPARE(config.slot(2), QDir::toNativeSeparators(folder + "/Admini/*.*").left(200));
    // 190 + 12 = 202, so the cut to 200 already drops the "*.*" mask, and comparing against the
    // bare "Zapisownik/" gives the same text.
    QCOMPARE(config.slot(4), QDir::toNativeSeparators(folder + "/Zapisownik/").left(200));
    QCOMPARE(config.slot(4).size(), 200);
    QCOMPARE(config.slot(52), folder);
}

void CompanionsTest::config_replacesFileOfOtherSize()
{
    WorkingFolder folder;
    // The file is 20000 bytes, not 10452, so the record for this folder must replace it whole.
    folder.writeFile("kopiowiec_config.dat", QByteArray(20000, 'x'));
    writeBackupConfig(folder.path());
    QCOMPARE(folder.readFile("kopiowiec_config.dat"), backupConfigFor(folder.path()).bytes());
}

void CompanionsTest::config_failureEndsStartup()
{
    WorkingFolder folder({"Admini", "PLAN", "kopiowiec_config.dat"}); // a folder where the file goes
    TestProgram t;
    TestMainWindow window(t);
    QCOMPARE(t.dialogs.errors, QStringList{"File access denied"});
    // Startup stops at the failed write, so the start plan PLAN/.dat is never created and the grid
    // header stays empty.
    QVERIFY(!QFile::exists(folder.path("PLAN/.dat")));
    QCOMPARE(control<PlanGrid>(window, "grid")->horizontalHeaderItem(0)->text(), QString());
    QVERIFY(!control<QLabel>(window, "dateLabel")->text().startsWith("Label")); // the steps before it were done
}

void CompanionsTest::companions_startWithTheirArguments()
{
    WorkingFolder folder({"Admini", "PLAN", "editor"});
    const QString organizerLog = placeCompanion(folder.path("editor"), "zadaniak.exe");
    const QString backupLog = placeCompanion(folder.path("editor"), "kopiowiec.exe");
    TestProgram t;
    // The services point at the editor folder, so the program looks for both stubs there.
    t.services.editorFolder = folder.path("editor");
    TestMainWindow window(t);
    QToolButton *tasksButton = control<QToolButton>(window, "tasksButton");

    tasksButton->click();
    tasksButton->click();
    control<QToolButton>(window, "backupButton")->click();

    // QTRY_COMPARE polls because the companions run as separate processes. Each tasks click starts
    // the organizer with the single argument "Moje zadania", and the backup click passes no
    // arguments, hence "0||".
    QTRY_COMPARE(lines(organizerLog), QStringList({"1|Moje zadania|", "1|Moje zadania|"}));
    QTRY_COMPARE(lines(backupLog), QStringList{"0||"});
    QCOMPARE(t.dialogs.errors, QStringList());
}

void CompanionsTest::companions_missingDoesNothing()
{
    WorkingFolder folder({"Admini", "PLAN", "editor"});
    TestProgram t;
    t.services.editorFolder = folder.path("editor");
    // No stub is placed in the editor folder here, so the clicks find no companion to start.
    TestMainWindow window(t);
    control<QToolButton>(window, "backupButton")->click();
    control<QToolButton>(window, "tasksButton")->click();
    QCOMPARE(t.dialogs.errors, QStringList());
    QVERIFY(window.isEnabled());
}

void CompanionsTest::companions_notLookedForInWorkingFolder()
{
    WorkingFolder folder({"editor", "bin"});
    placeCompanion(folder.path(), "zadaniak.exe");
    const QByteArray searchPath = qgetenv("PATH");
    // The guard restores PATH even when a QCOMPARE below returns early.
    const auto restore = qScopeGuard([&] { qputenv("PATH", searchPath); });
    // An empty or relative entry of the search path would be the working folder.
    qputenv("PATH", QStringList({".", "", "bin", folder.path("bin")}).join(QDir::listSeparator()).toLocal8Bit());

    // The only copy sits in the working folder, which ".", "" and "bin" would all resolve to, so
    // nothing is found.
    QCOMPARE(findCompanion("zadaniak.exe", folder.path("editor")), QString());
    placeCompanion(folder.path("bin"), "zadaniak.exe");
    // An absolute PATH entry is searched.
    QCOMPARE(findCompanion("zadaniak.exe", folder.path("editor")), folder.path("bin/zadaniak.exe"));
    placeCompanion(folder.path("editor"), "zadaniak.exe");
    // A copy in the editor folder is preferred over the one on PATH.
    QCOMPARE(findCompanion("zadaniak.exe", folder.path("editor")), folder.path("editor/zadaniak.exe"));
}

QTEST_MAIN(CompanionsTest)
#include "tst_companions.moc"
