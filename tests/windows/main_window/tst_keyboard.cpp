#include "core/shared/io_error.h"
#include "support/core/school_builder.h"
#include "support/core/working_folder.h"
#include "support/windows/modal_answer.h"
#include "support/windows/test_program.h"
#include "windows/about/form3.h"
#include "windows/history/histo_f.h"
#include "windows/main_window/plan_f.h"
#include "windows/school/school_commands.h"
#include "windows/shared/clickable_label.h"
#include "windows/timetable/plan_grid.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QtTest/qtestspontaneevent.h>

namespace {

// The part of the window that holds the keyboard focus, by what the user
// sees: the grid holds it while a cell editor does too.
QString focusedPart(Tplan_f &window)
{
    const QList<std::pair<const char *, QString>> parts = {
        {"grid", "grid"},
        {"monthCalendar", "month calendar"},
        {"closeCalendarButton", "close calendar"},
        {"sectionBox", "section"},
        {"levelBox", "level"},
        {"closeHelpButton", "close help"},
        {"helpText", "help text"},
        {"backupButton", "backup"},
        {"readButton", "read"},
        {"saveButton", "save"},
        {"printFontButton", "print font"},
        {"printButton", "print"},
        {"calendarButton", "calendar"},
        {"creditLabel", "credit"},
        {"historyButton", "history"},
        {"tasksButton", "tasks"},
        {"helpButton", "help"},
        {"exitButton", "exit"},
        {"schoolButton", "school"},
    };
    QWidget *focused = QApplication::focusWidget();
    for (const auto &[objectName, name] : parts) {
        // The month calendar is made when first shown.
        const QWidget *part = window.findChild<QWidget *>(objectName);
        if (part && (part == focused || part->isAncestorOf(focused)))
            return name;
    }
    return focused ? focused->metaObject()->className() : QStringLiteral("nothing");
}

// The parts the focus goes through, one key press each.
QStringList walk(Tplan_f &window, const QKeySequence &key, int presses)
{
    QStringList visited;
    for (int i = 0; i < presses; ++i) {
        QTest::keySequence(QApplication::focusWidget(), key);
        visited << focusedPart(window);
    }
    return visited;
}

// Types into the grid's current cell as a user does: the first key opens the
// cell editor, the rest go to it.
void typeIntoCell(PlanGrid *grid, const QString &text)
{
    for (const QChar c : text)
        QTest::keyClicks(QApplication::focusWidget() ? QApplication::focusWidget() : grid, QString(c));
}

void showActive(QWidget &window)
{
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// The main window shown and active, on a working folder of its own; with a
// class named, every command is enabled.
struct ShownWindow {
    explicit ShownWindow(bool classNamed = false)
    {
        if (classNamed) {
            control<QComboBox>(window, "levelBox")->setEditText("2");
            control<QComboBox>(window, "sectionBox")->setEditText("B");
        }
        tickStateTimer(window);
        showActive(window);
    }

    WorkingFolder folder{{"Admini", "PLAN"}};
    TestProgram t;
    TestMainWindow window{t};
};

const QStringList CommandsInOrder = {"backup", "read",    "save",  "print font", "print", "calendar",
                                     "credit", "history", "tasks", "help",       "exit",  "school"};

// Every lesson cell's text, row by row.
QStringList allCells(const PlanGrid *grid)
{
    QStringList cells;
    for (int row = 1; row <= PlanGrid::LessonRows; ++row)
        for (int column = 0; column < PlanGrid::Columns; ++column)
            cells << grid->cell(column, row);
    return cells;
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void focusCycle_leavesGridThroughBoxesAndCommands_data();
    void focusCycle_leavesGridThroughBoxesAndCommands();
    void focusCycle_passesOverHiddenAndDisabledParts();
    void tab_staysInGridAndLeavesBoxesForCommands();
    void focusedCommand_runsOnSpaceAndEnter_data();
    void focusedCommand_runsOnSpaceAndEnter();
    void click_leavesFocusInGrid();
    void panels_takeTheKeysFromTheGrid_data();
    void panels_takeTheKeysFromTheGrid();
    void panels_tabGoesRoundAndEscapeGivesTheFocusBack_data();
    void panels_tabGoesRoundAndEscapeGivesTheFocusBack();
    void schoolButton_opensTheSchoolCommandsOnItsKey();
    void commandKeys_runCommandsAndAreShown_data();
    void commandKeys_runCommandsAndAreShown();
    void escape_closesPanelOnTop();
    void companionWindows_closeOnEscapeAndEnter_data();
    void companionWindows_closeOnEscapeAndEnter();
    void closeFromWindowManager_endsWorkAsExitDoes();
};

void KeyboardTest::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
}

void KeyboardTest::focusCycle_leavesGridThroughBoxesAndCommands_data()
{
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QStringList>("expected");
    // The class boxes as the class reads: "Poziom", then "Oddział".
    const QStringList forward = QStringList{"level", "section"} + CommandsInOrder + QStringList{"grid", "level"};
    QStringList backward = QStringList{"level", "section"} + CommandsInOrder;
    std::reverse(backward.begin(), backward.end());
    backward << "grid"
             << "school";
    QTest::newRow("Ctrl+Tab") << QKeySequence(Qt::CTRL | Qt::Key_Tab) << forward;
    QTest::newRow("F6") << QKeySequence(Qt::Key_F6) << forward;
    QTest::newRow("Ctrl+Shift+Tab") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab) << backward;
    QTest::newRow("Shift+F6") << QKeySequence(Qt::SHIFT | Qt::Key_F6) << backward;
}

