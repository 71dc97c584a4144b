/*
 * Drives the program's main window through TestProgram and checks what the user sees: texts,
 * enabled buttons, panel geometry, colours and the windows it opens. Each test body first makes a
 * fresh WorkingFolder and TestProgram, so the window's start-up reads that folder. Most tests
 * build TestMainWindow, while the wiring tests build ProgramWindows to go through the program's
 * own connections. The 100 ms state timer is driven with tickStateTimer instead of waiting for it,
 * controls are found by object name, and helpers in the anonymous namespace compare grabbed
 * pixels.
 */
#include "core/shared/clock_text.h"
#include "support/core/working_folder.h"
#include "support/windows/test_program.h"
#include "windows/about/form3.h"
#include "windows/history/histo_f.h"
#include "windows/main_window/plan_f.h"
#include "windows/program/program_windows.h"
#include "windows/shared/clickable_label.h"
#include "windows/timetable/plan_grid.h"

#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

// Each private slot is one Qt Test case; a slot ending in _data supplies the rows that QFETCH
// reads in the slot of the same name without the suffix, and initTestCase runs once before all of
// them.
class WindowStateTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void designValuesUntilFirstTick();
    void timer_data();
    void timer();
    void timer_marksChangesUntilSave();
    void timer_clockFollowsTime();
    void todayHeader_data();
    void todayHeader();
    void startupFailure_leavesDesignTexts();
    void helpPanel_coversCalendarAndKeepsIt();
    void calendarPanel_placedEachTimeItIsShown();
    void creditLine_showsAboutWindowWithoutModality();
    void historyButton_makesHistoryWindowWhenFirstClicked();
    void frameShownBeforeControls_endsAsWindowShownAfter();
    void exit_fadesHidesAndCloses();
    void classLabel_showsTypedTextLiterally();
    void buttons_captionBesidePicture_data();
    void buttons_captionBesidePicture();
    void lightColours_holdUnderDarkDesktop_data();
    void lightColours_holdUnderDarkDesktop();
    void controls_haveDistinctObjectNames();
};

namespace {

// The pixels in which two pictures of one size differ.
QRect difference(const QImage &a, const QImage &b)
{
    // Starts empty; uniting 1x1 rects grows it to the bounding box of every differing pixel, so
    // identical pictures give an empty rect. Only a's size is walked, so b must be at least as
    // large.
    QRect changed;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
    return changed;
}

// Leaves the button with the given caption and picture, so each call overwrites what the previous
// one set; the grab is taken after both are applied.
QImage look(QToolButton *button, const QString &caption, const QIcon &picture)
{
    button->setText(caption);
    button->setIcon(picture);
    return button->grab().toImage();
}

// A part's background (its commonest colour) and its darkest pixel, the
// text's, by lightness.
std::pair<int, int> backgroundAndDarkest(const QImage &image)
{
    QHash<QRgb, int> counts;
    // Lightness runs from 0 (black) to 255, so 255 is a start that any pixel can only lower.
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            ++counts[pixel];
            darkest = std::min(darkest, QColor(pixel).lightness());
        }
    }
    // commonest starts at QRgb 0, whose count is 0 when that colour never occurs, so the first
    // colour seen replaces it; on a tie the colour met first in the hash's order stays.
    QRgb commonest = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > counts.value(commonest))
            commonest = it.key();
    }
    return {QColor(commonest).lightness(), darkest};
}

// What a dark desktop theme gives the program: light texts on dark grey.
QPalette darkDesktop()
{
    // The QPalette constructor derives every role from this button colour; Window and Base are
    // then set darker still, so a part that takes its colours from the palette comes out dark.
    QPalette dark(QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Window, QColor(0x2B, 0x2B, 0x2B));
    dark.setColor(QPalette::Base, QColor(0x1E, 0x1E, 0x1E));
    return dark;
}

} // namespace

void WindowStateTest::initTestCase()
{
    // Keeps the application running when a tested window is hidden or closed, as the exit test
    // does, so later tests and the event loop used by QTRY and qWait go on.
    QApplication::setQuitOnLastWindowClosed(false);
}

