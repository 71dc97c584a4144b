/*
 * Drives the plan window through a test program on a temporary working folder and checks the
 * screen, the dialogs asked and the class files on disk. Each test builds a fresh folder, program
 * and window, then acts as a user would: it types into the level and section boxes, types into
 * lesson cells and clicks the buttons. The answers to yes/no questions and to the three-way
 * question are queued on the program's dialogs before the click, and the questions are read back
 * afterwards. Class files are compared byte for byte against a blank record.
 */
#include "support/core/school_builder.h"
#include "support/core/working_folder.h"
#include "support/windows/test_program.h"
#include "windows/main_window/plan_f.h"
#include "windows/timetable/plan_grid.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

namespace {

// A file created by reading a class that has no file yet must equal this blank record, with all
// 4100 bytes zero.
const QByteArray EmptyPlan(4100, '\0');

QStringList headerTexts(const PlanGrid *grid)
{
    // The header labels in column order, so that a whole row can be compared at once.
    QStringList texts;
    for (int column = 0; column < PlanGrid::Columns; ++column)
        texts << grid->horizontalHeaderItem(column)->text();
    return texts;
}

QStringList items(const QComboBox *box)
{
    // Every item of the box's list, in list order.
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

void typeInto(QComboBox *box, const QString &text)
{
    // The text goes in key by key, so each step of the text is a class change of its own. Typing
    // "12" into the level box while the section is A reads 1A and then 12A.
    QTest::keyClicks(box->lineEdit(), text);
}

// Types into lesson cell (column, row) as a user does: the first key opens
// the cell editor, the rest go to it, Enter ends the edit (the editor hands
// its text over from the event loop).
void typeIntoCell(PlanGrid *grid, int column, int row, const QString &text)
{
    grid->setFocus();
    // The grid's cell(column, row) counts lesson rows from 1, while setCurrentCell takes a 0-based
    // row. Cell (1, 1) is therefore setCurrentCell(0, 1).
    grid->setCurrentCell(row - 1, column);
    for (const QChar c : text)
        QTest::keyClicks(QApplication::focusWidget(), QString(c));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

} // namespace

// Each slot runs on its own folder and window, so no test depends on another's files or state.
class PlanWindowTest : public QObject {
    Q_OBJECT
private slots:
    void startup_inPreparedFolder();
    void startup_showsPlanOfEmptyClass();
    void startup_marksFollowOnceTheSchoolIsRead();
    void startup_withoutPlanFolder_showsErrorOnceAndSkipsHeader();
    void classChange_readsEachClassCreatingItsFile();
    void classWithSeparator_isRefusedWithoutTouchingDisk();
    void editAndSave_yesWritesRecord();
    void save_noWritesNothing();
    void failedRead_keepsGrid();
    void save_whenAnotherSavedMeanwhile_data();
    void save_whenAnotherSavedMeanwhile();
    void read_dropsOpenCellEdit();
    void classBoxes_arrowStartsAtFirstItem_data();
    void classBoxes_arrowStartsAtFirstItem();
    void keys_setModified_data();
    void keys_setModified();
};

void PlanWindowTest::startup_inPreparedFolder()
{
    WorkingFolder folder({"Admini", "PLAN", "FONT"});
    TestProgram t;
    TestMainWindow window(t);
    QComboBox *levelBox = control<QComboBox>(window, "levelBox");
    QComboBox *sectionBox = control<QComboBox>(window, "sectionBox");

    QCOMPARE(t.dialogs.errors, QStringList());
    QCOMPARE(window.windowTitle(), QStringLiteral("Tabulo v 2.01"));
    QCOMPARE(window.size(), QSize(776, 422));
    QCOMPARE(t.school.workingFolder(), QDir::currentPath());
    // With both boxes empty the class name is empty, so start-up reads and creates the file
    // ".dat". A blank record is written for it.
    QCOMPARE(folder.readFile("PLAN/.dat"), EmptyPlan);
    QCOMPARE(headerTexts(control<PlanGrid>(window, "grid")),
             QStringList({"Godziny", "Poniedziałek", "Sala", "Wtorek", "Sala", "Środa", "Sala", "Czwartek", "Sala",
                          "Piątek", "Sala", "Sobota", "Sala", "Niedziela", "Sala"}));
    QCOMPARE(items(levelBox), QStringList({"1", "2", "3", "4", "5", "6"}));
    QCOMPARE(items(sectionBox), QStringList({"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L"}));
    // Neither box has a current item at start, so no class is named and the class label stays
    // empty.
    QCOMPARE(levelBox->currentText(), QString());
    QCOMPARE(sectionBox->currentText(), QString());
    QCOMPARE(control<QLabel>(window, "classLabel")->text(), QString());
    QVERIFY(!changesMarked(window));
    // The start-up read only what it created: no class file besides ".dat".
    QCOMPARE(QDir(folder.path("PLAN")).entryList(QDir::Files | QDir::Hidden), QStringList{".dat"});
}

void PlanWindowTest::startup_showsPlanOfEmptyClass()
{
    WorkingFolder folder({"Admini", "PLAN"});
    QByteArray record = EmptyPlan;
    // A length byte of 10 followed by the ten letters of "Matematyka" at byte 279. The next check
    // shows that this slot is cell (1, 1), Monday's first lesson.
    record[278] = 10;
    record.replace(279, 10, "Matematyka");
    folder.writeFile("PLAN/.dat", record);
    TestProgram t;
    TestMainWindow window(t);

    QCOMPARE(control<PlanGrid>(window, "grid")->cell(1, 1), QStringLiteral("Matematyka"));
    // Reading an existing file at start-up must leave it unchanged.
    QCOMPARE(folder.readFile("PLAN/.dat"), record);
}

// The start-up reads the other classes beside the window: their marks come
// once they are read.
void PlanWindowTest::startup_marksFollowOnceTheSchoolIsRead()
{
    WorkingFolder folder({"Admini", "PLAN"});
    // The empty class selection's plan holds room 12 too.
    writeSchool(folder.path(), {.classes = {{"", {"0/1 @12"}}, {"2B", {"0/1 Fizyka@12"}}}});
    TestProgram t;
    TestMainWindow window(t);
    const PlanGrid *grid = control<PlanGrid>(window, "grid");

    // Row 0, column 2 is the room column after "Poniedziałek", the first lesson on Monday. QTRY
    // waits because the marks appear only after the other classes have been read outside this
    // call.
    const auto mark = [&] { return grid->item(0, 2)->data(PlanGrid::RoomTakenRole).toString(); };
    QTRY_COMPARE(mark(), QStringLiteral("Sala 12 zajęta także przez: 2B (Fizyka)"));
}

void PlanWindowTest::startup_withoutPlanFolder_showsErrorOnceAndSkipsHeader()
{
    WorkingFolder folder({"Admini"});
    TestProgram t;
    TestMainWindow window(t);

    // A missing PLAN folder gives exactly one error. The grid still has all its columns, but its
    // header stays blank.
    QCOMPARE(t.dialogs.errors, QStringList{"Invalid filename"});
    QCOMPARE(headerTexts(control<PlanGrid>(window, "grid")), QStringList(PlanGrid::Columns, QString()));
    QCOMPARE(control<QComboBox>(window, "levelBox")->count(), 6);
    QCOMPARE(control<QComboBox>(window, "sectionBox")->currentText(), QString());
    // The failed read must not create the folder.
    QVERIFY(!QDir(folder.path("PLAN")).exists());
}

void PlanWindowTest::classChange_readsEachClassCreatingItsFile()
{
    WorkingFolder folder({"Admini", "PLAN"});
    TestProgram t;
    TestMainWindow window(t);
    QFrame *helpPanel = control<QFrame>(window, "helpPanel");
    QComboBox *levelBox = control<QComboBox>(window, "levelBox");
    // The help panel is shown so the next step can prove that a class change hides it.
    helpPanel->show();

    typeInto(control<QComboBox>(window, "sectionBox"), "A");
    QVERIFY(helpPanel->isHidden());
    typeInto(levelBox, "12");
    levelBox->setCurrentIndex(2); // picking an item reads as typing does

    QCOMPARE(t.dialogs.errors, QStringList());
    // Typing "A" reads A, the level keys then read 1A and 12A, and picking item 2 ("3") reads 3A.
    // Each read creates a blank file.
    for (const char *name : {"PLAN/A.dat", "PLAN/1A.dat", "PLAN/12A.dat", "PLAN/3A.dat"})
        QCOMPARE(folder.readFile(name), EmptyPlan);
}

void PlanWindowTest::classWithSeparator_isRefusedWithoutTouchingDisk()
{
    WorkingFolder folder({"Admini", "PLAN"});
    TestProgram t;
    TestMainWindow window(t);
    PlanGrid *grid = control<PlanGrid>(window, "grid");
    // A cell text is set so the check below can show that the refused class leaves the grid as it
    // was.
    grid->setCell(0, 1, "8:00");

    // setEditText sets the whole text in one step, with no key-by-key intermediate reads.
    control<QComboBox>(window, "levelBox")->setEditText("../x"); // as a paste into the box

    QCOMPARE(t.dialogs.errors, QStringList{"Invalid filename"});
    QCOMPARE(grid->cell(0, 1), QStringLiteral("8:00"));
    // Nothing else appears in the working folder, and PLAN keeps only the ".dat" made at start-up.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"kopiowiec_config.dat"});
    QCOMPARE(QDir(folder.path("PLAN")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{".dat"});
}

void PlanWindowTest::editAndSave_yesWritesRecord()
{
    WorkingFolder folder({"Admini", "PLAN"});
    TestProgram t;
    TestMainWindow window(t);
    PlanGrid *grid = control<PlanGrid>(window, "grid");
    window.show();
    // The window must be active, because typeIntoCell sends keys to the focus widget.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    typeInto(control<QComboBox>(window, "levelBox"), "1");
    typeInto(control<QComboBox>(window, "sectionBox"), "A");
    QVERIFY(!changesMarked(window));

    typeIntoCell(grid, 1, 1, "Matematyka");
    // QTRY waits because the editor hands its text to the grid from the event loop.
    QTRY_COMPARE(grid->cell(1, 1), QStringLiteral("Matematyka"));
    QVERIFY(changesMarked(window));

    // Yes to the single save question for class 1A.
    t.dialogs.answers = {true};
    control<QToolButton>(window, "saveButton")->click();

    QCOMPARE(t.dialogs.questions.size(), 1);
    QCOMPARE(t.dialogs.questions[0].caption, QStringLiteral("Pytanie"));
    QCOMPARE(t.dialogs.questions[0].text, QStringLiteral("Zapisać dane dla klasy 1A ?"));
    QByteArray expected = EmptyPlan;
    // The record begins with five bytes that carry the class name: level "1" and section "A". The
    // rest stays blank apart from the edited cell.
    expected.replace(0, 5,
                     QByteArray("\x01"
                                "1"
                                "\x00"
                                "\x01"
                                "A",
                                5));
    expected[278] = 10;
    expected.replace(279, 10, "Matematyka");
    QCOMPARE(folder.readFile("PLAN/1A.dat"), expected);
    // A successful save clears "zmiany !".
    QVERIFY(!changesMarked(window));
    QCOMPARE(t.dialogs.errors, QStringList());
}

void PlanWindowTest::save_noWritesNothing()
{
    WorkingFolder folder({"Admini", "PLAN"});
    TestProgram t;
    TestMainWindow window(t);
    QFrame *helpPanel = control<QFrame>(window, "helpPanel");
    typeInto(control<QComboBox>(window, "levelBox"), "10");
    typeInto(control<QComboBox>(window, "sectionBox"), "AB");
    editCell(window, 1, 1, "Fizyka");
    helpPanel->show();

    t.dialogs.answers = {false};
    control<QToolButton>(window, "saveButton")->click();

    QCOMPARE(t.dialogs.questions.size(), 1);
    QCOMPARE(t.dialogs.questions[0].text, QStringLiteral("Zapisać dane dla klasy 10AB ?"));
    // Answering No leaves the file as the class read created it, keeps the mark and still hides
    // the help panel.
    QCOMPARE(folder.readFile("PLAN/10AB.dat"), EmptyPlan);
    QVERIFY(changesMarked(window));
    QVERIFY(helpPanel->isHidden());
}

void PlanWindowTest::failedRead_keepsGrid()
{
    WorkingFolder folder({"Admini", "PLAN"});
    // A 100-byte file is too short for a record, so reading 1B fails.
    folder.writeFile("PLAN/1B.dat", QByteArray(100, 'x'));
    TestProgram t;
    TestMainWindow window(t);
    QComboBox *sectionBox = control<QComboBox>(window, "sectionBox");
    PlanGrid *grid = control<PlanGrid>(window, "grid");
    typeInto(control<QComboBox>(window, "levelBox"), "1");
    typeInto(sectionBox, "A");
    editCell(window, 3, 2, "Historia");

    // Item 1 of the section list is "B", so the class becomes 1B.
    sectionBox->setCurrentIndex(1); // B

    QCOMPARE(t.dialogs.errors, QStringList{"Read beyond end of file"});
    // After the failed read the grid and the mark still show 1A's edit, and the short file is left
    // as it was.
    QCOMPARE(grid->cell(3, 2), QStringLiteral("Historia"));
    QVERIFY(changesMarked(window));
    QCOMPARE(folder.readFile("PLAN/1B.dat"), QByteArray(100, 'x'));
}

void PlanWindowTest::save_whenAnotherSavedMeanwhile_data()
{
    using Answer = UserDialogs::Answer;
    // An empty array means the test removes the class file before the save.
    QTest::addColumn<QByteArray>("onDisk"); // what the file holds at the save; empty: removed
    QTest::addColumn<QList<bool>>("answers");
    // The answers to the three-way question, asked only when the file on disk differs from what
    // this copy read.
    QTest::addColumn<QList<Answer>>("choices"); // to the question with "Połącz"
    QTest::addColumn<bool>("written");
    QByteArray other = EmptyPlan;
    // A length byte of 6 followed by "Chemia" in Monday's first lesson, the same cell this copy
    // edits to "Fizyka".
    other.replace(278, 7,
                  QByteArray("\x06"
                             "Chemia",
                             7));
    const QList<Answer> none;
    // Unchanged file: only the normal save question. Removed file: a second yes/no question, hence
    // two answers.
    QTest::newRow("unchanged: one question") << EmptyPlan << QList<bool>{true} << none << true;
    QTest::newRow("saved by another, No") << other << QList<bool>{true} << QList<Answer>{Answer::No} << false;
    QTest::newRow("saved by another, Yes") << other << QList<bool>{true} << QList<Answer>{Answer::Yes} << true;
    QTest::newRow("removed by another, Yes") << QByteArray() << QList<bool>{true, true} << none << true;
}

// Two copies of the program on one folder: a save never overwrites what
// the other saved without asking, and "Nie" (the default) writes nothing.
void PlanWindowTest::save_whenAnotherSavedMeanwhile()
{
    QFETCH(QByteArray, onDisk);
    QFETCH(QList<bool>, answers);
    QFETCH(QList<UserDialogs::Answer>, choices);
    QFETCH(bool, written);
    WorkingFolder folder({"Admini", "PLAN"});
    TestProgram t;
    TestMainWindow window(t);
    PlanGrid *grid = control<PlanGrid>(window, "grid");
    QToolButton *saveButton = control<QToolButton>(window, "saveButton");
    typeInto(control<QComboBox>(window, "levelBox"), "1");
    typeInto(control<QComboBox>(window, "sectionBox"), "A");
    editCell(window, 1, 1, "Fizyka");
    if (onDisk.isEmpty())
        QVERIFY(QFile::remove(folder.path("PLAN/1A.dat")));
    else
        folder.writeFile("PLAN/1A.dat", onDisk);

    t.dialogs.answers = answers;
    t.dialogs.choices = choices;
    saveButton->click();

    // One question for each queued answer. For example, "saved by another, No" queues 1 answer and
    // 1 choice, so 2 questions.
    const qsizetype asked = answers.size() + choices.size();
    QCOMPARE(t.dialogs.questions.size(), asked);
    if (asked == 2) {
        QCOMPARE(t.dialogs.questions[1].caption, QStringLiteral("Pytanie"));
        QVERIFY(t.dialogs.questions[1].text.startsWith(
            onDisk.isEmpty()
                ? QStringLiteral("Plik planu klasy 1A został w międzyczasie usunięty. Zapisać mimo to ?")
                : QStringLiteral("Klasa 1A została w międzyczasie zapisana przez kogoś innego. Zapisać mimo to ?")));
        // The second question defaults to No, so pressing Enter overwrites nothing.
        QVERIFY(!t.dialogs.questions[1].yesIsDefault);
    }
    // Bytes 279 to 284 hold the text of cell (1, 1). They hold "Fizyka" after a write, and
    // otherwise whatever the other copy left.
    QCOMPARE(folder.readFile("PLAN/1A.dat").mid(279, 6), written ? QByteArray("Fizyka") : onDisk.mid(279, 6));
    QCOMPARE(changesMarked(window), !written);
    // The grid keeps this copy's edit whether or not it was written.
    QCOMPARE(grid->cell(1, 1), QStringLiteral("Fizyka"));

    // What this copy saved is what it knows: the next save asks once.
    if (written) {
        t.dialogs.answers = {true};
        // The file now matches what this copy wrote, so no "meanwhile" question follows.
        saveButton->click();
        QCOMPARE(t.dialogs.questions.size(), asked + 1);
    }
}

// A text typed into a cell but not ended with Enter belongs to the plan that
// was shown: after a read, Enter must not put it into the plan read.
void PlanWindowTest::read_dropsOpenCellEdit()
{
    WorkingFolder folder({"Admini", "PLAN"});
    TestProgram t;
    TestMainWindow window(t);
    PlanGrid *grid = control<PlanGrid>(window, "grid");
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    typeInto(control<QComboBox>(window, "levelBox"), "1");
    typeInto(control<QComboBox>(window, "sectionBox"), "A");
    grid->setFocus();
    grid->setCurrentCell(0, 1);
    // The first letter goes to the grid and opens the editor, and the rest goes to the editor.
    QTest::keyClicks(grid, "B");
    QTest::keyClicks(QApplication::focusWidget(), "iologia");
    QVERIFY(QApplication::focusWidget() != grid); // the cell editor is open

    control<QToolButton>(window, "readButton")->click();
    // Enter goes to whatever holds focus after the read. processEvents lets any text that was
    // handed over late arrive before the save.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    t.dialogs.answers = {true};
    control<QToolButton>(window, "saveButton")->click();

    // The read 1A cell stays empty, and the saved file holds only the class name bytes.
    QCOMPARE(grid->cell(1, 1), QString());
    QCOMPARE(folder.readFile("PLAN/1A.dat"), QByteArray("\x01"
                                                        "1"
                                                        "\x00"
                                                        "\x01"
                                                        "A",
                                                        5)
                                                 + EmptyPlan.mid(5));
}

// Both boxes start empty with no item current: the arrow keys, like the
// list, start from the first item.
void PlanWindowTest::classBoxes_arrowStartsAtFirstItem_data()
{
    QTest::addColumn<bool>("sectionBox");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("file");
    // clang-format off
    QTest::newRow("level") << false << "1" << "PLAN/1.dat";
    QTest::newRow("section") << true << "A" << "PLAN/A.dat";
    // clang-format on
}

void PlanWindowTest::classBoxes_arrowStartsAtFirstItem()
{
    QFETCH(bool, sectionBox);
    QFETCH(QString, text);
    QFETCH(QString, file);
    WorkingFolder folder({"Admini", "PLAN"});
    TestProgram t;
    TestMainWindow window(t);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QComboBox *box = control<QComboBox>(window, sectionBox ? "sectionBox" : "levelBox");
    box->setFocus();

    // Down, with no current item, must select item 0: "1" for level or "A" for section. That reads
    // and creates only the file of that one-box class.
    QTest::keyClick(box, Qt::Key_Down);

    QCOMPARE(box->currentText(), text);
    QVERIFY(QFileInfo::exists(folder.path(file)));
    // Start-up's ".dat" and the one file read by the arrow key are the only files in PLAN.
    QCOMPARE(QDir(folder.path("PLAN")).entryList(QDir::Files | QDir::Hidden),
             QStringList({".dat", QFileInfo(file).fileName()}));
}

void PlanWindowTest::keys_setModified_data()
{
    QTest::addColumn<QString>("cell");    // Monday's first subject before the keys
    QTest::addColumn<QList<int>>("keys"); // pressed in the grid, or in the editor they open
    QTest::addColumn<bool>("modified");
    const QString none;
    QTest::newRow("letter, still typed") << none << QList<int>{Qt::Key_X} << true;
    QTest::newRow("letter, then Enter") << none << QList<int>{Qt::Key_X, Qt::Key_Return} << true;
    QTest::newRow("letter, then Tab") << none << QList<int>{Qt::Key_X, Qt::Key_Tab} << true;
    // Escape drops the typed letter, so the grid is unchanged and no mark appears.
    QTest::newRow("letter, then Escape") << none << QList<int>{Qt::Key_X, Qt::Key_Escape} << false;
    // Backspace after X leaves the cell empty as before, so the mark follows the text and not the
    // keys pressed.
    QTest::newRow("letter erased again") << none << QList<int>{Qt::Key_X, Qt::Key_Backspace} << false;
    QTest::newRow("Delete of a text") << QString("Fizyka") << QList<int>{Qt::Key_Delete} << true;
    // Delete on an empty cell changes nothing, so no mark appears.
    QTest::newRow("Delete of an empty cell") << none << QList<int>{Qt::Key_Delete} << false;
    QTest::newRow("Backspace") << none << QList<int>{Qt::Key_Backspace} << false;
    QTest::newRow("Escape") << none << QList<int>{Qt::Key_Escape} << false;
    QTest::newRow("Tab") << none << QList<int>{Qt::Key_Tab} << false;
    QTest::newRow("arrow") << none << QList<int>{Qt::Key_Right} << false;
}

// "zmiany !" shows what the grid holds: a text typed or a cell cleared, not
// a key that changes nothing.
void PlanWindowTest::keys_setModified()
{
    QFETCH(QString, cell);
    QFETCH(QList<int>, keys);
    QFETCH(bool, modified);
    WorkingFolder folder({"Admini", "PLAN"});
    TestProgram t;
    TestMainWindow window(t);
    PlanGrid *grid = control<PlanGrid>(window, "grid");
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The text set here is the starting state. The rows that set an empty cell expect no mark, so
    // this call alone does not mark changes.
    grid->setCell(1, 1, cell);
    grid->setFocus();
    // Row 0, column 1 is cell (1, 1), the cell whose text was just set.
    grid->setCurrentCell(0, 1);

    for (const int key : keys)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(changesMarked(window), modified);
}

QTEST_MAIN(PlanWindowTest)
#include "tst_plan_window.moc"
