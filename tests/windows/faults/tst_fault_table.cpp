// Every kind of damaged or unusable file the program meets, at the place
// where the program meets it: the message the user sees, the file left as it
// was, nothing read past a record, and the program still running.
#include "core/shared/io_error.h"
#include "core/timetable/plan_file.h"
#include "support/core/school_builder.h"
#include "support/core/working_folder.h"
#include "support/windows/test_program.h"
#include "windows/about/form3.h"
#include "windows/history/histo_f.h"
#include "windows/main_window/plan_f.h"
#include "windows/print/font_f.h"
#include "windows/timetable/plan_grid.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QTest>
#include <QToolButton>

namespace {

// MissingFolder removes the file's folder, and FolderInstead puts a folder where the file goes.
// LengthsAboveCapacity writes a record of all 0xFF bytes.
enum class Fault { MissingFolder, Empty, Short, Longer, FolderInstead, ReadOnly, LengthsAboveCapacity };
// The moment at which the program meets the fault.
enum class Step { StartUp, ReadClass, SaveClass, ChooseFont, Print, OpenHistory, Exit };

// A file path relative to the working folder, with the size of its record in bytes.
struct Place {
    QString file;
    int recordSize;
};

// The tail added past the record for Longer and ReadOnly files.
const QByteArray Longer = QByteArray(100, 'z');

// The file as the fault leaves it; a null array where no file is written.
QByteArray damaged(Fault fault, const Place &place)
{
    // For the 4100-byte plan: Short gives 4099 bytes of 0x03, Longer and ReadOnly give 4200 bytes,
    // and LengthsAboveCapacity gives 4100 bytes of 0xFF. Empty returns a non-null empty array, so
    // a zero-byte file is written. MissingFolder and FolderInstead return a null array, so no file
    // is written.
    switch (fault) {
    case Fault::Empty:
        return QByteArray("");
    case Fault::Short:
        return QByteArray(place.recordSize - 1, '\x03');
    case Fault::Longer:
    case Fault::ReadOnly:
        return QByteArray(place.recordSize, '\0') + Longer;
    case Fault::LengthsAboveCapacity:
        return QByteArray(place.recordSize, '\xFF');
    default:
        return QByteArray();
    }
}

} // namespace

// Registers the enums so that they can serve as test data columns.
Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(Step)

class FaultTableTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void faults_data();
    void faults();
    void planLengthsAboveCapacity_readNoFurtherThanTheCell();
    void diskFullDuringSave_keepsPreviousPlan();
    void killedWhileSaving_leavesAWholePlan_data();
    void killedWhileSaving_leavesAWholePlan();
    void twoCopiesSaving_leaveAWholePlan();
};

void FaultTableTest::initTestCase()
{
    // Keeps the application running when the Exit step closes the window, so the checks after it
    // can still run.
    QApplication::setQuitOnLastWindowClosed(false);
}

