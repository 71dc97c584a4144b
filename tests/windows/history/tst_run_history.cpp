/*
 * Tests the run history: the next-run counter, the shortened location text, the choice of data
 * folder from the location record in Admini/siec.dat, and the fixed-size record in
 * Admini/historia.dat that start-up reads and the exit writes. Most tests make a WorkingFolder
 * with the listed subfolders, then a TestProgram whose clock, dialogs and links are fakes, then
 * the main window and the Thisto_f history window. Start-up reading happens while those windows
 * are built, before any assertion runs. The checks then compare file bytes, the dialogs the
 * program recorded, and label texts.
 */
#include "core/history/run_history.h"
#include "core/shared/clock_text.h"
#include "core/shared/short_date_format.h"
#include "support/core/io_error_code.h"
#include "support/core/working_folder.h"
#include "support/windows/test_program.h"
#include "windows/history/histo_f.h"
#include "windows/main_window/plan_f.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

namespace {

// Builds a history record as bytes, with three fields at offsets 0, 16 and 32, each a length byte
// followed by its text. For example, counter "41" puts 2 at byte 32 and '4','1' at bytes 33 and
// 34.
QByteArray historyFile(const QByteArray &date, const QByteArray &time, const QByteArray &counter)
{
    // Zero-filled, so the unused tail of each 16-byte slot stays zero, as in a record the program
    // writes.
    QByteArray bytes(THistoryRecord::Size, '\0');
    const auto put = [&](int offset, const QByteArray &text) {
        bytes[offset] = static_cast<char>(text.size());
        bytes.replace(offset + 1, text.size(), text);
    };
    put(0, date);
    put(16, time);
    put(32, counter);
    // Every byte from 48 to the end gets its own index, so a whole-file comparison after a write
    // shows whether those bytes were carried over.
    for (int i = 48; i < THistoryRecord::Size; ++i)
        bytes[i] = static_cast<char>(i); // reserved bytes are kept as read
    return bytes;
}

// The expected bytes come from TLocationRecord itself, so the tests compare against the layout the
// program writes.
QByteArray locationFile(quint8 mode, const QString &local, const QString &network)
{
    TLocationRecord record;
    record.setMode(mode);
    record.setLocalPath(local);
    record.setNetworkPath(network);
    return record.bytes();
}

// The text a tooltip shows: Qt renders it as rich text when it looks like markup.
QString shownText(const QString &toolTip)
{
    if (!Qt::mightBeRichText(toolTip))
        return toolTip;
    // HTML parsing drops tags and collapses runs of spaces, so a folder such as "<b>dane</b>"
    // would come back as "dane" if the tooltip were shown as markup.
    QTextDocument document;
    document.setHtml(toolTip);
    return document.toPlainText();
}

} // namespace

class RunHistoryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void counter_data();
    void counter();
    void locationText_data();
    void locationText();
    void dataFolder_data();
    void dataFolder();
    void workingFolderOutsideTheCodePage_runsAndShowsHistory();
    void locationToolTip_showsFolderLiterally_data();
    void locationToolTip_showsFolderLiterally();
    void firstRun_createsBothFilesAndShowsLocation();
    void runCountedAcrossStartAndExit();
    void exit_cutsLongTextsTo15();
    void failures_data();
    void failures();
    void startupWithoutAdmini_skipsLaterStepsAndExitKeepsWindow();
    void networkReachable_readsHistoryThere();
    void networkUnreachable_data();
    void networkUnreachable();
    void otherModes_useWorkingFolder_data();
    void otherModes_useWorkingFolder();
    void historyButton_readsAgainAndShows();
    void backButton_hidesWindow();
};

void RunHistoryTest::initTestCase()
{
    // The windows here are shown and hidden many times; this stops the application from quitting
    // when the last visible one closes.
    QApplication::setQuitOnLastWindowClosed(false);
}