void WindowStateTest::designValuesUntilFirstTick()
{
    WorkingFolder folder({"Admini", "PLAN"});
    TestProgram t;
    TestMainWindow window(t);
    QTimer *stateTimer = control<QTimer>(window, "stateTimer");
    // Before the first tick the labels still show their design texts and both buttons are enabled,
    // whatever class is typed.
    QCOMPARE(control<QLabel>(window, "changesLabel")->text(), QStringLiteral("zmiany !"));
    QVERIFY(!control<QLabel>(window, "changesIcon")->isHidden());
    QCOMPARE(control<QLabel>(window, "clockLabel")->text(), QStringLiteral("00:00:00"));
    QVERIFY(control<QToolButton>(window, "readButton")->isEnabled());
    QVERIFY(control<QToolButton>(window, "saveButton")->isEnabled());
    // The timer fires every 100 ms and is already running after construction; tests call
    // tickStateTimer rather than waiting for it.
    QCOMPARE(stateTimer->interval(), 100);
    QVERIFY(stateTimer->isActive());
}

void WindowStateTest::timer_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("classLabel");
    QTest::addColumn<bool>("enabled");
    // clang-format off
    QTest::newRow("nothing") << "" << "" << "" << false;
    QTest::newRow("level only") << "1" << "" << "" << false;
    QTest::newRow("section only") << "" << "A" << "" << false;
    QTest::newRow("both") << "1" << "A" << "Klasa 1A" << true;
    QTest::newRow("blank level") << " " << "A" << "Klasa  A" << true;
    QTest::newRow("long texts") << "10" << "AB" << "Klasa 10AB" << true;
    // clang-format on
}

void WindowStateTest::timer()
{
    QFETCH(QString, level);
    QFETCH(QString, section);
    QFETCH(QString, classLabel);
    QFETCH(bool, enabled);
    WorkingFolder folder({"Admini", "PLAN"});
    TestProgram t;
    TestMainWindow window(t);
    control<QComboBox>(window, "levelBox")->setEditText(level);
    control<QComboBox>(window, "sectionBox")->setEditText(section);

    // One tick recomputes the label, the buttons and the change marker from the boxes; print stays
    // enabled in every row, and with nothing edited the marker is cleared.
    tickStateTimer(window);

    QCOMPARE(control<QLabel>(window, "classLabel")->text(), classLabel);
    QCOMPARE(control<QToolButton>(window, "readButton")->isEnabled(), enabled);
    QCOMPARE(control<QToolButton>(window, "saveButton")->isEnabled(), enabled);
    QVERIFY(control<QToolButton>(window, "printButton")->isEnabled());
    QCOMPARE(control<QLabel>(window, "changesLabel")->text(), QString());
    QVERIFY(control<QLabel>(window, "changesIcon")->isHidden());
}

void WindowStateTest::timer_marksChangesUntilSave()
{
    WorkingFolder folder({"Admini", "PLAN"});
    TestProgram t;
    TestMainWindow window(t);
    QComboBox *sectionBox = control<QComboBox>(window, "sectionBox");
    PlanGrid *grid = control<PlanGrid>(window, "grid");
    QLabel *changesLabel = control<QLabel>(window, "changesLabel");
    QLabel *changesIcon = control<QLabel>(window, "changesIcon");
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Real key clicks need the window active, hence the wait above; X typed in the focused grid
    // counts as an edit.
    QTest::keyClicks(control<QComboBox>(window, "levelBox")->lineEdit(), "1");
    QTest::keyClicks(sectionBox->lineEdit(), "A");
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_X);
    // QTRY waits for the running timer to notice the edit rather than ticking it by hand.
    QTRY_COMPARE(changesLabel->text(), QStringLiteral("zmiany !"));
    QVERIFY(changesIcon->isVisible());

    // Queues Cancel for the question the section change raises; the tick must then leave the label
    // on the old class and the marker set.
    t.dialogs.choices = {UserDialogs::Answer::Cancel};
    sectionBox->setCurrentIndex(1); // the change asks; "Anuluj" stays with the edit
    tickStateTimer(window);
    QCOMPARE(control<QLabel>(window, "classLabel")->text(), QStringLiteral("Klasa 1A"));
    QCOMPARE(changesLabel->text(), QStringLiteral("zmiany !"));

    // The save runs with a true answer queued; the marker clears once the save is done, again
    // picked up by the timer.
    t.dialogs.answers = {true};
    control<QToolButton>(window, "saveButton")->click();
    QTRY_COMPARE(changesLabel->text(), QString());
    QVERIFY(changesIcon->isHidden());
}

