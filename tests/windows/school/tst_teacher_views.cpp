#include "support/core/school_builder.h"
#include "support/windows/school_command_steps.h"
#include "support/windows/test_program.h"
#include "windows/school/teacher_hours_window.h"
#include "windows/school/teacher_week_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// 1A on screen, with an unsaved lesson of physics on Tuesday at lesson 3.
// KW teaches physics in 1A and 2B, both on Monday at lesson 1: a clash; NB
// teaches religion to 1A and 1B together in room 5; WS, without a name,
// chemistry in 2B. The assignment names a class without a plan, and 9Z's
// plan cannot be read.
struct TeachersSchool : ProgramOnFolder {
    TeachersSchool()
    {
        writeSchool(folder.path(), {.classes = {{"1A", {"0/1 Fizyka@12", "0/2 Religia@5"}, {"8:00-8:45"}},
                                                {"1B", {"0/2 religia@5"}},
                                                {"2B", {"0/1 Fizyka@14", "1/3 Chemia@lab"}}},
                                    .unreadable = {"9Z"}});
        folder.writeFile("PLAN/nauczyciele.txt", "Skrót\tImię i nazwisko\tPensum\n"
                                                 "KW\tAnna Kowalska\t2\n"
                                                 "NB\tJan Nowak\t\n"
                                                 "WS\t\t1\n");
        folder.writeFile("PLAN/przydzial.txt", "Klasa\tPrzedmiot\tNauczyciel\n"
                                               "1A\tFizyka\tKW\n"
                                               "2B\tfizyka\tKW\n"
                                               "1A\tReligia\tNB\n"
                                               "1B\tReligia\tNB\n"
                                               "2B\tChemia\tWS\n"
                                               "5Z\tBiologia\tKW\n");
        openClass(window, "1", "A");
        grid->setCell(3, 3, "Fizyka");
    }

    // The command's window once the command has run, shown; null if not.
    template<typename Window>
    Window *shownBy(const QString &command)
    {
        trigger(grid, command);
        auto *shown = window.findChild<Window *>();
        return shown && shown->isVisible() ? shown : nullptr;
    }
};

const QString TeacherWeekCommand = QStringLiteral("Plan nauczyciela...");
const QString PrintAllTeachers = QStringLiteral("Drukuj plany wszystkich nauczycieli...");
const QString TeacherHoursCommand = QStringLiteral("Godziny nauczycieli...");
const QString AssignmentProblem = QStringLiteral("przydzial.txt, wiersz 7: nie ma klasy 5Z");

void activate(QWidget *window)
{
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

// Ctrl+C in the table, as the user presses it there, the clipboard
// emptied first.
void pressCopy(QTableWidget *table)
{
    QGuiApplication::clipboard()->clear();
    table->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), table);
    QTest::keySequence(table, QKeySequence::Copy);
}

QString clipboardText()
{
    return QGuiApplication::clipboard()->text();
}

QStringList itemTexts(const QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

} // namespace

class TeacherViewsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void weekWindow_showsCopiesAndPrintsTheChosenTeacher();
    void printAll_aPageEachInOneJob_data();
    void printAll_aPageEachInOneJob();
    void withoutTeachers_nothingToChooseOrPrint();
    void hoursWindow_againstTheLoadFoundByKeyboard();
};

void TeacherViewsTest::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
}