// The rows show how nextRunCounter parses. Leading blanks are skipped, then leading digits are
// read. An empty text, a letter first or a sign gives "1". The result stays at 2147483647:
// "2147483646" becomes "2147483647", and both that value and fifteen nines stay at it.
void RunHistoryTest::counter_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("next");
    // clang-format off
    QTest::newRow("41") << "41" << "42";
    QTest::newRow("empty") << "" << "1";
    QTest::newRow("digits then letter") << "7x" << "8";
    QTest::newRow("letter first") << "a7" << "1";
    QTest::newRow("leading blanks") << "  9" << "10";
    QTest::newRow("leading zeros") << "007" << "8";
    QTest::newRow("minus sign") << "-3" << "1";
    QTest::newRow("largest but one") << "2147483646" << "2147483647";
    QTest::newRow("largest stays") << "2147483647" << "2147483647";
    QTest::newRow("fifteen nines stay at the largest") << "999999999999999" << "2147483647";
    // clang-format on
}

void RunHistoryTest::counter()
{
    QFETCH(QString, stored);
    QFETCH(QString, next);
    QCOMPARE(nextRunCounter(stored), next);
}

void RunHistoryTest::locationText_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("text");
    // Exactly 30 characters, so the first two rows fall on either side of the 31-character limit.
    const QString thirty = "/szkola/dane/plany/2024/abcdef";
    QTest::newRow("30 whole") << thirty << thirty;
    QTest::newRow("31 whole, the last 31") << thirty + "g" << thirty + "g";
    // This text is 45 characters long, so its first 14, "/home/sekretar", are dropped and the last
    // 31 are kept.
    QTest::newRow("45 by its last 31") << "/home/sekretariat/dane/plan-lekcji/2024-20255"
                                       << "iat/dane/plan-lekcji/2024-20255";
}

void RunHistoryTest::locationText()
{
    QFETCH(QString, folder);
    QFETCH(QString, text);
    QCOMPARE(::locationText(folder), text);
}

// Folders are made under a temporary one, except the network's; a stored
// local folder exists only where the row says so.
void RunHistoryTest::dataFolder_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("workingFolder");
    QTest::addColumn<QString>("storedLocal");
    QTest::addColumn<bool>("storedExists");
    QTest::addColumn<QString>("expected");
    const auto row = [](const char *name, int mode, const QString &working, const QString &stored, bool exists,
                        const QString &expected) {
        QTest::newRow(name) << mode << working << stored << exists << expected;
    };
    // In mode 1 the stored local folder is used whenever it exists, even if it differs from the
    // working folder only by case, a trailing slash or one letter. When it does not exist, as with
    // "?" in place of letters the record cannot hold, the working folder is used.
    row("plain folder", 1, "szkola/plan", "szkola/plan", true, "szkola/plan");
    row("Greek letter stored as ?", 1, "szkoła/plan α", "szkoła/plan ?", false, "szkoła/plan α");
    row("letters outside the code page", 1, "dane/αβ 😀", "dane/?? ?", false, "dane/αβ 😀");
    row("a different folder", 1, "szkola/plan", "szkola/inny", true, "szkola/inny");
    row("a folder moved away from the stored one", 1, "nowa/plan", "stara/plan", false, "nowa/plan");
    row("differs only by letter case", 1, "szkola/Plan", "szkola/plan", true, "szkola/plan");
    row("differs only by a trailing slash", 1, "szkola/plan", "szkola/plan/", true, "szkola/plan/");
    row("differs only by a letter of the code page", 1, "dane/plan α", "dane/plan a", true, "dane/plan a");
    // Mode 2 returns the record's network path as stored, whatever local folders exist.
    row("network mode", 2, "szkola/plan", "szkola/plan", true, "//serwer/plan");
    // With mode 0 the stored folder is ignored even though it exists.
    row("no mode", 0, "szkoła/plan α", "inny", true, "szkoła/plan α");
}