void WindowStateTest::timer_clockFollowsTime()
{
    WorkingFolder folder({"Admini", "PLAN"});
    TestProgram t;
    TestMainWindow window(t);
    QLabel *clockLabel = control<QLabel>(window, "clockLabel");
    // The first tick shows clockText of 9:05:07; moving the pinned clock by 3600 s must show
    // 10:05:07 on the next tick, so the label reads the clock on each tick.
    tickStateTimer(window);
    QCOMPARE(clockLabel->text(), clockText(QTime(9, 5, 7)));
    t.clock.pinned = t.clock.pinned.addSecs(3600);
    tickStateTimer(window);
    QCOMPARE(clockLabel->text(), clockText(QTime(10, 5, 7)));
    // right() + 1 is x plus width, so the label's right edge stays at 765 whatever the text's
    // width.
    QCOMPARE(clockLabel->geometry().right() + 1, 765); // right-aligned
}

void WindowStateTest::todayHeader_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QColor>("classColour");
    // The weekday row keeps the grey class colour, the Saturday row turns it blue and the Sunday
    // row red.
    QTest::newRow("weekday keeps grey") << QDate(2024, 3, 5) << QColor(128, 128, 128);
    QTest::newRow("saturday is blue") << QDate(2025, 1, 4) << QColor(Qt::blue);
    QTest::newRow("sunday is red") << QDate(2025, 1, 5) << QColor(Qt::red);
}

void WindowStateTest::todayHeader()
{
    QFETCH(QDate, today);
    QFETCH(QColor, classColour);
    WorkingFolder folder({"Admini", "PLAN"});
    TestProgram t;
    // The clock is pinned before the window is made, since the header is checked straight after
    // construction.
    t.clock.pinned = QDateTime(today, QTime(12, 0));
    TestMainWindow window(t);

    // The expected lines come from ::todayHeader, so this checks that the window shows them, not
    // their wording.
    const TodayHeader expected = ::todayHeader(today);
    QCOMPARE(control<QLabel>(window, "dateLabel")->text(), expected.dateLine);
    QCOMPARE(control<QLabel>(window, "nameDayLabel")->text(), expected.nameDayLine);
    QCOMPARE(control<QLabel>(window, "classLabel")->palette().color(QPalette::WindowText), classColour);
    control<QToolButton>(window, "calendarButton")->click(); // the calendar opens on today
    QCOMPARE(control<QCalendarWidget>(window, "monthCalendar")->selectedDate(), today);
}

void WindowStateTest::startupFailure_leavesDesignTexts()
{
    WorkingFolder folder({"Admini"}); // no PLAN: the start-up load fails
    TestProgram t;
    t.clock.pinned = QDateTime(QDate(2025, 1, 4), QTime(12, 0));
    TestMainWindow window(t);
    // The failure is reported once through the test dialogs and the window is still built.
    QCOMPARE(t.dialogs.errors, QStringList{"Invalid filename"});
    QCOMPARE(control<QLabel>(window, "dateLabel")->text(),
             QStringLiteral("04-01-2025 sobota")); // done before the failing step
    QCOMPARE(control<QComboBox>(window, "levelBox")->currentText(), QString());
}

