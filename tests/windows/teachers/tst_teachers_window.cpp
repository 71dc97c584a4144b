/*
 * Drives the teachers window through Qt Test as a user would. Each case builds a working folder
 * with a two-class school and tab-separated teachers and assignment files in PLAN, and shows the
 * window on them. It then presses button keys, types, copies and pastes, and checks the tables,
 * the problem list, the files written and the questions asked. ScriptedDialogs records every
 * question and notice the window raises and answers them from the answers and choices lists a test
 * fills before acting, so save and close run unattended.
 */
#include "core/school/school.h"
#include "support/core/school_builder.h"
#include "support/core/working_folder.h"
#include "support/windows/scripted_dialogs.h"
#include "support/windows/table_typing.h"
#include "windows/teachers/teachers_window.h"
#include "windows/teachers/text_table.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

namespace {

// A header row and two teachers, the short name first and the load in the third column; KW and MN
// are the short names the assignment refers to.
const QByteArray TeachersFile = "Skrót\tImię i nazwisko\tPensum\nKW\tAnna Kowalska\t18\nMN\tMarek Nowak\t12\n";
// The second row names its teacher as lower-case kw. The first test reports no problem for that
// row, and the rename test carries a rename over to it, so short names match regardless of case.
const QByteArray AssignmentFile = "Klasa\tPrzedmiot\tNauczyciel\n1A\tFizyka\tKW\n2B\tFizyka\tkw\n";

// Joins each row's cells with " | " so one QCOMPARE checks every cell in order; an empty cell
// leaves the separators side by side, as in "1A | Fizyka | ".
QStringList shownRows(const TextTable *table)
{
    QStringList rows;
    for (const QStringList &row : table->rows())
        rows << row.join(" | ");
    return rows;
}

// A working folder with 1A and 2B, the teachers' files, and the window
// shown on it.
struct ShownWindow {
    // The teachers' files are written into the folder's PLAN subfolder.
    WorkingFolder folder{{"PLAN"}};
    ScriptedDialogs dialogs;
    // Members are built in declaration order, so the folder and the dialogs exist before the
    // window is given them.
    TeachersWindow window{dialogs, folder.path()};

    explicit ShownWindow(const QByteArray &teachers = TeachersFile, const QByteArray &assignment = AssignmentFile)
    {
        // 1A's "0/2 Chemia" and "1/1 chemia" differ only in case, and the proposal test expects a
        // single 1A Chemia row, so they count as one subject.
        writeSchool(folder.path(), {.classes = {{"1A", {"0/1 Fizyka", "0/2 Chemia", "1/1 chemia"}},
                                                {"2B", {"0/1 Fizyka", "3/4 Biologia"}}}});
        folder.writeFile("PLAN/nauczyciele.txt", teachers);
        folder.writeFile("PLAN/przydzial.txt", assignment);
        // The window reads the files only here; a file written later is seen only after another
        // showTables call, as the close test does.
        window.showTables(readSchool(folder.path()));
        window.show();
        // Stops the whole run, since every check depends on keys reaching the active window.
        if (!QTest::qWaitForWindowActive(&window))
            qFatal("the window was not shown");
    }

    // The texts of the questions asked so far, in the order they were asked.
    QStringList questions() const
    {
        QStringList texts;
        for (const ScriptedDialogs::Question &question : dialogs.questions)
            texts << question.text;
        return texts;
    }
};

} // namespace

class TeachersWindowTest : public QObject {
    Q_OBJECT

private slots:
    void shown_tablesOfTheFilesAndTheirProblems();
    void proposedRows_filledByPastingOneColumn();
    void copy_selectionOrWholeTable();
    void rename_shortNameInTheAssignmentToo_data();
    void rename_shortNameInTheAssignmentToo();
    void buttons_addAndRemoveRowsByTheirKeys();
    void save_asksAboutAnotherEditorsSave_data();
    void save_asksAboutAnotherEditorsSave();
    void close_asksAboutUnsavedEdits_data();
    void close_asksAboutUnsavedEdits();
};

void TeachersWindowTest::shown_tablesOfTheFilesAndTheirProblems()
{
    // The added line is row 4 of the file, counting the header as row 1; it gives one problem for
    // the unknown class and one for the unknown teacher, class first.
    ShownWindow shown(TeachersFile, AssignmentFile + "5Z\tFizyka\tXY\n");

    QCOMPARE(shownRows(shown.window.teachersTable), (QStringList{"KW | Anna Kowalska | 18", "MN | Marek Nowak | 12"}));
    QCOMPARE(shownRows(shown.window.assignmentTable),
             (QStringList{"1A | Fizyka | KW", "2B | Fizyka | kw", "5Z | Fizyka | XY"}));
    QVERIFY(shown.window.problemList->isVisible());
    QCOMPARE(shown.window.problemList->text(), "Błędy w plikach nauczycieli:\n"
                                               "przydzial.txt, wiersz 4: nie ma klasy 5Z\n"
                                               "przydzial.txt, wiersz 4: nie ma nauczyciela XY");
    QCOMPARE(shown.window.teachersTable->accessibleName(), QStringLiteral("Nauczyciele"));
    QCOMPARE(shown.window.assignmentTable->accessibleName(), QStringLiteral("Przydział"));
}