void FaultTableTest::faults_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("recordSize");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<Step>("step");
    QTest::addColumn<QString>("message"); // empty: no error

    const Place plan{"PLAN/1A.dat", 4100};
    // PLAN/.dat is the plan read at start-up.
    const Place startPlan{"PLAN/.dat", 4100};
    const Place font{"FONT/font_wabiko_2007.dat", 76};
    const Place history{"Admini/historia.dat", 79};
    const Place location{"Admini/siec.dat", 403};
    // Matches the 10452-byte backup configuration record.
    const Place backup{"kopiowiec_config.dat", 10452};
    const auto row = [](const char *name, const Place &place, Fault fault, Step step, const char *message) {
        QTest::newRow(name) << place.file << place.recordSize << fault << step << QString(message);
    };

    row("no Admini at start-up", history, Fault::MissingFolder, Step::StartUp, "Invalid filename");
    row("no Admini at exit", history, Fault::MissingFolder, Step::Exit, "Invalid filename");
    row("no PLAN at start-up", startPlan, Fault::MissingFolder, Step::StartUp, "Invalid filename");
    row("no PLAN at read", plan, Fault::MissingFolder, Step::ReadClass, "Invalid filename");
    row("no PLAN at save", plan, Fault::MissingFolder, Step::SaveClass, "Invalid filename");
    row("no FONT when a font is chosen", font, Fault::MissingFolder, Step::ChooseFont, "Invalid filename");
    // Printing without a FONT folder shows no error at all.
    row("no FONT when printing", font, Fault::MissingFolder, Step::Print, "");

    row("plan empty", plan, Fault::Empty, Step::ReadClass, "Read beyond end of file");
    row("plan short", plan, Fault::Short, Step::ReadClass, "Read beyond end of file");
    row("plan short at start-up", startPlan, Fault::Short, Step::StartUp, "Read beyond end of file");
    // A longer file reads without error and its tail is ignored.
    row("plan longer", plan, Fault::Longer, Step::ReadClass, "");
    row("plan folder instead", plan, Fault::FolderInstead, Step::ReadClass, "File access denied");
    row("plan folder instead at save", plan, Fault::FolderInstead, Step::SaveClass, "File access denied");
    row("plan read-only at read", plan, Fault::ReadOnly, Step::ReadClass, "File access denied");
    row("plan read-only at save", plan, Fault::ReadOnly, Step::SaveClass, "File access denied");
    row("plan lengths above capacity", plan, Fault::LengthsAboveCapacity, Step::ReadClass, "");

    row("font empty at start-up", font, Fault::Empty, Step::StartUp, "Read beyond end of file");
    row("font short when chosen", font, Fault::Short, Step::ChooseFont, "Read beyond end of file");
    row("font short when printing", font, Fault::Short, Step::Print, "Read beyond end of file");
    row("font longer", font, Fault::Longer, Step::StartUp, "");
    row("font folder instead", font, Fault::FolderInstead, Step::StartUp, "File access denied");
    row("font read-only when chosen", font, Fault::ReadOnly, Step::ChooseFont, "File access denied");
    row("font lengths above capacity", font, Fault::LengthsAboveCapacity, Step::StartUp, "");

    row("history short", history, Fault::Short, Step::StartUp, "Read beyond end of file");
    row("history empty in its window", history, Fault::Empty, Step::OpenHistory, "Read beyond end of file");
    row("history longer", history, Fault::Longer, Step::Exit, "");
    row("history folder instead", history, Fault::FolderInstead, Step::StartUp, "File access denied");
    row("history read-only", history, Fault::ReadOnly, Step::StartUp, "File access denied");
    row("history lengths above capacity", history, Fault::LengthsAboveCapacity, Step::OpenHistory, "");

    row("location short", location, Fault::Short, Step::OpenHistory, "Read beyond end of file");
    row("location folder instead", location, Fault::FolderInstead, Step::OpenHistory, "File access denied");
    row("location read-only", location, Fault::ReadOnly, Step::OpenHistory, "File access denied");
    row("location lengths above capacity", location, Fault::LengthsAboveCapacity, Step::OpenHistory, "");

    row("backup configuration folder instead", backup, Fault::FolderInstead, Step::StartUp, "File access denied");
    row("backup configuration read-only", backup, Fault::ReadOnly, Step::StartUp, "File access denied");
}