void WindowStateTest::helpPanel_coversCalendarAndKeepsIt()
{
    WorkingFolder folder({"Admini", "PLAN"});
    TestProgram t;
    TestMainWindow window(t);
    QFrame *helpPanel = control<QFrame>(window, "helpPanel");
    QFrame *calendarPanel = control<QFrame>(window, "calendarPanel");
    QVERIFY(!window.findChild<QPlainTextEdit *>("helpText")); // made when the help is first shown

    control<QToolButton>(window, "calendarButton")->click();
    control<QToolButton>(window, "helpButton")->click();
    // Opening the calendar first lets the test check that help covers it without closing it.
    QPlainTextEdit *helpText = control<QPlainTextEdit>(window, "helpText");
    const QStringList helpLines = helpText->toPlainText().split(u'\n');
    // The help text's line layout is fixed: item 7 is at line index 8 and index 5 holds item 4, so
    // adding or removing a line shifts these.
    QCOMPARE(helpLines.indexOf("7.Pamiętaj o archiwizacji danych."), 8);
    QCOMPARE(helpLines[5],
             QStringLiteral("4.Przycisk drukowania jest zawsze włączony.Możesz drukować \"pusty\" plan."));
    QVERIFY(helpText->isReadOnly());
    QVERIFY(!helpPanel->isHidden());
    QCOMPARE(helpPanel->geometry(), QRect(8, 38, 760, 376));
    // Later siblings are painted over earlier ones, so a higher index in children() puts the help
    // panel on top.
    QVERIFY(window.children().indexOf(helpPanel) > window.children().indexOf(calendarPanel)); // lies above
    control<QPushButton>(window, "closeHelpButton")->click();
    QVERIFY(helpPanel->isHidden());
    QVERIFY(!calendarPanel->isHidden());
}

void WindowStateTest::calendarPanel_placedEachTimeItIsShown()
{
    WorkingFolder folder({"Admini", "PLAN"});
    TestProgram t;
    TestMainWindow window(t);
    QFrame *calendarPanel = control<QFrame>(window, "calendarPanel");
    QToolButton *calendarButton = control<QToolButton>(window, "calendarButton");
    // At design time the panel has a small placeholder geometry; each show sets the full geometry
    // again, which is why the manual move below is undone by the next click.
    QCOMPARE(calendarPanel->geometry(), QRect(261, 128, 60, 49));
    calendarButton->click();
    QCOMPARE(calendarPanel->geometry(), QRect(96, 72, 537, 241));
    QVERIFY(!calendarPanel->isHidden());
    control<QPushButton>(window, "closeCalendarButton")->click();
    QVERIFY(calendarPanel->isHidden());
    calendarPanel->setGeometry(0, 0, 10, 10);
    calendarButton->click();
    QCOMPARE(calendarPanel->geometry(), QRect(96, 72, 537, 241));
}

// Through the program's own wiring: the start-up reads the history without
// making its window; the first click makes it, each later one shows the
// same window read again from disk.
void WindowStateTest::historyButton_makesHistoryWindowWhenFirstClicked()
{
    WorkingFolder folder({"Admini", "PLAN"});
    // A history file of 79 zero bytes; after start-up RunCounter already reads "1".
    folder.writeFile("Admini/historia.dat", QByteArray(79, '\0'));
    TestProgram t;
    ProgramWindows windows(t.services, t.printDialogs, t.school.workingFolder());
    // Looks for Thisto_f among the top-level widgets, so a window made anywhere is found without a
    // pointer to it.
    const auto historyWindows = [] {
        QList<Thisto_f *> found;
        for (QWidget *each : QApplication::topLevelWidgets()) {
            if (auto *history = qobject_cast<Thisto_f *>(each))
                found << history;
        }
        return found;
    };
    QCOMPARE(historyWindows().size(), 0);
    QCOMPARE(windows.History.RunCounter, QStringLiteral("1")); // read at start
    // Start-up also writes siec.dat, here 403 bytes.
    QCOMPARE(folder.readFile("Admini/siec.dat").size(), 403);

    control<QToolButton>(windows.plan_f, "historyButton")->click();
    QCOMPARE(historyWindows().size(), 1);
    Thisto_f *history = historyWindows().first();
    QVERIFY(history->isVisible());
    // A freshly made history window shows an empty counter.
    QCOMPARE(history->counterLabel->text(), QString());

    history->backButton->click();
    // ZapiszUruchomienia is called with the history and folder before the second click, whose
    // window, the same one, then shows "1".
    ZapiszUruchomienia(windows.History, t.school.workingFolder());
    control<QToolButton>(windows.plan_f, "historyButton")->click();
    QCOMPARE(historyWindows(), QList<Thisto_f *>{history});
    QVERIFY(history->isVisible());
    QCOMPARE(history->counterLabel->text(), QStringLiteral("1"));
    QCOMPARE(t.dialogs.errors, QStringList());
}