void RunHistoryTest::dataFolder()
{
    QFETCH(int, mode);
    QFETCH(QString, workingFolder);
    QFETCH(QString, storedLocal);
    QFETCH(bool, storedExists);
    QFETCH(QString, expected);
    QTemporaryDir root;
    // Relative paths are placed under the temporary root; paths starting with "//" are left as
    // network paths so they can be compared literally.
    const auto under = [&](const QString &path) { return path.startsWith("//") ? path : root.filePath(path); };
    QVERIFY(QDir().mkpath(under(workingFolder)));
    if (storedExists)
        QVERIFY(QDir().mkpath(under(storedLocal)));
    // A round trip through bytes, so dataFolder sees the record as it would be read from disk.
    const TLocationRecord stored = TLocationRecord::fromBytes(locationFile(mode, under(storedLocal), "//serwer/plan"));
    QCOMPARE(stored.localPath(), under(storedLocal)); // the fixture holds what a record can
    QCOMPARE(::dataFolder(stored, under(workingFolder)), under(expected));
}

// Start-up, the history window and the exit all work in the folder the
// program stored with "?", and the next start counts on from there.
void RunHistoryTest::workingFolderOutsideTheCodePage_runsAndShowsHistory()
{
    WorkingFolder folder({"plan α/Admini", "plan α/PLAN"});
    QDir::setCurrent(folder.path("plan α"));
    const QString working = QDir::currentPath();
    {
        TestProgram t;
        TestMainWindow window(t);
        Thisto_f history(t.services, t.history, t.school.workingFolder());
        // Writes the exit record directly rather than through the exit button.
        ZapiszUruchomienia(t.history, t.school.workingFolder());
        QCOMPARE(t.dialogs.errors, QStringList());
        // The record holds the folder with α turned into "?", which does not exist, yet DataDir is
        // the real working folder, as in the "Greek letter stored as ?" row of dataFolder.
        QCOMPARE(TLocationRecord::fromBytes(folder.readFile("plan α/Admini/siec.dat")).localPath(),
                 QString(working).replace(u'α', u'?'));
        QCOMPARE(t.history.DataDir, working);
        QCOMPARE(shownText(history.locationLabel->toolTip()), working);
    }
    // A second start, after the first program and its windows are destroyed at the end of the
    // block above.
    TestProgram t;
    TestMainWindow window(t);
    Thisto_f history(t.services, t.history, t.school.workingFolder());
    QCOMPARE(t.dialogs.errors, QStringList());
    // The label shows the counter the first run wrote ("1"), while the counter for this run has
    // moved on to "2".
    QCOMPARE(history.counterLabel->text(), QStringLiteral("1"));
    QCOMPARE(t.history.RunCounter, QStringLiteral("2"));
}

void RunHistoryTest::locationToolTip_showsFolderLiterally_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("markup") << "<b>dane</b>";
    QTest::newRow("markup and two spaces") << "<i>plan</i>  2024";
}

void RunHistoryTest::locationToolTip_showsFolderLiterally()
{
    QFETCH(QString, name);
    WorkingFolder folder;
    // Names with '<' and '>' are refused by some file systems, and there the test is skipped
    // rather than failed.
    if (!QDir(folder.path()).mkpath(name + "/Admini"))
        QSKIP("This file system takes no such folder name.");
    QDir::setCurrent(folder.path(name));
    TestProgram t;
    Thisto_f history(t.services, t.history, t.school.workingFolder());
    QCOMPARE(t.dialogs.errors, QStringList());
    QVERIFY(QDir::currentPath().endsWith(name));
    // The exact path must come back, markup and double spaces included, so the tooltip must not be
    // rendered as markup.
    QCOMPARE(shownText(history.locationLabel->toolTip()), QDir::currentPath());
}

void RunHistoryTest::firstRun_createsBothFilesAndShowsLocation()
{
    WorkingFolder folder({"Admini", "PLAN"});
    TestProgram t;
    TestMainWindow window(t);
    Thisto_f history(t.services, t.history, t.school.workingFolder());

    // No history file yet, so the counter starts from an empty text and becomes "1".
    QCOMPARE(t.history.RunCounter, QStringLiteral("1"));
    // The first start creates historia.dat as 79 zero bytes and does not yet record this run in
    // it.
    QCOMPARE(folder.readFile("Admini/historia.dat"), QByteArray(79, '\0'));
    // A new location record uses mode 1 with the current folder and an empty network path.
    QCOMPARE(folder.readFile("Admini/siec.dat"), locationFile(1, QDir::currentPath(), ""));
    QCOMPARE(history.lastDateLabel->text(), QString());
    QCOMPARE(history.lastTimeLabel->text(), QString());
    QCOMPARE(history.counterLabel->text(), QString());
    QCOMPARE(shownText(history.locationLabel->toolTip()), QDir::currentPath());
    QCOMPARE(history.locationLabel->text(), ::locationText(QDir::currentPath()));
    // QRect::right() is left + width - 1, so 302 means the label ends at 303.
    QCOMPARE(history.locationLabel->geometry().right(), 302); // right-aligned at 303
    QCOMPARE(history.windowTitle(), QStringLiteral("Historia"));
    QCOMPARE(t.programEnds, 0);
}

