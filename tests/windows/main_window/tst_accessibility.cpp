/*
 * Checks what a screen reader gets through QAccessible: roles and names of the top-level windows,
 * the names and values of the class combo boxes, a Polish name for every tab-focusable control of
 * the main window, the credit line as a link that can be pressed, and the names in the free-rooms
 * window. reader fetches a widget's accessible interface and name reads its Name text.
 * initTestCase calls setUpApplication once, before any window is built.
 */
#include "support/core/school_builder.h"
#include "support/core/working_folder.h"
#include "support/windows/test_program.h"
#include "windows/about/form3.h"
#include "windows/history/histo_f.h"
#include "windows/main_window/plan_f.h"
#include "windows/program/application_setup.h"
#include "windows/school/free_rooms_window.h"
#include "windows/shared/clickable_label.h"
#include "windows/timetable/plan_grid.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

namespace {

QAccessibleInterface *reader(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QString name(QObject *object)
{
    // The interface is used without a null check, so the object must be a widget that Qt gives an
    // interface.
    return reader(object)->text(QAccessible::Name);
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void windows_areFramesNamedByTitle();
    void classBoxes_keepTheirNamesWithValues_data();
    void classBoxes_keepTheirNamesWithValues();
    void everyControl_hasPolishName();
    void creditLine_isLinkThatCanBePressed();
    void freeRooms_boxesNamedAndListSaysTheLesson();
};

void AccessibilityTest::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
    setUpApplication(*qApp);
}

void AccessibilityTest::windows_areFramesNamedByTitle()
{
    WorkingFolder folder({"Admini", "PLAN"});
    TestProgram t;
    TestMainWindow window(t);
    Tform3 about(t.services);
    Thisto_f history(t.services, t.history, t.school.workingFolder());

    // Top-level windows report the Window role and take their name from the window title.
    QCOMPARE(reader(&window)->role(), QAccessible::Window);
    QCOMPARE(name(&window), QStringLiteral("Tabulo v 2.01"));
    QCOMPARE(reader(&about)->role(), QAccessible::Window);
    QCOMPARE(name(&about), QStringLiteral("O autorze"));
    QCOMPARE(reader(&history)->role(), QAccessible::Window);
    QCOMPARE(name(&history), QStringLiteral("Historia"));
    // The panels inside stay what they were.
    QVERIFY(reader(control<QFrame>(window, "helpPanel"))->role() != QAccessible::Window);
}

void AccessibilityTest::classBoxes_keepTheirNamesWithValues_data()
{
    QTest::addColumn<bool>("typed");
    QTest::newRow("typed") << true;
    QTest::newRow("chosen from the list") << false;
}

// Read "Poziom, 2" and "Oddział, B", and labelled by the caption "Klasa".
void AccessibilityTest::classBoxes_keepTheirNamesWithValues()
{
    QFETCH(bool, typed);
    WorkingFolder folder({"Admini", "PLAN"});
    TestProgram t;
    TestMainWindow window(t);
    QComboBox *levelBox = control<QComboBox>(window, "levelBox");
    QComboBox *sectionBox = control<QComboBox>(window, "sectionBox");
    if (typed) {
        QTest::keyClicks(levelBox->lineEdit(), "2");
        QTest::keyClicks(sectionBox->lineEdit(), "B");
    } else {
        // Index 1 holds "2" and "B", so choosing from the list must give the same values as typing
        // them.
        levelBox->setCurrentIndex(1);
        sectionBox->setCurrentIndex(1);
    }

    QAccessibleInterface *level = reader(levelBox);
    QAccessibleInterface *section = reader(sectionBox);
    QCOMPARE(level->role(), QAccessible::ComboBox);
    QCOMPARE(level->text(QAccessible::Name), QStringLiteral("Poziom"));
    QCOMPARE(level->text(QAccessible::Value), QStringLiteral("2"));
    QCOMPARE(section->text(QAccessible::Name), QStringLiteral("Oddział"));
    QCOMPARE(section->text(QAccessible::Value), QStringLiteral("B"));
    // The buddy link is what lets "Klasa" serve as the label of the level box.
    QCOMPARE(control<QLabel>(window, "classCaption")->buddy(), levelBox);
    // The show-menu action lets a screen reader open the box's list.
    QVERIFY(level->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
}

// What a screen reader announces for each control that takes the focus.
void AccessibilityTest::everyControl_hasPolishName()
{
    WorkingFolder folder({"Admini", "PLAN"});
    TestProgram t;
    TestMainWindow window(t);
    QToolButton *calendarButton = control<QToolButton>(window, "calendarButton");
    ClickableLabel *creditLabel = control<ClickableLabel>(window, "creditLabel");
    // The month calendar is made only when first shown, so the calendar is opened before its parts
    // are looked up.
    calendarButton->click();
    const QList<std::pair<QWidget *, QString>> expected = {
        {control<PlanGrid>(window, "grid"), "Plan lekcji"},
        {control<QCalendarWidget>(window, "monthCalendar"), "Kalendarz miesiąca"},
        {control<QPushButton>(window, "closeCalendarButton"), "Zamknij kalendarz"},
        {control<QToolButton>(window, "readButton"), QStringLiteral("Czytaj plan lekcji")},
        {calendarButton, QStringLiteral("Kalendarz")},
        {control<QToolButton>(window, "exitButton"), QStringLiteral("Koniec pracy")},
        {creditLabel, creditLabel->text()},
    };
    for (const auto &[control, text] : expected)
        QCOMPARE(name(control), text);
    // Only widgets that take Tab focus in the main window itself are checked. Widgets inside
    // separate top-level windows and those that pass their focus to a proxy are skipped. A failure
    // names the class and object name.
    for (QWidget *control : window.findChildren<QWidget *>()) {
        // A part that hands its focus on to another is not announced itself.
        if (control->focusPolicy() & Qt::TabFocus && control->window() == &window && !control->focusProxy())
            QVERIFY2(!name(control).isEmpty(),
                     qPrintable(control->metaObject()->className() + (" " + control->objectName())));
    }
}

void AccessibilityTest::creditLine_isLinkThatCanBePressed()
{
    WorkingFolder folder({"Admini", "PLAN"});
    TestProgram t;
    int aboutShown = 0;
    t.links.showAbout = [&] { ++aboutShown; };
    TestMainWindow window(t);
    QAccessibleInterface *link = reader(control<ClickableLabel>(window, "creditLabel"));
    QCOMPARE(link->role(), QAccessible::Link);
    // Pressing through the accessibility action must run the same link as a click, so the about
    // count becomes 1.
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(aboutShown, 1);
}

// The day and the lesson are read by their names, not by the labels'
// accelerator marks, and the list says which lesson with its hours.
void AccessibilityTest::freeRooms_boxesNamedAndListSaysTheLesson()
{
    FreeRoomsWindow rooms;
    // Day 1 reads as "Wtorek". At 9:05 the lesson box starts at lesson 2, whose hours are 8:55 –
    // 9:40.
    rooms.showSchool(schoolOf({{"1A", {"1/2 Fizyka@12"}, {"8:00-8:45", "8:55 – 9:40"}}}), 1, QTime(9, 5));

    QCOMPARE(name(rooms.dayBox), QStringLiteral("Dzień"));
    QCOMPARE(reader(rooms.dayBox)->text(QAccessible::Value), QStringLiteral("Wtorek"));
    QCOMPARE(name(rooms.lessonBox), QStringLiteral("Lekcja"));
    QCOMPARE(name(rooms.roomList), QStringLiteral("Wolne sale na lekcji 2 (8:55 – 9:40)"));
    rooms.lessonBox->setValue(1);
    QCOMPARE(name(rooms.roomList), QStringLiteral("Wolne sale na lekcji 1 (8:00-8:45)"));
    rooms.lessonBox->setValue(3); // no class writes its hours
    QCOMPARE(name(rooms.roomList), QStringLiteral("Wolne sale na lekcji 3"));
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
