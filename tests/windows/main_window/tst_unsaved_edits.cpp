/*
 * Checks that edits in the plan grid are never lost without a question when the class on screen is
 * replaced or the program ends. It also covers how undo moves the "zmiany !" mark and how "Połącz"
 * merges another editor's save. A helper performs each way of leaving the class: typing into the
 * level box, picking from its list, Czytaj, Koniec pracy, or a window manager close. A data table
 * crosses these steps with three edit states and three answers. The outcome is checked on the
 * file, the grid, the mark and the count of recorded runs.
 */
#include "support/core/school_builder.h"
#include "support/core/working_folder.h"
#include "support/windows/test_program.h"
#include "windows/timetable/plan_grid.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QtTest/qtestspontaneevent.h>

namespace {

using Answer = UserDialogs::Answer;

// What replaces the class on screen, or ends the program.
enum class Step { BoxTyped, BoxList, Read, Exit, WindowManagerClose };
// Edited-and-undone tests that a grid equal to the read plan asks nothing.
enum class Edits { None, Edited, EditedAndUndone };

const QString Tuesday1 = QStringLiteral("plastyka"); // this editor's edit, Tuesday's first subject

void take(Step step, QWidget &window)
{
    auto *levelBox = control<QComboBox>(window, "levelBox");
    switch (step) {
    case Step::BoxTyped:
        // The whole text is selected first, so "2" replaces "1" and the class goes from 1A to 2A,
        // not to 12A.
        levelBox->lineEdit()->selectAll();
        QTest::keyClicks(levelBox->lineEdit(), "2");
        break;
    case Step::BoxList:
        QVERIFY(levelBox->findText("2") >= 0);
        levelBox->setCurrentIndex(levelBox->findText("2"));
        break;
    case Step::Read:
        control<QToolButton>(window, "readButton")->click();
        break;
    case Step::Exit:
        control<QToolButton>(window, "exitButton")->click();
        break;
    case Step::WindowManagerClose: {
        // The close event is marked spontaneous and sent through notify, so the window handles it
        // as a window manager close rather than a close() call from code.
        QCloseEvent close;
        QSpontaneKeyEvent::setSpontaneous(&close);
        QApplication::instance()->notify(&window, &close);
        break;
    }
    }
}

} // namespace

// Typed work is never dropped without a question: before the class on
// screen gives way and before the end.
class UnsavedEditsTest : public QObject {
    Q_OBJECT
private slots:
    void replacingTheClass_asksAboutUnsavedEdits_data();
    void replacingTheClass_asksAboutUnsavedEdits();
    void undo_backToTheSavedPlanClearsTheMark();
    void save_mergesAnotherEditorsSave();
};

void UnsavedEditsTest::replacingTheClass_asksAboutUnsavedEdits_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<Edits>("edits");
    QTest::addColumn<Answer>("answer");
    const QList<std::pair<Step, const char *>> steps = {{Step::BoxTyped, "box typed"},
                                                        {Step::BoxList, "box list"},
                                                        {Step::Read, "Czytaj"},
                                                        {Step::Exit, "Koniec pracy"},
                                                        {Step::WindowManagerClose, "window manager close"}};
    const QList<std::pair<Edits, const char *>> edits = {
        {Edits::None, "not edited"}, {Edits::Edited, "edited"}, {Edits::EditedAndUndone, "edited and undone"}};
    const QList<std::pair<Answer, const char *>> answers = {
        {Answer::Yes, "Tak"}, {Answer::No, "Nie"}, {Answer::Cancel, "Anuluj"}};
    // 5 steps × 3 edit states × 3 answers give 45 rows, named for example "box typed, edited,
    // Tak".
    for (const auto &[step, stepName] : steps)
        for (const auto &[edit, editName] : edits)
            for (const auto &[answer, answerName] : answers)
                QTest::addRow("%s, %s, %s", stepName, editName, answerName) << step << edit << answer;
}