// The user adds the rows the plans propose, pastes the teachers' column
// from a spreadsheet at the first one's teacher and saves.
void TeachersWindowTest::proposedRows_filledByPastingOneColumn()
{
    // With an empty assignment file the proposed rows make up the whole assignment table.
    ShownWindow shown(TeachersFile, QByteArray());
    TextTable *assignment = shown.window.assignmentTable;

    // Proposing switches to the assignment tab and leaves the current cell in the teacher column,
    // 2, so the paste below fills that column.
    pressButtonKey(shown.window.proposeButton, Qt::Key_L);
    QCOMPARE(shown.window.tabs->currentWidget(), assignment);
    QCOMPARE(shownRows(assignment),
             (QStringList{"1A | Fizyka | ", "1A | Chemia | ", "2B | Fizyka | ", "2B | Biologia | "}));
    QCOMPARE(assignment->currentColumn(), 2);
    // Five CRLF-ended lines for four rows: the fifth runs past the table and adds a row holding
    // only a teacher, which is removed before saving.
    QApplication::clipboard()->setText("KW\r\nMN\r\nKW\r\nMN\r\nKW\r\n");
    QTest::keyClick(assignment, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(shownRows(assignment), (QStringList{"1A | Fizyka | KW", "1A | Chemia | MN", "2B | Fizyka | KW",
                                                 "2B | Biologia | MN", " |  | KW"}));
    assignment->removeRow(4);
    QVERIFY(shown.window.holdsUnsavedEdits());

    // A single yes, for the save confirmation; no conflict question is expected here.
    shown.dialogs.answers = {true};
    pressButtonKey(shown.window.saveButton, Qt::Key_Z);

    QCOMPARE(shown.questions(), QStringList{"Zapisać nauczycieli i przydział ?"});
    // The file is written with a UTF-8 byte order mark, CRLF line ends and the header as the first
    // line.
    QCOMPARE(shown.folder.readFile("PLAN/przydzial.txt"),
             "\xEF\xBB\xBFKlasa\tPrzedmiot\tNauczyciel\r\n1A\tFizyka\tKW\r\n1A\tChemia\tMN\r\n2B\tFizyka\tKW\r\n"
             "2B\tBiologia\tMN\r\n");
    QVERIFY(!shown.window.holdsUnsavedEdits());
}

// What is copied pastes back as it was, the whole table's header left out.
void TeachersWindowTest::copy_selectionOrWholeTable()
{
    ShownWindow shown;
    TextTable *teachers = shown.window.teachersTable;

    // Range top 0, left 1, bottom 1, right 2: both teachers' names and loads, without the short
    // names and without the header.
    teachers->setRangeSelected({0, 1, 1, 2}, true);
    QTest::keyClick(teachers, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), "Anna Kowalska\t18\nMarek Nowak\t12\n");

    // With nothing selected, Ctrl+C copies the whole table, its header line first.
    teachers->clearSelection();
    QTest::keyClick(teachers, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(),
             "Skrót\tImię i nazwisko\tPensum\nKW\tAnna Kowalska\t18\nMN\tMarek Nowak\t12\n");
    // An empty table and no current cell; the pasted header line is not added as a row, so only
    // the two teachers come back.
    teachers->setRowCount(0);
    teachers->setCurrentCell(-1, -1);
    QTest::keyClick(teachers, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(shownRows(teachers), (QStringList{"KW | Anna Kowalska | 18", "MN | Marek Nowak | 12"}));
}

void TeachersWindowTest::rename_shortNameInTheAssignmentToo_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("teachers");
    QTest::addColumn<QStringList>("assigned");
    QTest::addColumn<QStringList>("notices");

    // Renaming KW to AK also renames both assignment rows, the lower-case kw included, with no
    // notice.
    QTest::newRow("renamed") << "AK" << QStringList{"AK", "MN"} << QStringList{"AK", "AK"} << QStringList();
    // mn matches MN regardless of case, so the rename is refused with a notice and both tables
    // stay as they were.
    QTest::newRow("another's") << "mn" << QStringList{"KW", "MN"} << QStringList{"KW", "kw"}
                               << QStringList{"Skrót mn ma już inny nauczyciel."};
}

void TeachersWindowTest::rename_shortNameInTheAssignmentToo()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, teachers);
    QFETCH(QStringList, assigned);
    QFETCH(QStringList, notices);
    ShownWindow shown;

    // Row 0, column 0 is KW's short name.
    typeIntoCell(shown.window.teachersTable, 0, 0, typed);

    QStringList names;
    // Read back from the window's tables, not from the files, which are not saved here.
    for (const Teacher &teacher : shown.window.tables().teachers)
        names << teacher.shortName;
    QCOMPARE(names, teachers);
    names.clear();
    for (const AssignmentRow &row : shown.window.tables().assignment)
        names << row.teacher;
    QCOMPARE(names, assigned);
    QStringList shownNotices;
    for (const ScriptedDialogs::Question &notice : shown.dialogs.notices)
        shownNotices << notice.text;
    QCOMPARE(shownNotices, notices);
}