// The grid's unsaved lesson counts; a clash is marked in words too; the
// teacher chosen stays chosen when the window is asked for again; "Drukuj"
// prints that teacher alone.
void TeacherViewsTest::weekWindow_showsCopiesAndPrintsTheChosenTeacher()
{
    TeachersSchool school;

    auto *week = school.shownBy<TeacherWeekWindow>(TeacherWeekCommand);

    QVERIFY(week);
    QCOMPARE(itemTexts(week->chooser), QStringList({"Anna Kowalska (KW)", "Jan Nowak (NB)", "WS"}));
    QCOMPARE(week->chooser->accessibleName(), QStringLiteral("Nauczyciel"));
    QCOMPARE(week->table->item(0, 0)->text(), QStringLiteral("8:00-8:45"));
    QTableWidgetItem *clash = week->table->item(0, 1);
    const QString clashText = QStringLiteral("1A Fizyka (12); 2B Fizyka (14)");
    QCOMPARE(clash->text(), clashText);
    QCOMPARE(clash->toolTip(), "Kolizja: " + clashText);
    QCOMPARE(clash->data(Qt::AccessibleDescriptionRole).toString(), "Kolizja: " + clashText);
    QCOMPARE(week->table->item(2, 2)->text(), QStringLiteral("1A Fizyka"));
    QVERIFY(week->table->item(2, 2)->toolTip().isEmpty());
    QVERIFY(week->unreadableList->text().contains("9Z.dat"));
    QVERIFY2(week->unreadableList->text().contains(AssignmentProblem), qPrintable(week->unreadableList->text()));

    // Alt+N reaches the chooser; a key there picks the next teacher.
    activate(week);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), week->chooser);
    QTest::keyClick(week->chooser, Qt::Key_Down);
    QCOMPARE(week->chooser->currentText(), QStringLiteral("Jan Nowak (NB)"));
    QCOMPARE(week->table->item(1, 1)->text(), QStringLiteral("1A, 1B Religia (5)"));
    QVERIFY(week->table->item(1, 1)->toolTip().isEmpty());
    QCOMPARE(week->table->item(0, 1)->text(), QString());
    pressCopy(week->table);
    const QStringList copied = clipboardText().split(u'\n');
    QCOMPARE(copied.value(0), QStringLiteral("Lekcja\tGodziny\tPoniedziałek\tWtorek\tŚroda\tCzwartek\tPiątek\tSobota\t"
                                             "Niedziela"));
    QCOMPARE(copied.value(1), QStringLiteral("1\t8:00-8:45\t\t\t\t\t\t\t"));
    QCOMPARE(copied.value(2), QStringLiteral("2\t\t1A, 1B Religia (5)\t\t\t\t\t\t"));

    QCOMPARE(school.shownBy<TeacherWeekWindow>(TeacherWeekCommand), week);
    QCOMPARE(week->chooser->currentText(), QStringLiteral("Jan Nowak (NB)"));

    week->printButton->click();
    QCOMPARE(school.t.printDialogs.printDialogsShown, 1);
    QCOMPARE(school.t.printDialogs.pagesOffered, 1);
    const QStringList &calls = school.t.printDialogs.printer.calls;
    QCOMPARE(printedTitles(calls, "Nauczyciel:"), QStringList({"Nauczyciel: Jan Nowak (NB)"}));
    QVERIFY(calls.contains("text 1224,720 1A, 1B Religia (5)"));
}

void TeacherViewsTest::printAll_aPageEachInOneJob_data()
{
    QTest::addColumn<QList<bool>>("answers"); // to the unreadable plans, then to the teachers' files
    QTest::addColumn<int>("first");           // the pages chosen, 0: all
    QTest::addColumn<int>("last");
    QTest::addColumn<QStringList>("printed");
    const QStringList all{"Nauczyciel: Anna Kowalska (KW)", "Nauczyciel: Jan Nowak (NB)", "Nauczyciel: WS"};
    QTest::newRow("every teacher") << QList<bool>{true, true} << 0 << 0 << all;
    QTest::newRow("the chosen page") << QList<bool>{true, true} << 2 << 2 << all.mid(1, 1);
    QTest::newRow("not without the unreadable plan") << QList<bool>{false} << 0 << 0 << QStringList();
    QTest::newRow("not with the files' problems") << QList<bool>{true, false} << 0 << 0 << QStringList();
}

// The plans that cannot be read and the problems of the teachers' files
// are each asked about, "Nie" by default; then one job, a page per teacher
// in the table's order.
void TeacherViewsTest::printAll_aPageEachInOneJob()
{
    QFETCH(QList<bool>, answers);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QStringList, printed);
    TeachersSchool school;
    school.t.dialogs.answers = answers;
    school.t.printDialogs.pagesChosen = {first, last};

    trigger(school.grid, PrintAllTeachers);

    const auto &questions = school.t.dialogs.questions;
    QCOMPARE(questions.size(), answers.size());
    QVERIFY(questions[0].text.contains("9Z.dat"));
    if (questions.size() > 1) {
        QVERIFY2(questions[1].text.contains(AssignmentProblem), qPrintable(questions[1].text));
        QVERIFY(!questions[1].yesIsDefault);
    }
    const bool asked = !printed.isEmpty();
    QCOMPARE(school.t.printDialogs.pagesOffered, asked ? 3 : 0);
    const QStringList &calls = school.t.printDialogs.printer.calls;
    QCOMPARE(printedTitles(calls, "Nauczyciel:"), printed);
    QCOMPARE(calls.count("begin"), asked ? 1 : 0);
}