// The program's own window is on the screen before any control is made in
// it; made, it is the window that showing it afterwards gives: the same
// controls shown where they were, the same pixels, the grid with the focus.
void WindowStateTest::frameShownBeforeControls_endsAsWindowShownAfter()
{
    WorkingFolder folder({"Admini", "PLAN"});
    TestProgram t;
    // Counts widgets added as children of Tplan_f while it is still hidden; returning false lets
    // every event through unchanged.
    struct ControlsMadeWhileHidden : QObject {
        int count = 0;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::ChildAdded && qobject_cast<Tplan_f *>(watched)
                && static_cast<QChildEvent *>(event)->child()->isWidgetType()
                && !static_cast<QWidget *>(watched)->isVisible())
                ++count;
            return false;
        }
    } madeWhileHidden;
    // Installed on the application so it sees ChildAdded for every object, and only around the
    // construction of early.
    qApp->installEventFilter(&madeWhileHidden);
    ProgramWindows early(t.services, t.printDialogs, t.school.workingFolder(), FrameShown::BeforeControls);
    qApp->removeEventFilter(&madeWhileHidden);
    // Zero means no control was added while the frame was hidden.
    QCOMPARE(madeWhileHidden.count, 0);
    ProgramWindows late(t.services, t.printDialogs, t.school.workingFolder());
    // late is made the usual way and shown at early's position, so positions, pixels and focus
    // compare one to one.
    late.plan_f.move(early.plan_f.pos());
    late.plan_f.show();

    // Describes each visible child by class, accessible name, position and size; the two-argument
    // arg fills %1 and %2, the following ones %3 to %6.
    const auto shownControls = [](const QWidget &window) {
        QStringList shown;
        for (const QWidget *control : window.findChildren<QWidget *>()) {
            if (control->isVisible())
                shown << QStringLiteral("%1 %2 %3,%4 %5x%6")
                             .arg(QString::fromLatin1(control->metaObject()->className()), control->accessibleName())
                             .arg(control->x())
                             .arg(control->y())
                             .arg(control->width())
                             .arg(control->height());
        }
        return shown;
    };
    QVERIFY(early.plan_f.isVisible());
    QCOMPARE(shownControls(early.plan_f), shownControls(late.plan_f));
    QVERIFY(control<QFrame>(early.plan_f, "helpPanel")->isHidden());
    QVERIFY(control<QFrame>(early.plan_f, "calendarPanel")->isHidden());
    // Pixel equality also catches differences that no listed property covers, such as colours or
    // fonts.
    QCOMPARE(early.plan_f.grab().toImage(), late.plan_f.grab().toImage());
    QCOMPARE(early.plan_f.focusWidget(), control<PlanGrid>(early.plan_f, "grid"));
    QCOMPARE(early.plan_f.windowTitle(), late.plan_f.windowTitle());
    QCOMPARE(t.dialogs.errors, QStringList());
}

// Through the program's own wiring: the card is made by the first click.
void WindowStateTest::creditLine_showsAboutWindowWithoutModality()
{
    WorkingFolder folder({"Admini", "PLAN"});
    TestProgram t;
    ProgramWindows windows(t.services, t.printDialogs, t.school.workingFolder());
    Tplan_f &window = windows.plan_f;
    ClickableLabel *creditLabel = control<ClickableLabel>(window, "creditLabel");
    window.show();
    // form3() stays null until the credit label is first clicked.
    QVERIFY(!windows.form3());

    QTest::mouseClick(creditLabel, Qt::LeftButton);

    Tform3 *about = windows.form3();
    QVERIFY(about);
    QVERIFY(about->isVisible());
    QVERIFY(about->isWindow());
    QVERIFY(about->isEnabled());
    QVERIFY(!about->isModal());
    // Without modality the main window stays enabled while the card is up.
    QVERIFY(window.isEnabled());

    // Later clicks show the same card, enabled whatever it was.
    about->setEnabled(false);
    about->hide();
    QTest::mouseClick(creditLabel, Qt::LeftButton);
    QCOMPARE(windows.form3(), about);
    QVERIFY(about->isVisible());
    QVERIFY(about->isEnabled());
}

