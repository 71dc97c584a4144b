/*
 * Tests two parts of startup: writing kopiowiec_config.dat for the school folder, and starting the
 * companion programs zadaniak.exe and kopiowiec.exe from the editor folder. The config is a
 * fixed-size record of 52 slots of 201 bytes, each a length byte followed by the text; configBytes
 * builds the expected file from slots 1 to 4 and slot 52. The companion tests place shell scripts
 * that append their argument count and first two arguments to a log. They then click the main
 * window's buttons and read the log back.
 */
#include "app/plan_f.h"
#include "companions/backup_config.h"
#include "companions/companion_programs.h"
#include "support/test_program.h"
#include "support/working_folder.h"
#include "timetable/plan_grid.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QToolButton>

namespace {

QByteArray slotBytes(const QByteArray &text)
{
    // Byte 0 holds the text's length and the other 200 bytes the text, zero-padded: "/" gives a 1,
    // then '/', then 199 zero bytes.
    QByteArray slot(201, '\0');
    slot[0] = static_cast<char>(text.size());
    slot.replace(1, text.size(), text);
    return slot;
}

QByteArray configBytes(const QByteArray &dir, const QByteArray &slot1, const QByteArray &slot2,
                       const QByteArray &slot3, const QByteArray &slot4)
{
    // Slots 5 to 51 are all zero and the folder itself goes in slot 52: 52 × 201 = 10452 bytes,
    // the size checked in config_normalFolder.
    return slotBytes(slot1) + slotBytes(slot2) + slotBytes(slot3) + slotBytes(slot4) + QByteArray(201 * 47, '\0')
        + slotBytes(dir);
}

// A stand-in companion program that notes each start: its argument count and
// arguments, one line a start.
void placeCompanion(const QString &folder, const QString &name, const QString &log)
{
    const QString path = QDir(folder).filePath(name);
    QFile script(path);
    QVERIFY(script.open(QIODevice::WriteOnly));
    // Each start appends one line "count|first|second" to the log; a start with no arguments
    // writes "0||".
    script.write(QStringLiteral("#!/bin/sh\nprintf '%s|%s|%s\\n' \"$#\" \"$1\" \"$2\" >> '%1'\n").arg(log).toUtf8());
    script.close();
    // Made executable for its owner so the window can start it.
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
}

QStringList lines(const QString &path)
{
    QFile file(path);
    // A log not yet written reads as no lines, so QTRY_COMPARE keeps polling until the companion
    // has run.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

class CompanionsTest : public QObject {
    Q_OBJECT
private slots:
    void config_normalFolder();
    void config_rootFolder();
    void config_longFolderCutsMasks();
    void config_replacesFileOfOtherSize();
    void config_failureEndsStartup();
    void companions_startWithTheirArguments();
    void companions_missingDoesNothing();
    void companions_notLookedForInWorkingFolder();
};

void CompanionsTest::config_normalFolder()
{
    const QByteArray bytes = backupConfigFor("/home/szkola/tabulo").bytes();
    QCOMPARE(bytes.size(), 10452);
    QCOMPARE(bytes, configBytes("/home/szkola/tabulo", "/home/szkola/tabulo/", "/home/szkola/tabulo/Admini/*.*",
                                "/home/szkola/tabulo/Plan/*.*", "/home/szkola/tabulo/Zapisownik/*.*"));
}

void CompanionsTest::config_rootFolder()
{
    // The folder and "/" are joined as text, so the root folder gives "//" and masks beginning
    // with "//".
    QCOMPARE(backupConfigFor("/").bytes(), configBytes("/", "//", "//Admini/*.*", "//Plan/*.*", "//Zapisownik/*.*"));
}

void CompanionsTest::config_longFolderCutsMasks()
{
    const QString folder = "/" + QString(189, u'k'); // 190 characters
    const TBackupConfig config = backupConfigFor(folder);
    QCOMPARE(config.slot(1), folder + "/");
    QCOMPARE(config.slot(2), (folder + "/Admini/*.*").left(200));
    QCOMPARE(config.slot(4), (folder + "/Zapisownik/").left(200));
    QCOMPARE(config.slot(4).size(), 200);
    // Slot 52 holds the folder itself, uncut.
    QCOMPARE(config.slot(52), folder);
}

void CompanionsTest::config_replacesFileOfOtherSize()
{
    WorkingFolder folder;
    // A 20000-byte file must be overwritten with the 10452-byte record, not kept.
    folder.writeFile("kopiowiec_config.dat", QByteArray(20000, 'x'));
    writeBackupConfig(folder.path());
    QCOMPARE(folder.readFile("kopiowiec_config.dat"), backupConfigFor(folder.path()).bytes());
}

void CompanionsTest::config_failureEndsStartup()
{
    // kopiowiec_config.dat is made as a folder, so writing the config must fail.
    WorkingFolder folder({"Admini", "PLAN", "kopiowiec_config.dat"}); // a folder where the file goes
    TestProgram t;
    TestMainWindow window(t);
    QCOMPARE(t.dialogs.errors, QStringList{"File access denied"});
    QVERIFY(!QFile::exists(folder.path("PLAN/.dat")));
    // The plan grid's header stays empty while Label5 has lost its initial "Label" text, so
    // startup stopped at the config write, after the steps before it.
    QCOMPARE(window.plan->headerText(0), QString());
    QVERIFY(!window.Label5->text().startsWith("Label")); // the steps before it were done
}

void CompanionsTest::companions_startWithTheirArguments()
{
    WorkingFolder folder({"Admini", "PLAN", "editor"});
    const QString log = folder.path("starts.log");
    placeCompanion(folder.path("editor"), "zadaniak.exe", log);
    placeCompanion(folder.path("editor"), "kopiowiec.exe", log + ".backup");
    TestProgram t;
    t.services.editorFolder = folder.path("editor");
    TestMainWindow window(t);

    // SpeedButton3 starts zadaniak.exe with "Moje zadania" at each click; SpeedButton4 starts
    // kopiowiec.exe with no arguments, which logs to its own file.
    window.SpeedButton3->click();
    window.SpeedButton3->click();
    window.SpeedButton4->click();

    // QTRY_COMPARE waits because the companions run as separate processes.
    QTRY_COMPARE(lines(log), QStringList({"1|Moje zadania|", "1|Moje zadania|"}));
    QTRY_COMPARE(lines(log + ".backup"), QStringList{"0||"});
    QCOMPARE(t.dialogs.errors, QStringList());
}

void CompanionsTest::companions_missingDoesNothing()
{
    WorkingFolder folder({"Admini", "PLAN", "editor"});
    TestProgram t;
    t.services.editorFolder = folder.path("editor");
    TestMainWindow window(t);
    // Neither companion exists in the editor folder; clicking must show no error and leave the
    // window enabled.
    window.SpeedButton4->click();
    window.SpeedButton3->click();
    QCOMPARE(t.dialogs.errors, QStringList());
    QVERIFY(window.isEnabled());
}

void CompanionsTest::companions_notLookedForInWorkingFolder()
{
    WorkingFolder folder({"editor"});
    placeCompanion(folder.path(), "zadaniak.exe", folder.path("starts.log"));
    // A copy in the working folder alone is not found; findCompanion finds it only once it is
    // placed in the editor folder.
    QCOMPARE(findCompanion("zadaniak.exe", folder.path("editor")), QString());
    placeCompanion(folder.path("editor"), "zadaniak.exe", folder.path("starts.log"));
    QCOMPARE(findCompanion("zadaniak.exe", folder.path("editor")), folder.path("editor/zadaniak.exe"));
}

QTEST_MAIN(CompanionsTest)
#include "tst_companions.moc"