// A class is named, so that every command is enabled; the panels are shut.
void KeyboardTest::focusCycle_leavesGridThroughBoxesAndCommands()
{
    QFETCH(QKeySequence, key);
    QFETCH(QStringList, expected);
    ShownWindow shown(true);
    Tplan_f &window = shown.window;
    PlanGrid *grid = control<PlanGrid>(window, "grid");
    grid->setFocus();
    grid->setCurrentCell(3, 4);

    QCOMPARE(walk(window, key, expected.size()), expected);
    // Back in the grid, at the cell it was left in.
    QCOMPARE(grid->currentRow(), 3);
    QCOMPARE(grid->currentColumn(), 4);
}

// With no class named the read and save commands are off; the calendar
// panel's parts come after the grid while it is open, and the grid, which
// the panel covers, is passed over.
void KeyboardTest::focusCycle_passesOverHiddenAndDisabledParts()
{
    ShownWindow shown;
    Tplan_f &window = shown.window;
    control<PlanGrid>(window, "grid")->setFocus();
    control<QToolButton>(window, "calendarButton")->click();
    QCOMPARE(focusedPart(window), QStringLiteral("month calendar"));

    const QStringList visited = walk(window, QKeySequence(Qt::Key_F6), 13);
    QCOMPARE(visited, (QStringList{"close calendar", "level", "section", "backup", "print font", "print", "calendar",
                                   "credit", "history", "tasks", "help", "exit", "school"}));
    QCOMPARE(walk(window, QKeySequence(Qt::Key_F6), 1), QStringList{"month calendar"});
}

// Tab moves between the cells as before; outside the grid it goes on from
// the boxes to the commands and round to the grid.
void KeyboardTest::tab_staysInGridAndLeavesBoxesForCommands()
{
    ShownWindow shown(true);
    Tplan_f &window = shown.window;
    PlanGrid *grid = control<PlanGrid>(window, "grid");
    grid->setFocus();
    grid->setCurrentCell(0, 0);

    QCOMPARE(walk(window, QKeySequence(Qt::Key_Tab), 3), (QStringList{"grid", "grid", "grid"}));
    QCOMPARE(grid->currentColumn(), 3);

    control<QComboBox>(window, "sectionBox")->setFocus(Qt::TabFocusReason);
    const QStringList expected = QStringList{"level"} + CommandsInOrder + QStringList{"grid"};
    QCOMPARE(walk(window, QKeySequence(Qt::Key_Tab), expected.size()), expected);
}

void KeyboardTest::focusedCommand_runsOnSpaceAndEnter_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Space") << Qt::Key_Space;
    QTest::newRow("Enter") << Qt::Key_Return;
    QTest::newRow("keypad Enter") << Qt::Key_Enter;
}