void UnsavedEditsTest::replacingTheClass_asksAboutUnsavedEdits()
{
    QFETCH(Step, step);
    QFETCH(Edits, edits);
    QFETCH(Answer, answer);
    WorkingFolder folder({"Admini", "PLAN"});
    writeSchool(folder.path(), {.classes = {{"1A", {"0/1 Fizyka@12"}}, {"2A", {"0/1 Chemia@7"}}}});
    // Kept so the test can prove that the file is untouched whenever nothing is saved.
    const QByteArray saved1A = folder.readFile("PLAN/1A.dat");
    TestProgram t;
    int runsRecorded = 0;
    // The count should become 1 only when the step ends the program and the question is not
    // cancelled.
    t.links.recordRun = [&] { ++runsRecorded; };
    TestMainWindow window(t);
    auto *grid = control<PlanGrid>(window, "grid");
    auto *levelBox = control<QComboBox>(window, "levelBox");
    auto *sectionBox = control<QComboBox>(window, "sectionBox");
    levelBox->setEditText("1");
    sectionBox->setEditText("A");
    if (edits != Edits::None)
        editCell(window, subjectColumn(1), 1, Tuesday1);
    if (edits == Edits::EditedAndUndone)
        grid->undoAction()->trigger();
    // The answer to the three-way question, used only if it is asked.
    t.dialogs.choices = {answer};

    take(step, window);

    // Only an edit still on screen asks. "Edited and undone" asks nothing.
    const bool asked = edits == Edits::Edited;
    QCOMPARE(t.dialogs.questions.size(), asked ? 1 : 0);
    if (asked) {
        QCOMPARE(t.dialogs.questions[0].caption, QStringLiteral("Pytanie"));
        QCOMPARE(t.dialogs.questions[0].text, QStringLiteral("Zapisać zmiany w klasie 1A ?"));
        QVERIFY(t.dialogs.questions[0].yesIsDefault);
    }
    const bool saved = asked && answer == Answer::Yes;
    QCOMPARE(TPlanRecord::fromBytes(folder.readFile("PLAN/1A.dat")).cell(subjectColumn(1), 1),
             saved ? Tuesday1 : QString());
    if (!saved)
        QCOMPARE(folder.readFile("PLAN/1A.dat"), saved1A);
    QCOMPARE(t.dialogs.errors, QStringList());

    // Only Anuluj on an asked question stops the step. Then class 1A stays on screen with its edit
    // and its mark.
    const bool goesOn = !asked || answer != Answer::Cancel;
    const bool ends = step == Step::Exit || step == Step::WindowManagerClose;
    QCOMPARE(runsRecorded, goesOn && ends ? 1 : 0);
    if (!goesOn) {
        QCOMPARE(grid->cell(subjectColumn(1), 1), Tuesday1);
        QVERIFY(changesMarked(window));
        QCOMPARE(levelBox->currentText() + sectionBox->currentText(), QStringLiteral("1A"));
    } else if (step == Step::BoxTyped || step == Step::BoxList) {
        // 2A's lesson "0/1 Chemia@7" shows in Monday's first row, so the class changed and nothing
        // is marked.
        QCOMPARE(grid->cell(subjectColumn(0), 1), QStringLiteral("Chemia"));
        QVERIFY(!changesMarked(window));
    } else if (step == Step::Read) {
        // Czytaj reads 1A again, so the edit is back only if Tak saved it.
        QCOMPARE(grid->cell(subjectColumn(1), 1), saved ? Tuesday1 : QString());
        QVERIFY(!changesMarked(window));
    }
}

// The mark shows whether the grid differs from the plan read or saved, the
// undo history's steps counted: an edit undone is none, a save undone is one.
void UnsavedEditsTest::undo_backToTheSavedPlanClearsTheMark()
{
    WorkingFolder folder({"Admini", "PLAN"});
    TestProgram t;
    TestMainWindow window(t);
    auto *grid = control<PlanGrid>(window, "grid");
    control<QComboBox>(window, "levelBox")->setEditText("1");
    control<QComboBox>(window, "sectionBox")->setEditText("A");

    editCell(window, 1, 1, "Fizyka");
    QVERIFY(changesMarked(window));
    // Undo returns the grid to the plan read, so the mark goes. Redo brings the edit and the mark
    // back.
    grid->undoAction()->trigger();
    QVERIFY(!changesMarked(window));
    grid->redoAction()->trigger();
    QVERIFY(changesMarked(window));

    t.dialogs.answers = {true};
    control<QToolButton>(window, "saveButton")->click();
    QVERIFY(!changesMarked(window));
    // After the save, the plan saved is the base, so undoing the saved edit counts as a change.
    grid->undoAction()->trigger();
    QVERIFY(changesMarked(window));
    grid->redoAction()->trigger();
    QVERIFY(!changesMarked(window));
}

