#include "windows/about/form3.h"
#include "windows/main_window/plan_f.h"
#include "windows/program/program_windows.h"
#include "windows/shared/clickable_label.h"
#include "core/shared/clock_text.h"
#include "support/windows/test_program.h"
#include "support/core/working_folder.h"
#include "windows/timetable/plan_grid.h"

#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QTest>
#include <QToolButton>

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
    void exit_fadesHidesAndCloses();
    void classLabel_showsTypedTextLiterally();
    void buttons_captionBesidePicture_data();
    void buttons_captionBesidePicture();
};

namespace {

// The pixels in which two pictures of one size differ.
QRect difference(const QImage &a, const QImage &b)
{
    QRect changed;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
    return changed;
}

QImage look(QToolButton *button, const QString &caption, const QIcon &picture)
{
    button->setText(caption);
    button->setIcon(picture);
    return button->grab().toImage();
}

} // namespace

void WindowStateTest::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
}

void WindowStateTest::designValuesUntilFirstTick()
{
    WorkingFolder folder({"Admini", "PLAN"});
    TestProgram t;
    TestMainWindow window(t);
    QCOMPARE(window.Label3->text(), QStringLiteral("zmiany !"));
    QVERIFY(!window.Image1->isHidden());
    QCOMPARE(window.Label8->text(), QStringLiteral("00:00:00"));
    QVERIFY(window.SpeedButton6->isEnabled());
    QVERIFY(window.SpeedButton7->isEnabled());
    QCOMPARE(window.Timer1->interval(), 100);
    QVERIFY(window.Timer1->isActive());
}

void WindowStateTest::timer_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("classLabel");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("nothing") << "" << "" << "" << false;
    QTest::newRow("level only") << "1" << "" << "" << false;
    QTest::newRow("section only") << "" << "A" << "" << false;
    QTest::newRow("both") << "1" << "A" << "Klasa 1A" << true;
    QTest::newRow("blank level") << " " << "A" << "Klasa  A" << true;
    QTest::newRow("long texts") << "10" << "AB" << "Klasa 10AB" << true;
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
    window.poziom->setEditText(level);
    window.nrklasy->setEditText(section);

    window.Timer1Timer();

    QCOMPARE(window.Label4->text(), classLabel);
    QCOMPARE(window.SpeedButton6->isEnabled(), enabled);
    QCOMPARE(window.SpeedButton7->isEnabled(), enabled);
    QVERIFY(window.SpeedButton8->isEnabled());
    QCOMPARE(window.Label3->text(), QString());
    QVERIFY(window.Image1->isHidden());
}

void WindowStateTest::timer_marksChangesUntilSave()
{
    WorkingFolder folder({"Admini", "PLAN"});
    TestProgram t;
    TestMainWindow window(t);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClicks(window.poziom->lineEdit(), "1");
    QTest::keyClicks(window.nrklasy->lineEdit(), "A");
    window.plan->setFocus();
    QTest::keyClick(window.plan, Qt::Key_X);
    QTRY_COMPARE(window.Label3->text(), QStringLiteral("zmiany !"));
    QVERIFY(window.Image1->isVisible());

    window.nrklasy->setCurrentIndex(1); // a change of class keeps the mark
    window.Timer1Timer();
    QCOMPARE(window.Label4->text(), QStringLiteral("Klasa 1B"));
    QCOMPARE(window.Label3->text(), QStringLiteral("zmiany !"));

    t.dialogs.answers = {true};
    window.SpeedButton7->click();
    QTRY_COMPARE(window.Label3->text(), QString());
    QVERIFY(window.Image1->isHidden());
}

void WindowStateTest::timer_clockFollowsTime()
{
    WorkingFolder folder({"Admini", "PLAN"});
    TestProgram t;
    TestMainWindow window(t);
    window.Timer1Timer();
    QCOMPARE(window.Label8->text(), clockText(QTime(9, 5, 7)));
    t.clock.pinned = t.clock.pinned.addSecs(3600);
    window.Timer1Timer();
    QCOMPARE(window.Label8->text(), clockText(QTime(10, 5, 7)));
    QCOMPARE(window.Label8->geometry().right() + 1, 765); // right-aligned
}

void WindowStateTest::todayHeader_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QColor>("classColour");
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
    t.clock.pinned = QDateTime(today, QTime(12, 0));
    TestMainWindow window(t);

    const TodayHeader expected = ::todayHeader(today);
    QCOMPARE(window.Label5->text(), expected.dateLine);
    QCOMPARE(window.Label6->text(), expected.nameDayLine);
    QCOMPARE(window.Label4->palette().color(QPalette::WindowText), classColour);
    window.SpeedButton10->click(); // the calendar opens on today
    QCOMPARE(window.MonthCalendar1->selectedDate(), today);
}

void WindowStateTest::startupFailure_leavesDesignTexts()
{
    WorkingFolder folder({"Admini"}); // no PLAN: the start-up load fails
    TestProgram t;
    t.clock.pinned = QDateTime(QDate(2025, 1, 4), QTime(12, 0));
    TestMainWindow window(t);
    QCOMPARE(t.dialogs.errors, QStringList{"Invalid filename"});
    QCOMPARE(window.Label5->text(), QStringLiteral("04-01-2025 sobota")); // done before the failing step
    QCOMPARE(window.poziom->currentText(), QString());
}