void KeyboardTest::focusedCommand_runsOnSpaceAndEnter()
{
    QFETCH(Qt::Key, key);
    WorkingFolder folder({"Admini", "PLAN"});
    TestProgram t;
    int aboutShown = 0;
    t.links.showAbout = [&] { ++aboutShown; };
    TestMainWindow window(t);
    QToolButton *helpButton = control<QToolButton>(window, "helpButton");
    ClickableLabel *creditLabel = control<ClickableLabel>(window, "creditLabel");
    showActive(window);

    helpButton->setFocus(Qt::TabFocusReason);
    QTest::keyClick(helpButton, key);
    QVERIFY(control<QFrame>(window, "helpPanel")->isVisible());

    creditLabel->setFocus(Qt::TabFocusReason);
    QTest::keyClick(creditLabel, key);
    QCOMPARE(aboutShown, 1);
}

// A click runs the command and leaves the focus, and a cell being edited,
// where they were.
void KeyboardTest::click_leavesFocusInGrid()
{
    WorkingFolder folder({"Admini", "PLAN"});
    TestProgram t;
    int historyShown = 0;
    t.links.showHistory = [&] { ++historyShown; };
    TestMainWindow window(t);
    PlanGrid *grid = control<PlanGrid>(window, "grid");
    showActive(window);
    grid->setFocus();
    grid->setCurrentCell(0, 1);
    typeIntoCell(grid, "Mat");

    QTest::mouseClick(control<QToolButton>(window, "historyButton"), Qt::LeftButton);

    QCOMPARE(historyShown, 1);
    QCOMPARE(focusedPart(window), QStringLiteral("grid"));
    QCOMPARE(qobject_cast<QLineEdit *>(QApplication::focusWidget())->text(), QStringLiteral("Mat"));
}

void KeyboardTest::panels_takeTheKeysFromTheGrid_data()
{
    QTest::addColumn<QString>("before"); // what is open before the keys
    QTest::newRow("nothing") << "nothing";
    QTest::newRow("help") << "help";
    QTest::newRow("calendar") << "calendar";
    QTest::newRow("calendar, then a click into the grid beside it") << "calendar, grid clicked";
}

// F1 opens the help over the grid (and over the calendar), and what is
// typed then goes to the help: Tab to its close button, Ctrl+End, "x" and
// Enter on that button, which closes it; Escape closes the calendar. No
// cell changes, and the focus is back in the grid.
void KeyboardTest::panels_takeTheKeysFromTheGrid()
{
    QFETCH(QString, before);
    ShownWindow shown(true);
    Tplan_f &window = shown.window;
    PlanGrid *grid = control<PlanGrid>(window, "grid");
    QFrame *helpPanel = control<QFrame>(window, "helpPanel");
    grid->setCell(1, 1, "Matematyka");
    grid->setFocus();
    grid->setCurrentCell(0, 1);
    if (before == "help")
        QTest::mouseClick(control<QToolButton>(window, "helpButton"), Qt::LeftButton);
    if (before.startsWith("calendar"))
        QTest::mouseClick(control<QToolButton>(window, "calendarButton"), Qt::LeftButton);
    if (before == "calendar, grid clicked") {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(2, 0)).center());
        QCOMPARE(focusedPart(window), QStringLiteral("month calendar"));
    }
    const QStringList cells = allCells(grid);
    const QModelIndex current = grid->currentIndex();

    QTest::keySequence(QApplication::focusWidget(), QKeySequence(Qt::Key_F1));
    QTRY_VERIFY(helpPanel->isVisible()); // "Pomoc" runs once shown pressed
    QCOMPARE(focusedPart(window), QStringLiteral("help text"));
    for (const QKeySequence &key :
         {QKeySequence(Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_End), QKeySequence(Qt::Key_X),
          QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Escape)})
        QTest::keySequence(QApplication::focusWidget(), key);

    QCOMPARE(allCells(grid), cells);
    QCOMPARE(grid->currentIndex(), current);
    QCOMPARE(focusedPart(window), QStringLiteral("grid"));
    QVERIFY(helpPanel->isHidden());
    QVERIFY(control<QFrame>(window, "calendarPanel")->isHidden());
}

void KeyboardTest::panels_tabGoesRoundAndEscapeGivesTheFocusBack_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QStringList>("visited"); // by Tab three times, then Shift+Tab
    const QStringList help = {"close help", "help text", "close help", "help text"};
    const QStringList calendar = {"close calendar", "month calendar", "close calendar", "month calendar"};
    QTest::newRow("help from the grid") << "help"
                                        << "grid" << help;
    QTest::newRow("help from the level box") << "help"
                                             << "level" << help;
    QTest::newRow("calendar from the grid") << "calendar"
                                            << "grid" << calendar;
    QTest::newRow("calendar from the section box") << "calendar"
                                                   << "section" << calendar;
}