void RunHistoryTest::runCountedAcrossStartAndExit()
{
    WorkingFolder folder({"Admini", "PLAN"});
    folder.writeFile("Admini/historia.dat", historyFile("01/03/2024", "08:00:00", "41"));
    TestProgram t;
    // The clock is pinned so the date and time written at exit can be predicted.
    t.clock.pinned = QDateTime(QDate(2024, 3, 5), QTime(9, 5, 7));
    TestMainWindow window(t);
    Thisto_f history(t.services, t.history, t.school.workingFolder());
    // The labels show the stored previous run, not the current one.
    QCOMPARE(history.lastDateLabel->text(), QStringLiteral("01/03/2024")); // the previous run
    QCOMPARE(history.counterLabel->text(), QStringLiteral("41"));

    control<QToolButton>(window, "exitButton")->click();

    QCOMPARE(t.dialogs.errors, QStringList());
    // The counter goes from 41 to 42, and the date and time are formatted by the same helpers the
    // program uses. Bytes 48 onward must keep the index pattern that historyFile gave the file.
    QCOMPARE(folder.readFile("Admini/historia.dat"),
             historyFile(shortdate::toText(QDate(2024, 3, 5)).toLatin1(), clockText(QTime(9, 5, 7)).toLatin1(), "42"));
    QVERIFY(window.isHidden());
}

void RunHistoryTest::exit_cutsLongTextsTo15()
{
    WorkingFolder folder({"Admini"});
    RunHistory state;
    state.RunDate = "05/03/2024";
    // This text is 23 characters long, longer than the 15 a slot can hold.
    state.RunTime = "9:05:07 przed południem";
    state.RunCounter = "3";
    ZapiszUruchomienia(state, QDir::currentPath());
    const QByteArray bytes = folder.readFile("Admini/historia.dat");
    QCOMPARE(bytes.size(), 79);
    // The time slot holds the length byte 15 and then the first 15 characters.
    QCOMPARE(bytes.mid(16, 16), QByteArray("\x0f"
                                           "9:05:07 przed p"));
}

void RunHistoryTest::failures_data()
{
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QByteArray>("history");
    QTest::addColumn<int>("code");
    // Each row pairs a setup with the code ioErrorCode must report: no Admini folder at all, or a
    // history file one byte short of 79.
    QTest::newRow("no Admini") << QStringList{} << QByteArray() << 3;
    QTest::newRow("short history") << QStringList{"Admini"} << QByteArray(78, '\0') << 100;
}

void RunHistoryTest::failures()
{
    QFETCH(QStringList, folders);
    QFETCH(QByteArray, history);
    QFETCH(int, code);
    WorkingFolder folder(folders);
    // QByteArray() is null and means no file is written, while the 78-byte row is not null.
    if (!history.isNull())
        folder.writeFile("Admini/historia.dat", history);
    RunHistory state;
    PinnedClock clock;
    QCOMPARE(ioErrorCode([&] { PobierzDane(state, clock, QDir::currentPath()); }), code);
    // After a failed read the counter is left empty.
    QCOMPARE(state.RunCounter, QString());
    if (!history.isNull())
        QCOMPARE(folder.readFile("Admini/historia.dat"), history);
}