void FaultTableTest::faults()
{
    QFETCH(QString, file);
    QFETCH(int, recordSize);
    QFETCH(Fault, fault);
    QFETCH(Step, step);
    QFETCH(QString, message);

    QStringList folders{"Admini", "PLAN", "FONT"};
    // Drops the folder that holds the file, for example "PLAN" for "PLAN/1A.dat".
    if (fault == Fault::MissingFolder)
        folders.removeAll(file.section(u'/', 0, 0));
    const bool faultAtStart = step == Step::StartUp;
    WorkingFolder folder(folders);
    const QByteArray content = damaged(fault, {file, recordSize});
    // Removes any existing file, then puts a folder, the damaged content or nothing in its place.
    // The file is made read-only only after it has been written.
    const auto makeFault = [&] {
        QFile::remove(folder.path(file));
        if (fault == Fault::FolderInstead)
            QDir().mkpath(folder.path(file));
        else if (!content.isNull())
            folder.writeFile(file, content);
        if (fault == Fault::ReadOnly)
            folder.makeReadOnly(file);
    };
    // Start-up faults must exist before the window is built. The others are made after the class
    // exists.
    if (faultAtStart)
        makeFault();

    TestProgram t;
    TestMainWindow window(t);
    QComboBox *sectionBox = control<QComboBox>(window, "sectionBox");
    // Errors shown while the window was being built, which are the only ones that count for the
    // StartUp step.
    const QStringList startupErrors = t.dialogs.errors;
    Tfont_f fontHolder(t.printDialogs, t.printFont);
    // Wires the font holder and the history window into t.links, so the font and history buttons
    // reach these instances.
    t.links.choosePrintFont = [&] { fontHolder.ZapiszFonty(); };
    Thisto_f history(t.services, t.history, t.school.workingFolder());
    t.links.showHistory = [&] { history.showAgain(); };
    t.dialogs.answers = {true};
    t.printDialogs.fontAnswer = FontChoice{"Liberation Serif", 12, 0, 0};
    window.show();
    if (!faultAtStart) {
        control<QComboBox>(window, "levelBox")->setEditText("1"); // before the fault: the class exists
        makeFault();
    }
    // Only errors shown after this point are charged to the step.
    const QStringList errorsBefore = t.dialogs.errors;

    switch (step) {
    case Step::StartUp:
        break;
    case Step::ReadClass:
        sectionBox->setEditText("A");
        break;
    case Step::SaveClass:
        // With signals blocked, choosing section A does not read the damaged plan, so only the
        // save meets the fault.
        sectionBox->blockSignals(true);
        sectionBox->setEditText("A");
        sectionBox->blockSignals(false);
        control<QToolButton>(window, "saveButton")->click();
        break;
    case Step::ChooseFont:
        control<QToolButton>(window, "printFontButton")->click();
        break;
    case Step::Print:
        control<QToolButton>(window, "printButton")->click();
        break;
    case Step::OpenHistory:
        control<QToolButton>(window, "historyButton")->click();
        break;
    case Step::Exit:
        control<QToolButton>(window, "exitButton")->click();
        break;
    }

    const QStringList errors = step == Step::StartUp ? startupErrors : t.dialogs.errors.mid(errorsBefore.size());
    QCOMPARE(errors, message.isEmpty() ? QStringList() : QStringList{message});
    // The damaged file is left as it was, and the program runs on.
    if (!content.isNull() && !(message.isEmpty() && step == Step::Exit))
        QCOMPARE(folder.readFile(file), content);
    if (fault == Fault::FolderInstead)
        QVERIFY(QFileInfo(folder.path(file)).isDir());
    QCOMPARE(t.programEnds, 0);
    // After a clean exit the window may be closed, so it is checked only otherwise.
    if (step != Step::Exit || !message.isEmpty()) {
        QVERIFY(window.isVisible());
        QVERIFY(window.isEnabled());
    }
}

void FaultTableTest::planLengthsAboveCapacity_readNoFurtherThanTheCell()
{
    WorkingFolder folder;
    writePlanFile(folder.path(), "1A", QByteArray(4100, '\xFF'));
    const TPlanRecord record = CzytajPlan(SciezkaPlanu(folder.path(), "1", "A"));
    QCOMPARE(record.cell(0, 1), QString(20, QChar(0x02D9))); // byte 0xFF is "˙" in Windows-1250
    // A later cell is also exactly 20 characters, so the 0xFF length bytes do not stretch any cell
    // past its width.
    QCOMPARE(record.cell(14, 13).size(), 20);
}