// An open panel takes the focus into its text or calendar, Tab keeps it
// among the panel's parts, and Escape closes the panel and gives the focus
// back to where it was.
void KeyboardTest::panels_tabGoesRoundAndEscapeGivesTheFocusBack()
{
    QFETCH(QString, panel);
    QFETCH(QString, from);
    QFETCH(QStringList, visited);
    ShownWindow shown(true);
    Tplan_f &window = shown.window;
    const QMap<QString, const char *> parts = {{"grid", "grid"}, {"level", "levelBox"}, {"section", "sectionBox"}};
    control(window, parts.value(from))->setFocus(Qt::MouseFocusReason);
    QFrame *shownPanel = control<QFrame>(window, panel == "help" ? "helpPanel" : "calendarPanel");

    if (panel == "help")
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    else
        QTest::mouseClick(control<QToolButton>(window, "calendarButton"), Qt::LeftButton);
    QTRY_VERIFY(shownPanel->isVisible());
    QCOMPARE(focusedPart(window), panel == "help" ? QStringLiteral("help text") : QStringLiteral("month calendar"));

    QStringList seen = walk(window, QKeySequence(Qt::Key_Tab), 3);
    seen += walk(window, QKeySequence(Qt::SHIFT | Qt::Key_Backtab), 1);
    QCOMPARE(seen, visited);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(shownPanel->isHidden());
    QCOMPARE(focusedPart(window), from);
}

