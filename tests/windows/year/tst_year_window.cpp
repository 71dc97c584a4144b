/*
 * Tests the school-year window against a scratch working folder, with scripted answers standing in
 * for the user's replies to dialogs. Each test builds a ShownWindow, which writes the year's file
 * unless given none, shows the window for a fixed day and waits until it is active so that typed
 * keys reach it. The test then types, presses buttons or keys and checks three things: the texts
 * of the questions and notices asked, the bytes of PLAN/rok.txt, and whether the window still
 * holds unsaved edits.
 */
#include "core/year/year_file.h"
#include "support/core/working_folder.h"
#include "support/windows/scripted_dialogs.h"
#include "support/windows/table_typing.h"
#include "windows/teachers/text_table.h"
#include "windows/year/year_window.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// The day every test shows the window for, so the proposed school year is 2026/2027.
const QDate Today(2026, 10, 1);
// The year 2026/2027 kept with two holidays, the winter break of the region
// and a free day of the school's.
const QByteArray Kept = "Od\tDo\tRodzaj\tNazwa\n2026-09-01\t2027-06-25\trok szkolny\n"
                        "2026-11-11\t2026-11-11\tświęto\tNiepodległość\n2027-02-15\t2027-02-28\tprzerwa\tFerie zimowe\n"
                        "2027-05-04\t\twolne\tEgzamin\n";

// Flattens the table so that one string compare checks a whole row: cells are joined with " | ",
// giving for example "2026-11-11 | 2026-11-11 | święto | Niepodległość".
QStringList shownRows(const TextTable *table)
{
    QStringList rows;
    for (const QStringList &row : table->rows())
        rows << row.join(" | ");
    return rows;
}

// A working folder with the year's file, unless none is given, and the
// window shown on it.
struct ShownWindow {
    // Members are built in declaration order, and the window takes both dialogs and the folder's
    // path, so folder and dialogs must stay declared above window.
    WorkingFolder folder{{"PLAN"}};
    ScriptedDialogs dialogs;
    YearWindow window{dialogs, folder.path()};

    // The default is the year kept; an empty array means the window opens on a folder with no year
    // file.
    explicit ShownWindow(const QByteArray &kept = Kept)
    {
        if (!kept.isEmpty())
            folder.writeFile("PLAN/rok.txt", kept);
        window.showYear(Today);
        window.show();
        // Later key clicks go to the focused widget, so a window that never became active would
        // make each test fail for an unrelated reason; qFatal stops the whole run instead.
        if (!QTest::qWaitForWindowActive(&window))
            qFatal("the window was not shown");
    }

    // Only the texts are compared here; tests that check other fields of a question read
    // dialogs.questions directly.
    QStringList questions() const
    {
        QStringList texts;
        for (const ScriptedDialogs::Question &question : dialogs.questions)
            texts << question.text;
        return texts;
    }
    QStringList notices() const
    {
        QStringList texts;
        for (const ScriptedDialogs::Question &notice : dialogs.notices)
            texts << notice.text;
        return texts;
    }
};

// A row added by its button and typed in, field by field.
void addRow(ShownWindow &shown, const QStringList &fields)
{
    // The table's new row is taken to be its last, so each field is typed into rowCount() - 1,
    // column by column. A shorter list leaves the trailing columns untyped.
    pressButtonKey(shown.window.addButton, Qt::Key_W);
    TextTable *table = shown.window.daysOffTable;
    for (int column = 0; column < fields.size(); ++column)
        typeIntoCell(table, table->rowCount() - 1, column, fields[column]);
}

} // namespace

class YearWindowTest : public QObject {
    Q_OBJECT

private slots:
    void shown_theYearKept();
    void shown_theProposalWhenNoneIsKept();
    void propose_keepsTheSchoolsOwnRows();
    void save_asksFirst_data();
    void save_asksFirst();
    void save_rowThatCannotBeReadSaid();
    void save_asksAboutAnotherEditorsSave_data();
    void save_asksAboutAnotherEditorsSave();
    void close_asksAboutUnsavedEdits_data();
    void close_asksAboutUnsavedEdits();
};