void FaultTableTest::diskFullDuringSave_keepsPreviousPlan()
{
    WorkingFolder folder({"Admini", "PLAN"});
    TestProgram t;
    TestMainWindow window(t);
    PlanGrid *grid = control<PlanGrid>(window, "grid");
    QToolButton *saveButton = control<QToolButton>(window, "saveButton");
    control<QComboBox>(window, "levelBox")->setEditText("1");
    control<QComboBox>(window, "sectionBox")->setEditText("A");
    grid->setCell(1, 1, "Matematyka");
    t.dialogs.answers = {true, true};
    saveButton->click();
    // The first save writes the 4100-byte plan that the failing save must leave byte for byte.
    const QByteArray saved = folder.readFile("PLAN/1A.dat");
    QCOMPARE(saved.size(), 4100);
    editCell(window, 1, 1, "Fizyka");

    { // only the save meets the full disk
        // The zero file-size limit lasts only for this block, so the reads after it are not
        // limited. The test is skipped where no limit can be set.
        const ProcessLimit noRoom(ProcessLimit::FileSize, 0);
        if (!noRoom.applied())
            QSKIP("Only Unix limits the files of a process.");
        saveButton->click();
    }

    // The failed save reports Disk full, leaves the file as it was, and still marks the changes as
    // unsaved.
    QCOMPARE(t.dialogs.errors, QStringList{"Disk full"});
    QCOMPARE(folder.readFile("PLAN/1A.dat"), saved);
    QVERIFY(changesMarked(window));
}

void FaultTableTest::killedWhileSaving_leavesAWholePlan_data()
{
    QTest::addColumn<QString>("point"); // where plan_saver stops to be killed
    QTest::addColumn<bool>("inPlace");  // saved as where the folder takes no new file
    QTest::addColumn<int>("tail");      // bytes of the old file beyond its record
    QTest::addColumn<int>("newBytes");  // of the record, from its start, the new plan's
    QTest::addColumn<int>("size");      // of the file left
    // clang-format off
    QTest::newRow("before the save")                  << "before"  << false << 0   << 0    << 4100;
    // Before the rename, the plan file itself still holds the old record.
    QTest::newRow("temporary file opened")            << "opened"  << false << 0   << 0    << 4100;
    QTest::newRow("half the plan written")            << "part"    << false << 0   << 0    << 4100;
    QTest::newRow("whole plan written, not in place") << "written" << false << 0   << 0    << 4100;
    QTest::newRow("after the save")                   << "after"   << false << 0   << 4100 << 4100;
    // In place the file is never cut first: the old record stays whole
    // until the new one is written over it.
    QTest::newRow("in place, before the save")        << "before"  << true  << 0   << 0    << 4100;
    QTest::newRow("in place, file opened")            << "opened"  << true  << 0   << 0    << 4100;
    // Killed halfway through an in-place save, the first 2050 bytes are new and the rest of the
    // record is old.
    QTest::newRow("in place, half the plan written")  << "part"    << true  << 0   << 2050 << 4100;
    QTest::newRow("in place, whole plan written")     << "written" << true  << 0   << 4100 << 4100;
    QTest::newRow("in place, flushed")                << "flushed" << true  << 0   << 4100 << 4100;
    QTest::newRow("in place, after the save")         << "after"   << true  << 0   << 4100 << 4100;
    // The cut comes after the flush, so the 100-byte tail is still there and the file is 4200
    // bytes; after the save it is 4100.
    QTest::newRow("in place, longer file, flushed")   << "flushed" << true  << 100 << 4100 << 4200;
    QTest::newRow("in place, longer file, after")     << "after"   << true  << 100 << 4100 << 4100;
    // clang-format on
}