void RunHistoryTest::startupWithoutAdmini_skipsLaterStepsAndExitKeepsWindow()
{
    WorkingFolder folder({"PLAN"});
    TestProgram t;
    TestMainWindow window(t);
    window.show();
    // Start-up without Admini reports one error.
    QCOMPARE(t.dialogs.errors, QStringList{"Invalid filename"});
    // The date label keeps its default text, which shows that the later start-up steps did not
    // run.
    QCOMPARE(control<QLabel>(window, "dateLabel")->text(), QStringLiteral("Label5"));
    QCOMPARE(control<QComboBox>(window, "levelBox")->currentText(), QStringLiteral("poziom"));
    QVERIFY(!QFile::exists(folder.path("PLAN/.dat")));
    // The state timer still builds the class label from the texts in the boxes.
    tickStateTimer(window);
    QCOMPARE(control<QLabel>(window, "classLabel")->text(), QStringLiteral("Klasa poziomnrklasy"));
    QVERIFY(control<QToolButton>(window, "saveButton")->isEnabled());

    control<QToolButton>(window, "exitButton")->click();

    // The exit adds a second error. The window stays visible, enabled and fully opaque, so it does
    // not fade out.
    QCOMPARE(t.dialogs.errors.size(), 2);
    QVERIFY(window.isVisible());
    QVERIFY(window.isEnabled());
    QCOMPARE(window.windowOpacity(), 1.0);
}

void RunHistoryTest::networkReachable_readsHistoryThere()
{
    WorkingFolder folder({"Admini", "PLAN"});
    QTemporaryDir network;
    QDir(network.path()).mkpath("Admini");
    // Creates an empty, writable siec.dat on the network side, which lets the network folder count
    // as reachable here. The read-only row of networkUnreachable is the contrast.
    QFile(network.filePath("Admini/siec.dat")).open(QIODevice::WriteOnly);
    folder.writeFile("Admini/siec.dat", locationFile(2, "/lokalnie", network.path()));
    TestProgram t;
    TestMainWindow window(t);
    Thisto_f history(t.services, t.history, t.school.workingFolder());

    QVERIFY(t.dialogs.questions.isEmpty());
    QCOMPARE(t.history.DataDir, network.path());
    // A history file of 79 bytes is created in the network folder.
    QCOMPARE(QFileInfo(network.filePath("Admini/historia.dat")).size(), 79); // created there
    QCOMPARE(shownText(history.locationLabel->toolTip()), network.path());

    control<QToolButton>(window, "exitButton")->click();
    // The exit record, with counter "1", goes to the local folder's historia.dat.
    QCOMPARE(folder.readFile("Admini/historia.dat").mid(32, 2), QByteArray("\x01"
                                                                           "1"));
    QCOMPARE(QFile(network.filePath("Admini/historia.dat")).size(), 79);
    QCOMPARE(t.programEnds, 0);
}

void RunHistoryTest::networkUnreachable_data()
{
    QTest::addColumn<QString>("network"); // a relative one in the working folder
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << "/nie/ma/takiego/serwera" << true;
    QTest::newRow("no") << "/nie/ma/takiego/serwera" << false;
    QTest::newRow("empty network path") << "" << false;
    // A relative folder in the working folder whose read-only siec.dat still counts as
    // unreachable.
    QTest::newRow("read-only location file there") << "serwer" << true;
}