void TeachersWindowTest::buttons_addAndRemoveRowsByTheirKeys()
{
    ShownWindow shown;
    TextTable *assignment = shown.window.assignmentTable;

    // Alt+P picks the assignment tab from whichever widget has the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
    QCOMPARE(shown.window.tabs->currentWidget(), assignment);
    // The added row goes after the two read from the file and becomes the current row, 2.
    pressButtonKey(shown.window.addButton, Qt::Key_W);
    QCOMPARE(assignment->rowCount(), 3);
    QCOMPARE(assignment->currentRow(), 2);
    typeIntoCell(assignment, 2, 0, "2B");
    assignment->clearSelection();
    // Only column 0 of the first two rows is selected, yet both rows go: removal takes every row
    // the selection touches, leaving the added 2B row.
    assignment->setRangeSelected({0, 0, 1, 0}, true);
    pressButtonKey(shown.window.removeButton, Qt::Key_U);

    QCOMPARE(shownRows(assignment), QStringList{"2B |  | "});
    // Removing assignment rows leaves the teachers alone.
    QCOMPARE(shown.window.tables().teachers.size(), 2);
}

void TeachersWindowTest::save_asksAboutAnotherEditorsSave_data()
{
    QTest::addColumn<bool>("overwrite");
    QTest::newRow("overwritten") << true;
    QTest::newRow("kept") << false;
}

void TeachersWindowTest::save_asksAboutAnotherEditorsSave()
{
    QFETCH(bool, overwrite);
    ShownWindow shown;
    // Another editor's version, written after the window read the file, so the window's copy is
    // out of date.
    const QByteArray theirs = AssignmentFile + "2B\tBiologia\tMN\n";
    shown.folder.writeFile("PLAN/przydzial.txt", theirs);
    // An unsaved edit in the teachers table, so saving has something to write.
    typeIntoCell(shown.window.teachersTable, 1, 1, "Marek Nowak-Kowalski");

    // Yes to the save, then the case's answer to the question about the changed file.
    shown.dialogs.answers = {true, overwrite};
    shown.window.saveButton->click();

    QCOMPARE(shown.questions(),
             (QStringList{"Zapisać nauczycieli i przydział ?",
                          "Plik przydzial.txt został w międzyczasie zmieniony przez kogoś innego. Zapisać mimo to ?"}));
    // The overwrite question defaults to No.
    QVERIFY(!shown.dialogs.questions[1].yesIsDefault);
    // When kept, neither file is written (nauczyciele.txt lacks the new name) and the edits stay
    // unsaved, so the save is all or nothing.
    QCOMPARE(shown.folder.readFile("PLAN/przydzial.txt") == theirs, !overwrite);
    QCOMPARE(shown.folder.readFile("PLAN/nauczyciele.txt").contains("Nowak-Kowalski"), overwrite);
    QCOMPARE(shown.window.holdsUnsavedEdits(), !overwrite);
}

void TeachersWindowTest::close_asksAboutUnsavedEdits_data()
{
    QTest::addColumn<UserDialogs::Answer>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("saved");

    // Yes saves and closes, No closes without saving, Cancel keeps the window open with its edits.
    QTest::newRow("yes") << UserDialogs::Answer::Yes << true << true;
    QTest::newRow("no") << UserDialogs::Answer::No << true << false;
    QTest::newRow("cancel") << UserDialogs::Answer::Cancel << false << false;
}

void TeachersWindowTest::close_asksAboutUnsavedEdits()
{
    QFETCH(UserDialogs::Answer, answer);
    QFETCH(bool, closed);
    QFETCH(bool, saved);
    ShownWindow shown;
    // Changes KW's load from 18 to 20.
    typeIntoCell(shown.window.teachersTable, 0, 2, "20");

    shown.dialogs.choices = {answer};
    // Escape asks to close the window.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

    QCOMPARE(shown.questions(), QStringList{"Zapisać zmiany w nauczycielach i przydziale ?"});
    QCOMPARE(shown.window.isVisible(), !closed);
    QCOMPARE(shown.folder.readFile("PLAN/nauczyciele.txt").contains("Anna Kowalska\t20"), saved);
    // Shown again, the window shows the files unless edits wait.
    shown.window.showTables(readSchool(shown.folder.path()));
    // 18 only after No: a save puts 20 in the file, and after Cancel the waiting edit survives the
    // reload.
    QCOMPARE(shown.window.tables().teachers.first().load, closed && !saved ? 18 : 20);
}

QTEST_MAIN(TeachersWindowTest)
#include "tst_teachers_window.moc"