void YearWindowTest::shown_theYearKept()
{
    ShownWindow shown;
    // The "rok szkolny" row fills the two date fields and is not shown among the table's rows.
    QCOMPARE(shown.window.firstDayEdit->date(), QDate(2026, 9, 1));
    QCOMPARE(shown.window.lastDayEdit->date(), QDate(2027, 6, 25));
    // The free day kept with an empty end date is shown ending on its first day.
    QCOMPARE(shownRows(shown.window.daysOffTable), (QStringList{"2026-11-11 | 2026-11-11 | święto | Niepodległość",
                                                                "2027-02-15 | 2027-02-28 | przerwa | Ferie zimowe",
                                                                "2027-05-04 | 2027-05-04 | wolne | Egzamin"}));
    QVERIFY(!shown.window.noteLabel->isVisible());
    // A year just read from the file is not an edit.
    QVERIFY(!shown.window.holdsUnsavedEdits());
}

void YearWindowTest::shown_theProposalWhenNoneIsKept()
{
    // No file is written, so the window proposes a year on its own.
    ShownWindow shown(QByteArray{});
    QCOMPARE(shown.window.firstDayEdit->date(), QDate(2026, 9, 1));
    QCOMPARE(shown.window.lastDayEdit->date(), QDate(2027, 6, 25));
    const QStringList rows = shownRows(shown.window.daysOffTable);
    QCOMPARE(rows.first(), "2026-11-01 | 2026-11-01 | święto | Wszystkich Świętych");
    QVERIFY(rows.contains("2026-12-23 | 2026-12-31 | przerwa | Zimowa przerwa świąteczna"));
    QCOMPARE(rows.last(), "2027-05-27 | 2027-05-27 | święto | Boże Ciało");
    QVERIFY(shown.window.noteLabel->isVisible());
    QVERIFY(shown.window.noteLabel->text().startsWith("Rok szkolny nie jest ustawiony"));
    // Shown, not saved: closing asks nothing and leaves no file.
    QVERIFY(!shown.window.holdsUnsavedEdits());
    // The proposal stays in the window only; nothing is written until it is saved.
    QVERIFY(!QFile::exists(shown.folder.path("PLAN/rok.txt")));
}

// The year kept is last year's: the proposal gives this year's dates,
// holidays and breaks; the winter break and the free day the school typed
// stay for the user to move, the holiday of the year kept is gone.
void YearWindowTest::propose_keepsTheSchoolsOwnRows()
{
    ShownWindow shown("Od\tDo\tRodzaj\tNazwa\n2025-09-01\t2026-06-26\trok szkolny\n"
                      "2025-11-11\t2025-11-11\tświęto\tNiepodległość\n2026-02-16\t2026-03-01\tprzerwa\tFerie\n"
                      "2026-05-05\t\twolne\tEgzamin\n");

    // The rows of last year's file that the school typed are appended after the proposed rows.
    // That is why the last three rows are the final proposed holiday followed by the two kept
    // rows, still holding their 2026 dates.
    pressButtonKey(shown.window.proposeButton, Qt::Key_P);

    QCOMPARE(shown.window.firstDayEdit->date(), QDate(2026, 9, 1));
    QCOMPARE(shown.window.lastDayEdit->date(), QDate(2027, 6, 25));
    const QStringList rows = shownRows(shown.window.daysOffTable);
    QVERIFY(!rows.contains("2025-11-11 | 2025-11-11 | święto | Niepodległość"));
    QCOMPARE(rows.first(), "2026-11-01 | 2026-11-01 | święto | Wszystkich Świętych");
    QCOMPARE(rows.sliced(rows.size() - 3),
             (QStringList{"2027-05-27 | 2027-05-27 | święto | Boże Ciało", "2026-02-16 | 2026-03-01 | przerwa | Ferie",
                          "2026-05-05 | 2026-05-05 | wolne | Egzamin"}));
    // A proposal that replaces what was read counts as an edit.
    QVERIFY(shown.window.holdsUnsavedEdits());
}

void YearWindowTest::save_asksFirst_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

void YearWindowTest::save_asksFirst()
{
    QFETCH(bool, yes);
    ShownWindow shown;
    addRow(shown, {"2027-04-30", "", "wolne", "Matury"});

    // The single scripted answer is used for the one question that save asks.
    shown.dialogs.answers = {yes};
    pressButtonKey(shown.window.saveButton, Qt::Key_Z);

    QCOMPARE(shown.questions(), QStringList{"Zapisać rok szkolny ?"});
    // The saved file ends its lines with "\r\n", and the empty end date is written out as the
    // start date.
    QCOMPARE(shown.folder.readFile("PLAN/rok.txt").endsWith("2027-04-30\t2027-04-30\twolne\tMatury\r\n"), yes);
    QCOMPARE(shown.window.holdsUnsavedEdits(), !yes);
}