void RunHistoryTest::networkUnreachable()
{
    QFETCH(QString, network);
    QFETCH(bool, yes);
    WorkingFolder folder({"Admini", "PLAN", "serwer/Admini"});
    folder.writeFile("serwer/Admini/siec.dat", locationFile(1, "/serwer", ""));
    folder.makeReadOnly("serwer/Admini/siec.dat");
    // A relative name is turned into a path under the working folder; an empty path stays empty.
    if (QDir::isRelativePath(network) && !network.isEmpty())
        network = folder.path(network);
    const QByteArray stored = locationFile(2, "/lokalnie", network);
    folder.writeFile("Admini/siec.dat", stored);
    TestProgram t;
    TestMainWindow window(t);
    // The single queued answer goes to the one question the start-up asks.
    t.dialogs.answers = {yes};

    Thisto_f history(t.services, t.history, t.school.workingFolder());

    QCOMPARE(t.dialogs.questions.size(), 1);
    QCOMPARE(t.dialogs.questions[0].caption, QStringLiteral("Informacja"));
    QCOMPARE(t.dialogs.questions[0].text,
             QStringLiteral("Serwer baz danych nie jest dostępny.\rWlącz serwer lub sprawdź połączenia sieci a "
                            "następnie ponownie uruchom program.\r\rCzy anulować połączenie sieciowe i przełączyć się "
                            "w tryb lokalny ?"));
    // The program is ended in every row, whatever the answer.
    QCOMPARE(t.programEnds, 1);
    // "nieznana" shows that nothing after the network check ran.
    QCOMPARE(history.lastDateLabel->text(), QStringLiteral("nieznana")); // nothing after the check ran
    if (yes) {
        // Yes rewrites the record to mode 1 and keeps both paths, then asks for a restart.
        QCOMPARE(folder.readFile("Admini/siec.dat"), locationFile(1, "/lokalnie", network));
        QCOMPARE(t.dialogs.notices.size(), 1);
        QCOMPARE(t.dialogs.notices[0].text, QStringLiteral("Uruchom ponownie program"));
    } else {
        // No leaves the record byte for byte as it was.
        QCOMPARE(folder.readFile("Admini/siec.dat"), stored);
        QVERIFY(t.dialogs.notices.isEmpty());
    }
    QCOMPARE(folder.readFile("Admini/historia.dat"), QByteArray(79, '\0')); // not written
}

void RunHistoryTest::otherModes_useWorkingFolder_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("0") << 0;
    QTest::newRow("3") << 3;
}

void RunHistoryTest::otherModes_useWorkingFolder()
{
    QFETCH(int, mode);
    WorkingFolder folder({"Admini"});
    // Modes other than 1 and 2 ignore both stored paths: no question is asked and the working
    // folder is used.
    folder.writeFile("Admini/siec.dat", locationFile(mode, "/lokalnie", "/nie/ma"));
    TestProgram t;
    Thisto_f history(t.services, t.history, t.school.workingFolder());
    QVERIFY(t.dialogs.questions.isEmpty());
    QCOMPARE(t.history.DataDir, QDir::currentPath());
}

void RunHistoryTest::historyButton_readsAgainAndShows()
{
    WorkingFolder folder({"Admini", "PLAN"});
    TestProgram t;
    TestMainWindow window(t);
    QToolButton *historyButton = control<QToolButton>(window, "historyButton");
    Thisto_f history(t.services, t.history, t.school.workingFolder());
    // The main window's history button is routed to showAgain on this window.
    t.links.showHistory = [&] { history.showAgain(); };
    // Written after the window was built, so the counter "7" can only come from reading the file
    // again.
    folder.writeFile("Admini/historia.dat", historyFile("04/03/2024", "10:00:00", "7"));
    // Disabled first, so the test checks that showAgain enables the window again.
    history.setEnabled(false);

    historyButton->click();

    QVERIFY(history.isVisible());
    QVERIFY(history.isEnabled());
    QCOMPARE(history.counterLabel->text(), QStringLiteral("7"));

    // A 3-byte file makes the new read fail; the error is reported and the window stays hidden.
    folder.writeFile("Admini/historia.dat", QByteArray(3, 'x'));
    history.hide();
    historyButton->click();
    QCOMPARE(t.dialogs.errors, QStringList{"Read beyond end of file"});
    QVERIFY(history.isHidden());
}

void RunHistoryTest::backButton_hidesWindow()
{
    WorkingFolder folder({"Admini"});
    TestProgram t;
    Thisto_f history(t.services, t.history, t.school.workingFolder());
    history.show();
    // Back both hides and disables the window.
    history.backButton->click();
    QVERIFY(history.isHidden());
    QVERIFY(!history.isEnabled());
    // showTime fills the clock label from the pinned clock through clockText.
    history.showTime();
    QCOMPARE(history.clockLabel->text(), clockText(t.clock.pinned.time()));
}

QTEST_MAIN(RunHistoryTest)
#include "tst_run_history.moc"