// "Cała szkoła" above the grid opens the whole school's commands, on Alt+C,
// a key that no other control of the window has.
void KeyboardTest::schoolButton_opensTheSchoolCommandsOnItsKey()
{
    ShownWindow shown;
    Tplan_f &window = shown.window;
    QToolButton *button = control<QToolButton>(window, "schoolButton");
    QCOMPARE(button->accessibleName(), QStringLiteral("Cała szkoła"));
    QVERIFY(button->toolTip().contains("Alt+C"));
    QStringList keys;
    for (const QAbstractButton *each : window.findChildren<QAbstractButton *>())
        keys << each->shortcut().toString(QKeySequence::PortableText);
    QCOMPARE(keys.count("Alt+C"), 1);
    QStringList commands;
    for (const SchoolCommand &command : schoolCommands())
        commands << withoutMnemonic(command.menuText);

    QStringList shownItems;
    whenPopupShown([&](QMenu *menu) {
        for (const QAction *action : menu->actions())
            shownItems << withoutMnemonic(action->text());
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);

    QTRY_COMPARE(shownItems, commands);
}

void KeyboardTest::commandKeys_runCommandsAndAreShown_data()
{
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("command");
    QTest::newRow("read") << QKeySequence(Qt::CTRL | Qt::Key_O) << "Czytaj plan lekcji";
    QTest::newRow("save") << QKeySequence(Qt::CTRL | Qt::Key_S) << "Zapisz plan lekcji";
    QTest::newRow("print") << QKeySequence(Qt::CTRL | Qt::Key_P) << "Drukuj plan lekcji";
    QTest::newRow("help") << QKeySequence(Qt::Key_F1) << "Pomoc";
}

// Each key works from the grid's cell editor too, is named in its button's
// tip and in the help text.
void KeyboardTest::commandKeys_runCommandsAndAreShown()
{
    QFETCH(QKeySequence, key);
    QFETCH(QString, command);
    WorkingFolder folder({"Admini", "PLAN"});
    writeSchool(folder.path(), {.classes = {{"2B", {"0/1 Fizyka"}}}});
    TestProgram t;
    TestMainWindow window(t);
    PlanGrid *grid = control<PlanGrid>(window, "grid");
    control<QComboBox>(window, "levelBox")->setEditText("2");
    control<QComboBox>(window, "sectionBox")->setEditText("B");
    tickStateTimer(window);
    showActive(window);
    grid->setFocus();
    grid->setCurrentCell(0, 1);
    typeIntoCell(grid, "Chemia");

    // A button's key presses the button as a click would be seen: it runs
    // once the button has been shown pressed.
    QTest::keySequence(QApplication::focusWidget(), key);

    const QString keyText = key.toString(QKeySequence::PortableText);
    QToolButton *button = nullptr;
    for (QToolButton *candidate : window.findChildren<QToolButton *>()) {
        if (candidate->text() == command)
            button = candidate;
    }
    QVERIFY(button);
    QCOMPARE(button->toolTip(), command + " (" + keyText + ")");
    if (command == "Czytaj plan lekcji")
        QTRY_VERIFY(!qobject_cast<QLineEdit *>(QApplication::focusWidget())); // the edit is dropped
    if (command == "Zapisz plan lekcji")
        QTRY_COMPARE(t.dialogs.questions.size(), 1);
    if (command == "Drukuj plan lekcji")
        QTRY_COMPARE(t.printDialogs.printDialogsShown, 1);
    if (command == "Pomoc")
        QTRY_VERIFY(control<QFrame>(window, "helpPanel")->isVisible());
    // The help takes the focus, which ends the edit with its text; the other
    // commands leave the edit open or drop it.
    QCOMPARE(grid->cell(1, 1), command == "Pomoc" ? QStringLiteral("Chemia") : QStringLiteral("Fizyka"));
    control<QToolButton>(window, "helpButton")->click(); // the help's text is made when the help is first shown
    QVERIFY(control<QPlainTextEdit>(window, "helpText")->toPlainText().contains(keyText));
}

// Escape shuts the help panel first, as it lies on top, then the calendar;
// with neither open it leaves the window alone.
void KeyboardTest::escape_closesPanelOnTop()
{
    WorkingFolder folder({"Admini", "PLAN"});
    TestProgram t;
    TestMainWindow window(t);
    QFrame *calendarPanel = control<QFrame>(window, "calendarPanel");
    showActive(window);
    control<QToolButton>(window, "calendarButton")->click();
    control<QToolButton>(window, "helpButton")->click();
    control<PlanGrid>(window, "grid")->setFocus();

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(control<QFrame>(window, "helpPanel")->isHidden());
    QVERIFY(calendarPanel->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(calendarPanel->isHidden());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(window.isVisible());
}

void KeyboardTest::companionWindows_closeOnEscapeAndEnter_data()
{
    QTest::addColumn<bool>("about");
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("about, Escape") << true << Qt::Key_Escape;
    QTest::newRow("about, Enter") << true << Qt::Key_Return;
    QTest::newRow("history, Escape") << false << Qt::Key_Escape;
    QTest::newRow("history, Enter") << false << Qt::Key_Return;
}

// Enter on a focused link button follows the link instead.
void KeyboardTest::companionWindows_closeOnEscapeAndEnter()
{
    QFETCH(bool, about);
    QFETCH(Qt::Key, key);
    WorkingFolder folder({"Admini", "PLAN"});
    TestProgram t;
    Tform3 aboutWindow(t.services);
    Thisto_f historyWindow(t.services, t.history, t.school.workingFolder());
    QWidget &window = about ? static_cast<QWidget &>(aboutWindow) : historyWindow;
    showActive(window);
    window.setFocus();

    QTest::keyClick(&window, key);
    QVERIFY(window.isHidden());

    if (about && key == Qt::Key_Return) {
        showActive(window);
        aboutWindow.webButton->setFocus(Qt::TabFocusReason);
        QTest::keyClick(aboutWindow.webButton, key);
        QVERIFY(window.isVisible());
        QCOMPARE(t.addressesOpened.size(), 1);
    }
}

// The close of the window manager writes the run history and fades out as
// "Koniec pracy" does; an error there keeps the window open.
void KeyboardTest::closeFromWindowManager_endsWorkAsExitDoes()
{
    WorkingFolder folder({"Admini", "PLAN"});
    TestProgram t;
    int runsRecorded = 0;
    bool failRecord = true;
    t.links.recordRun = [&] {
        if (failRecord)
            throw IoError(IoError::AccessDenied);
        ++runsRecorded;
    };
    TestMainWindow window(t);
    showActive(window);

    QCloseEvent refused;
    QSpontaneKeyEvent::setSpontaneous(&refused);
    QApplication::instance()->notify(&window, &refused);
    QVERIFY(!refused.isAccepted());
    QVERIFY(window.isVisible());
    QCOMPARE(t.dialogs.errors.size(), 1);

    failRecord = false;
    QCloseEvent close;
    QSpontaneKeyEvent::setSpontaneous(&close);
    QApplication::instance()->notify(&window, &close);
    QCOMPARE(runsRecorded, 1);
    QVERIFY(window.isHidden());
    QCOMPARE(qRound(window.windowOpacity() * 255), 10);
}

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