// Another editor saved the class meanwhile: "Połącz" keeps the cells each
// side changed, lists and marks the cells both changed differently (this
// side's text kept), and leaves the merge unsaved for the user to save,
// then without a warning.
void UnsavedEditsTest::save_mergesAnotherEditorsSave()
{
    WorkingFolder folder({"Admini", "PLAN"});
    writeSchool(folder.path(), {.classes = {{"1A", {"0/1 Fizyka@12"}}}});
    TestProgram t;
    TestMainWindow window(t);
    auto *grid = control<PlanGrid>(window, "grid");
    control<QComboBox>(window, "levelBox")->setEditText("1");
    control<QComboBox>(window, "sectionBox")->setEditText("A");
    editCell(window, subjectColumn(1), 1, Tuesday1);
    // Two edits: one in a cell the other editor leaves alone, and one in the room the other editor
    // changes to 112.
    editCell(window, roomColumn(0), 1, "12a");
    // The second save moves room 12 to 112 and adds "Chemia" on day 2, lesson 2, so one cell
    // conflicts and one is new.
    writeSchool(folder.path(), {.classes = {{"1A", {"0/1 Fizyka@112", "2/2 Chemia@7"}}}});
    const QByteArray theirs = folder.readFile("PLAN/1A.dat");

    t.dialogs.answers = {true};
    t.dialogs.choices = {Answer::Merge};
    control<QToolButton>(window, "saveButton")->click();

    QCOMPARE(t.dialogs.questions.size(), 2);
    QVERIFY(!t.dialogs.questions[1].yesIsDefault);
    QVERIFY(t.dialogs.questions[1].text.startsWith(
        "Klasa 1A została w międzyczasie zapisana przez kogoś innego. Zapisać mimo to ?"));
    QVERIFY(t.dialogs.questions[1].text.contains("Poniedziałek, lekcja 1, sala: tutaj „12a”, zapisane „112”"));
    // A merge does not write: the file still holds the other editor's save.
    QCOMPARE(folder.readFile("PLAN/1A.dat"), theirs);
    QCOMPARE(grid->cell(subjectColumn(1), 1), Tuesday1);
    QCOMPARE(grid->cell(subjectColumn(2), 2), QStringLiteral("Chemia"));
    QCOMPARE(grid->cell(roomColumn(0), 1), QStringLiteral("12a"));
    // Only the room changed on both sides carries a conflict note, naming both texts. The Tuesday
    // cell, changed only here, has none.
    const QString note = grid->item(0, roomColumn(0))->data(PlanGrid::MergeConflictRole).toString();
    QVERIFY(note.contains("12a") && note.contains("112"));
    QVERIFY(grid->item(0, roomColumn(0))->toolTip().contains(note));
    QVERIFY(grid->item(0, subjectColumn(1))->data(PlanGrid::MergeConflictRole).isNull());
    QVERIFY(changesMarked(window));
    grid->undoAction()->trigger();
    QVERIFY(changesMarked(window)); // the file holds the other save now
    grid->redoAction()->trigger();

    t.dialogs.answers = {true};
    control<QToolButton>(window, "saveButton")->click();
    // This save asks only the normal question, because the merge took the other save as its base.
    QCOMPARE(t.dialogs.questions.size(), 3);
    const TPlanRecord saved = TPlanRecord::fromBytes(folder.readFile("PLAN/1A.dat"));
    QCOMPARE(saved.cell(subjectColumn(1), 1), Tuesday1);
    QCOMPARE(saved.cell(subjectColumn(2), 2), QStringLiteral("Chemia"));
    QCOMPARE(saved.cell(roomColumn(0), 1), QStringLiteral("12a"));
    QVERIFY(!changesMarked(window));
    // The save clears the conflict note as well as the mark.
    QVERIFY(grid->item(0, roomColumn(0))->data(PlanGrid::MergeConflictRole).isNull());
}

QTEST_MAIN(UnsavedEditsTest)
#include "tst_unsaved_edits.moc"