void WindowStateTest::helpPanel_coversCalendarAndKeepsIt()
{
    WorkingFolder folder({"Admini", "PLAN"});
    TestProgram t;
    TestMainWindow window(t);
    QCOMPARE(window.Memo1->toPlainText().split(u'\n').size(), 9);
    QCOMPARE(window.Memo1->toPlainText().split(u'\n')[5],
             QStringLiteral("4.Przycisk drukowania jest zawsze włączony.Możesz drukować \"pusty\" plan."));
    QVERIFY(!window.Memo1->isEnabled());

    window.SpeedButton10->click();
    window.SpeedButton9->click();
    QVERIFY(!window.Panel1->isHidden());
    QCOMPARE(window.Panel1->geometry(), QRect(8, 38, 760, 376));
    QVERIFY(window.children().indexOf(window.Panel1) > window.children().indexOf(window.Panel22)); // lies above
    window.BitBtn1->click();
    QVERIFY(window.Panel1->isHidden());
    QVERIFY(!window.Panel22->isHidden());
}

void WindowStateTest::calendarPanel_placedEachTimeItIsShown()
{
    WorkingFolder folder({"Admini", "PLAN"});
    TestProgram t;
    TestMainWindow window(t);
    QCOMPARE(window.Panel22->geometry(), QRect(261, 128, 60, 49));
    window.SpeedButton10->click();
    QCOMPARE(window.Panel22->geometry(), QRect(96, 72, 537, 241));
    QVERIFY(!window.Panel22->isHidden());
    window.BitBtn22->click();
    QVERIFY(window.Panel22->isHidden());
    window.Panel22->setGeometry(0, 0, 10, 10);
    window.SpeedButton10->click();
    QCOMPARE(window.Panel22->geometry(), QRect(96, 72, 537, 241));
}

// Through the program's own wiring: the card is made by the first click.
void WindowStateTest::creditLine_showsAboutWindowWithoutModality()
{
    WorkingFolder folder({"Admini", "PLAN"});
    TestProgram t;
    ProgramWindows windows(t.services, t.printDialogs);
    Tplan_f &window = windows.plan_f;
    window.show();
    QVERIFY(!windows.form3());

    QTest::mouseClick(window.Label7, Qt::LeftButton);

    Tform3 *about = windows.form3();
    QVERIFY(about);
    QVERIFY(about->isVisible());
    QVERIFY(about->isWindow());
    QVERIFY(about->isEnabled());
    QVERIFY(!about->isModal());
    QVERIFY(window.isEnabled());

    // Later clicks show the same card, enabled whatever it was.
    about->setEnabled(false);
    about->hide();
    QTest::mouseClick(window.Label7, Qt::LeftButton);
    QCOMPARE(windows.form3(), about);
    QVERIFY(about->isVisible());
    QVERIFY(about->isEnabled());
}

void WindowStateTest::exit_fadesHidesAndCloses()
{
    QList<int> expected;
    for (int opacity = 255; opacity >= 10; opacity -= 5)
        expected << opacity;
    QCOMPARE(Tplan_f::fadeOutOpacities().size(), 50);
    QCOMPARE(Tplan_f::fadeOutOpacities(), expected);

    WorkingFolder folder({"Admini", "PLAN"});
    TestProgram t;
    TestMainWindow window(t);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QCOMPARE(window.SpeedButton1->shortcut(), QKeySequence(Qt::ALT | Qt::Key_K));

    window.SpeedButton1->click();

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
    window.poziom->setEditText("<b>1</b>");
    window.nrklasy->setEditText("A");
    window.Timer1Timer();

    const QString shown = QStringLiteral("Klasa <b>1</b>A");
    QCOMPARE(QAccessible::queryAccessibleInterface(window.Label4)->text(QAccessible::Name), shown);
    QVERIFY(window.Label4->width() >= window.Label4->fontMetrics().horizontalAdvance(shown));
}

void WindowStateTest::buttons_captionBesidePicture_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("pictureRight");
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
    QToolButton *button = nullptr;
    for (QToolButton *candidate : window.findChildren<QToolButton *>())
        if (candidate->text() == caption)
            button = candidate;
    QVERIFY(button);
    const QIcon picture = button->icon();

    const QImage bare = look(button, QString(), QIcon());
    const QRect pictureArea = difference(look(button, QString(), picture), bare);
    const QRect captionArea = difference(look(button, caption, picture), look(button, QString(), picture));

    QVERIFY(!pictureArea.isEmpty() && !captionArea.isEmpty());
    const int gap = pictureRight ? pictureArea.left() - captionArea.right() : captionArea.left() - pictureArea.right();
    QVERIFY2(gap > 0 && gap <= 8, qPrintable(QString("gap of %1 pixels").arg(gap)));
    const int edge = pictureRight ? button->width() - 1 - pictureArea.right() : pictureArea.left();
    QVERIFY2(edge <= 4, qPrintable(QString("picture %1 pixels from the edge").arg(edge)));
}

QTEST_MAIN(WindowStateTest)
#include "tst_window_state.moc"