void WindowStateTest::exit_fadesHidesAndCloses()
{
    QList<int> expected;
    // 255 down to 10 in steps of 5 gives (255 - 10) / 5 + 1 = 50 opacities.
    for (int opacity = 255; opacity >= 10; opacity -= 5)
        expected << opacity;
    QCOMPARE(wygaszajOpacities().size(), 50);
    QCOMPARE(wygaszajOpacities(), expected);

    WorkingFolder folder({"Admini", "PLAN"});
    TestProgram t;
    TestMainWindow window(t);
    QToolButton *exitButton = control<QToolButton>(window, "exitButton");
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QCOMPARE(exitButton->shortcut(), QKeySequence(Qt::ALT | Qt::Key_K));

    // click() runs the whole fade before returning, so right after it the window is hidden,
    // disabled and left at the last opacity, 10 of 255.
    exitButton->click();

    QVERIFY(window.isHidden());
    QVERIFY(!window.isEnabled());
    QCOMPARE(qRound(window.windowOpacity() * 255), 10);
}

// A typed class text is shown as typed, never taken for markup.
void WindowStateTest::classLabel_showsTypedTextLiterally()
{
    WorkingFolder folder({"Admini", "PLAN"});
    TestProgram t;
    TestMainWindow window(t);
    QLabel *classLabel = control<QLabel>(window, "classLabel");
    control<QComboBox>(window, "levelBox")->setEditText("<b>1</b>");
    control<QComboBox>(window, "sectionBox")->setEditText("A");
    tickStateTimer(window);

    const QString shown = QStringLiteral("Klasa <b>1</b>A");
    // The width must fit the whole raw string, tags included, which holds when they are drawn as
    // characters rather than taken as markup.
    QCOMPARE(QAccessible::queryAccessibleInterface(classLabel)->text(QAccessible::Name), shown);
    QVERIFY(classLabel->width() >= classLabel->fontMetrics().horizontalAdvance(shown));
}

void WindowStateTest::buttons_captionBesidePicture_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("pictureRight");
    // Captions are matched against the button text as is, & included; these four have the picture
    // on the right, the three below on the left.
    for (const char *caption : {"Historia", "Moje zadania", "Pomoc", "&Koniec pracy"})
        QTest::newRow(caption) << caption << true;
    for (const char *caption : {"Czytaj plan lekcji", "Ochrona danych", "Czcionka druku"})
        QTest::newRow(caption) << caption << false;
}

// The picture sits at the button's edge and the caption right beside it,
// whichever side the picture is on.
void WindowStateTest::buttons_captionBesidePicture()
{
    QFETCH(QString, caption);
    QFETCH(bool, pictureRight);
    WorkingFolder folder({"Admini", "PLAN"});
    TestProgram t;
    TestMainWindow window(t);
    // When several buttons carry the caption the last one found wins; none found fails the
    // QVERIFY.
    QToolButton *button = nullptr;
    for (QToolButton *candidate : window.findChildren<QToolButton *>())
        if (candidate->text() == caption)
            button = candidate;
    QVERIFY(button);
    const QIcon picture = button->icon();

    // pictureArea is what adding the picture to a bare button changes; captionArea is what adding
    // the caption to the pictured button changes.
    const QImage bare = look(button, QString(), QIcon());
    const QRect pictureArea = difference(look(button, QString(), picture), bare);
    const QRect captionArea = difference(look(button, caption, picture), look(button, QString(), picture));

    QVERIFY(!pictureArea.isEmpty() && !captionArea.isEmpty());
    // Measured between the facing edges: with the picture on the right starting at column 80 and
    // the caption ending at 75, the gap is 5, inside 1 to 8.
    const int gap = pictureRight ? pictureArea.left() - captionArea.right() : captionArea.left() - pictureArea.right();
    QVERIFY2(gap > 0 && gap <= 8, qPrintable(QString("gap of %1 pixels").arg(gap)));
    // Distance from the picture to the button's own edge on that side; width - 1 is the last
    // column.
    const int edge = pictureRight ? button->width() - 1 - pictureArea.right() : pictureArea.left();
    QVERIFY2(edge <= 4, qPrintable(QString("picture %1 pixels from the edge").arg(edge)));
}