// Nothing is asked nor saved until every row can be read.
void YearWindowTest::save_rowThatCannotBeReadSaid()
{
    ShownWindow shown;
    // This row gets row number 4 in the notice, after the three rows kept; the next row gets
    // number 5.
    addRow(shown, {"30.04.2027", "", "wolne"});
    addRow(shown, {"2027-05-10", "2027-05-12", "ferie"});

    pressButtonKey(shown.window.saveButton, Qt::Key_Z);

    // Every unreadable row is listed in one notice, one line per row.
    QCOMPARE(shown.notices(), QStringList{"Wiersz 4: data „30.04.2027” nie jest datą RRRR-MM-DD.\nWiersz 5: rodzaj "
                                          "„ferie” nie jest żadnym z: rok szkolny, święto, przerwa, wolne."});
    QCOMPARE(shown.questions(), QStringList());
    // The file is byte-for-byte the "\n" text written at the start, so it was not rewritten.
    QCOMPARE(shown.folder.readFile("PLAN/rok.txt"), Kept);
}

void YearWindowTest::save_asksAboutAnotherEditorsSave_data()
{
    QTest::addColumn<bool>("overwrite");
    QTest::newRow("overwritten") << true;
    QTest::newRow("kept") << false;
}

void YearWindowTest::save_asksAboutAnotherEditorsSave()
{
    QFETCH(bool, overwrite);
    ShownWindow shown;
    // Another editor's save appears after the window has read the file.
    const QByteArray theirs = Kept + "2027-06-01\t\twolne\tDzień dziecka\n";
    shown.folder.writeFile("PLAN/rok.txt", theirs);
    // Row 1, column 3 is the name of the winter break.
    typeIntoCell(shown.window.daysOffTable, 1, 3, "Ferie zimowe (mazowieckie)");

    // The first answer agrees to save; the second decides whether to overwrite the other editor's
    // file.
    shown.dialogs.answers = {true, overwrite};
    shown.window.saveButton->click();

    QCOMPARE(shown.questions(),
             (QStringList{"Zapisać rok szkolny ?",
                          "Plik rok.txt został w międzyczasie zmieniony przez kogoś innego. Zapisać mimo to ?"}));
    // The overwrite question must not default to yes, so a hurried Enter keeps the other editor's
    // file.
    QVERIFY(!shown.dialogs.questions[1].yesIsDefault);
    // Declining leaves the other editor's bytes in place and keeps the window's edits unsaved.
    QCOMPARE(shown.folder.readFile("PLAN/rok.txt") == theirs, !overwrite);
    QCOMPARE(shown.window.holdsUnsavedEdits(), !overwrite);
}

void YearWindowTest::close_asksAboutUnsavedEdits_data()
{
    // Closing takes a three-way answer, so the scripted reply goes in choices rather than answers.
    QTest::addColumn<UserDialogs::Answer>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("saved");

    QTest::newRow("yes") << UserDialogs::Answer::Yes << true << true;
    QTest::newRow("no") << UserDialogs::Answer::No << true << false;
    QTest::newRow("cancel") << UserDialogs::Answer::Cancel << false << false;
}

// The last day moved a year on by its field's key, as the user does.
void YearWindowTest::close_asksAboutUnsavedEdits()
{
    QFETCH(UserDialogs::Answer, answer);
    QFETCH(bool, closed);
    QFETCH(bool, saved);
    ShownWindow shown;
    shown.window.lastDayEdit->setFocus();
    QTest::keyClick(shown.window.lastDayEdit, Qt::Key_Up);
    QCOMPARE(shown.window.lastDayEdit->date(), QDate(2028, 6, 25));

    shown.dialogs.choices = {answer};
    // Escape on the focused field asks to close the window, which triggers the question about
    // unsaved edits.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

    QCOMPARE(shown.questions(), QStringList{"Zapisać zmiany w roku szkolnym ?"});
    // Only Cancel keeps the window open.
    QCOMPARE(shown.window.isVisible(), !closed);
    QCOMPARE(shown.folder.readFile("PLAN/rok.txt").contains("2026-09-01\t2028-06-25\trok szkolny"), saved);
    // Shown again, the window shows the file unless edits wait.
    shown.window.showYear(Today);
    // After yes, the file holds 2028-06-25; after no, the file still holds 2027-06-25 and the
    // window shows it again; after cancel, the waiting edit keeps 2028-06-25 on screen.
    QCOMPARE(shown.window.lastDayEdit->date(), closed && !saved ? QDate(2027, 6, 25) : QDate(2028, 6, 25));
}

// QTEST_MAIN creates the QApplication the widgets need. The moc include is required because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(YearWindowTest)
#include "tst_year_window.moc"