void FaultTableTest::killedWhileSaving_leavesAWholePlan()
{
    QFETCH(QString, point);
    QFETCH(bool, inPlace);
    QFETCH(int, tail);
    QFETCH(int, newBytes);
    QFETCH(int, size);
    WorkingFolder folder({"PLAN"});
    const QString path = SciezkaPlanu(folder.path(), "1", "A");
    // The old file holds a one-hour plan record for 1A, plus the tail bytes.
    const QByteArray before = planRecord({.name = "1A", .hours = {"8:00"}}).bytes() + QByteArray(tail, 't');
    folder.writeFile(path, before);
    QProcess saver;
    // The saver gets the folder, the letter k, one save, the stopping point and, when in place,
    // "in-place".
    saver.start(QCoreApplication::applicationDirPath() + "/plan_saver",
                QStringList{folder.path(), "k", "1", point} + (inPlace ? QStringList{"in-place"} : QStringList()));
    // Waits until the saver prints the point's name, failing if it exits before reaching it.
    while (!saver.canReadLine())
        QVERIFY2(saver.waitForReadyRead(), "the saver ended before the point");
    QCOMPARE(saver.readLine().trimmed(), point.toLatin1());
    // Kills the saver while it waits on its input at the point.
    saver.kill();
    saver.waitForFinished();
    const QByteArray after = folder.readFile(path);
    QCOMPARE(after.size(), size);
    // Within the 4100-byte record, every byte from newBytes on must still be the old one.
    QCOMPARE(after.mid(newBytes, 4100 - newBytes), before.mid(newBytes, 4100 - newBytes));
    // The first newBytes bytes must differ from the old ones exactly when there are any; with
    // newBytes 0 both sides are empty and equal.
    QCOMPARE(after.first(newBytes) == before.first(newBytes), newBytes == 0);
    if (newBytes == 4100)
        QCOMPARE(CzytajPlan(path).cell(7, 7), QString(20, u'k'));
}

void FaultTableTest::twoCopiesSaving_leaveAWholePlan()
{
#ifdef Q_OS_WIN
    // Windows replaces no file that another program holds open, and opens
    // none while it is replaced: there a step may fail with an error, and
    // the plan stays whole all the same.
    constexpr bool mayBeRefused = true;
#else
    constexpr bool mayBeRefused = false;
#endif
    WorkingFolder folder({"PLAN"});
    const QString path = SciezkaPlanu(folder.path(), "1", "A");
    // Starts from an empty plan, so reads before the first save lands see empty cells.
    ZapiszPlan(path, TPlanRecord());
    const QString saver = QCoreApplication::applicationDirPath() + "/plan_saver";
    QProcess first;
    QProcess second;
    // Two savers with no stopping point, each saving 300 times, one with x and one with y.
    first.start(saver, {folder.path(), "x", "300"});
    second.start(saver, {folder.path(), "y", "300"});
    QVERIFY(first.waitForStarted() && second.waitForStarted());
    int reads = 0;
    // Reads for as long as either saver runs, and each cell read must be empty, all x or all y.
    while (first.state() != QProcess::NotRunning || second.state() != QProcess::NotRunning) {
        try {
            const QString cell = CzytajPlan(path).cell(14, 13); // never short, never mixed
            QVERIFY2(cell.isEmpty() || cell == QString(20, u'x') || cell == QString(20, u'y'), qPrintable(cell));
            ++reads;
        } catch (const IoError &) {
            // A read may fail only where mayBeRefused allows it.
            QVERIFY(mayBeRefused);
        }
        // Lets QProcess update the savers' states so that the loop can end.
        QCoreApplication::processEvents();
    }
    if (!mayBeRefused) {
        QCOMPARE(first.exitCode(), 0);
        QCOMPARE(second.exitCode(), 0);
    }
    // Whole: one of the two plans, or on Windows still the first one where
    // every save of both copies was refused.
    const QString last = CzytajPlan(path).cell(0, 1);
    QVERIFY(last == QString(20, u'x') || last == QString(20, u'y') || (mayBeRefused && last.isEmpty()));
    // At least one read must have succeeded during the race.
    QVERIFY(reads > 0);
}

QTEST_MAIN(FaultTableTest)
#include "tst_fault_table.moc"