void WindowStateTest::lightColours_holdUnderDarkDesktop_data()
{
    QTest::addColumn<QString>("part");
    for (const char *part :
         {"lesson cell", "level box", "save button", "focused button", "help text", "history window", "about window"})
        QTest::newRow(part) << part;
}

// The window's fixed navy, maroon and grey texts keep the light backgrounds
// of its design on a dark desktop, in Qt's own style there.
void WindowStateTest::lightColours_holdUnderDarkDesktop()
{
    QFETCH(QString, part);
    const QPalette desktop = QApplication::palette();
    // The current style and palette are kept so the guard below can put them back even when a
    // QVERIFY returns early.
    const QString style = QApplication::style()->name();
    QApplication::setStyle("Fusion");
    QApplication::setPalette(darkDesktop());
    auto restore = qScopeGuard([&] {
        QApplication::setStyle(style);
        QApplication::setPalette(desktop);
    });
    WorkingFolder folder({"Admini", "PLAN"});
    TestProgram t;
    TestMainWindow window(t);
    QComboBox *levelBox = control<QComboBox>(window, "levelBox");
    PlanGrid *grid = control<PlanGrid>(window, "grid");
    // The history and about windows are made directly from TestProgram's services, without the
    // main window's wiring.
    Thisto_f history(t.services, t.history, t.school.workingFolder());
    Tform3 about(t.services);
    levelBox->setEditText("2");
    control<QComboBox>(window, "sectionBox")->setEditText("B");
    grid->setCell(1, 1, "Matematyka");
    tickStateTimer(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The help text exists only after help is shown, so the button is clicked just for that row;
    // in the others its entry in parts is null and unused.
    if (part == "help text")
        control<QToolButton>(window, "helpButton")->click();

    const QMap<QString, QWidget *> parts = {
        {"lesson cell", grid},
        {"level box", levelBox},
        {"save button", control<QToolButton>(window, "saveButton")},
        {"focused button", control<QToolButton>(window, "printButton")},
        {"help text", window.findChild<QPlainTextEdit *>("helpText")},
        {"history window", &history},
        {"about window", &about},
    };
    QWidget *shown = parts.value(part);
    if (part == "focused button")
        shown->setFocus(Qt::TabFocusReason);
    QImage image = shown->grab().toImage();
    if (part == "lesson cell") {
        // visualItemRect is in viewport coordinates; shifting it by the viewport's position gives
        // the cell's place in the grid's grab.
        const QRect cell = grid->visualItemRect(grid->item(0, 1));
        image = image.copy(cell.translated(grid->viewport()->pos()));
    }

    const auto [background, darkest] = backgroundAndDarkest(image);
    // On the 0 to 255 scale, a background of 220 or more with text of 140 or less keeps dark text
    // on a light background despite the dark palette.
    QVERIFY2(background >= 220, qPrintable(QString("background of lightness %1").arg(background)));
    QVERIFY2(darkest <= 140, qPrintable(QString("darkest text of lightness %1").arg(darkest)));
}

// Tests and tools find the window's controls by their object names: each
// control of the window and of its panels, the late ones too, has one that
// nothing else in the window has.
void WindowStateTest::controls_haveDistinctObjectNames()
{
    WorkingFolder folder({"Admini", "PLAN"});
    TestProgram t;
    TestMainWindow window(t);
    // Opening calendar and help first makes the controls that appear only when shown, so they are
    // checked too.
    control<QToolButton>(window, "calendarButton")->click();
    control<QToolButton>(window, "helpButton")->click();

    const QList<const QWidget *> owners = {&window, control<QFrame>(window, "calendarPanel"),
                                           control<QFrame>(window, "helpPanel")};
    for (const QWidget *owner : owners) {
        // Only direct children of the window and the two panels are checked, but each name is
        // searched in the whole window tree, so a clash anywhere below counts.
        for (const QWidget *each : owner->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            const QString name = each->objectName();
            QVERIFY2(!name.isEmpty(), each->metaObject()->className());
            QVERIFY2(window.findChildren<QObject *>(name).size() == 1, qPrintable(name));
        }
    }
}

// Builds the QApplication that widgets need and runs every slot; the moc include supplies the
// meta-object of the class declared in this file.
QTEST_MAIN(WindowStateTest)
#include "tst_window_state.moc"