// Without the teachers' files the window has nobody to choose and nothing
// to print or copy; printing them all says so before any printer is asked
// for.
void TeacherViewsTest::withoutTeachers_nothingToChooseOrPrint()
{
    ProgramOnFolder program;
    writeSchool(program.folder.path(), {.classes = {{"1A", {"0/1 Fizyka@12"}}}});

    trigger(program.grid, TeacherWeekCommand);

    auto *week = program.window.findChild<TeacherWeekWindow *>();
    QVERIFY(week);
    QCOMPARE(week->chooser->count(), 0);
    QVERIFY(!week->printButton->isEnabled());
    QVERIFY(week->unreadableList->isHidden());
    pressCopy(week->table);
    QCOMPARE(clipboardText(), QString());

    trigger(program.grid, PrintAllTeachers);

    QCOMPARE(program.t.printDialogs.printDialogsShown, 0);
    QCOMPARE(program.t.dialogs.notices.size(), 1);
    QCOMPARE(program.t.dialogs.notices[0].text, QStringLiteral("Brak nauczycieli do wydrukowania."));
}

// Counted by hand: KW gives 3 lessons (the clash's two and the grid's
// unsaved one) against a load of 2; NB one lesson to 1A and 1B together
// against the default 18; WS one against 1. Those off their load are told
// in words and shown alone from the keyboard; the copy is the whole table.
void TeacherViewsTest::hoursWindow_againstTheLoadFoundByKeyboard()
{
    TeachersSchool school;

    auto *hours = school.shownBy<TeacherHoursWindow>(TeacherHoursCommand);

    QVERIFY(hours);
    QCOMPARE(hours->table->accessibleName(), QStringLiteral("Godziny nauczycieli"));
    QStringList header;
    for (int column = 0; column < hours->table->columnCount(); ++column)
        header << hours->table->horizontalHeaderItem(column)->text();
    QCOMPARE(header, QStringList({"Nauczyciel", "Imię i nazwisko", "Lekcje", "Pensum", "Różnica", "1A", "1B", "2B"}));
    QCOMPARE(tableRows(hours->table),
             QStringList({"KW | Anna Kowalska | 3 | 2 | +1 | 2 | 0 | 1", "NB | Jan Nowak | 1 | 18 | -17 | 1 | 1 | 0",
                          "WS |  | 1 | 1 | 0 | 0 | 0 | 1"}));
    // The tooltip and what a screen reader says.
    const auto told = [&](int row) {
        QTableWidgetItem *difference = hours->table->item(row, 4);
        return QStringList{difference->toolTip(), difference->data(Qt::AccessibleDescriptionRole).toString()};
    };
    QCOMPARE(told(0), QStringList(2, "Nadgodziny: 1"));
    QCOMPARE(told(1), QStringList(2, "Brakuje godzin: 17"));
    QCOMPARE(told(2), QStringList(2, QString()));
    QVERIFY(hours->unreadableList->text().contains("9Z.dat"));
    QVERIFY(hours->unreadableList->text().contains(AssignmentProblem));

    activate(hours);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::AltModifier);
    QTRY_VERIFY(hours->offLoadOnly->isChecked()); // a button clicks a moment after its key
    QCOMPARE(hours->table->isRowHidden(0), false);
    QCOMPARE(hours->table->isRowHidden(1), false);
    QCOMPARE(hours->table->isRowHidden(2), true);
    const QString expected = "Nauczyciel\tImię i nazwisko\tLekcje\tPensum\tRóżnica\t1A\t1B\t2B\n"
                             "KW\tAnna Kowalska\t3\t2\t+1\t2\t0\t1\n"
                             "NB\tJan Nowak\t1\t18\t-17\t1\t1\t0\n"
                             "WS\t\t1\t1\t0\t0\t0\t1\n";
    pressCopy(hours->table);
    QCOMPARE(clipboardText(), expected);

    // Shown again, the rows follow the school and the choice stays.
    school.grid->setCell(3, 3, "");
    trigger(school.grid, TeacherHoursCommand);
    QCOMPARE(hours->table->item(0, 4)->text(), QStringLiteral("0"));
    QCOMPARE(hours->table->isRowHidden(0), true);
    QCOMPARE(hours->table->isRowHidden(1), false);
}

QTEST_MAIN(TeacherViewsTest)
#include "tst_teacher_views.moc"
