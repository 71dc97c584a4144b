/*
 * Tests the one-day substitutions window and the monthly summary window against a small school
 * written into a temporary working folder. writeTestSchool lays down five classes and
 * tab-separated teacher and assignment files. ShownWindow builds the folder, scripted dialogs,
 * scripted print dialogs and print font, hands them to a SubstitutionsWindow and shows it at the
 * Monday. Tests drive the window as a user would, with focus, Space, Return and Alt accelerators,
 * and read lists and tables back through listTexts and tableRows. The scripted dialogs are primed
 * with answers before a step and record each question asked; files the window writes are read back
 * from the folder.
 */
#include "core/print/print_font.h"
#include "core/school/school.h"
#include "core/substitutions/substitution_file.h"
#include "core/teachers/teacher_files.h"
#include "support/core/school_builder.h"
#include "support/core/working_folder.h"
#include "support/windows/scripted_dialogs.h"
#include "support/windows/scripted_print_dialogs.h"
#include "support/windows/test_program.h"
#include "support/windows/widget_texts.h"
#include "windows/school/whole_table.h"
#include "windows/substitutions/absence_list.h"
#include "windows/substitutions/substitution_month_window.h"
#include "windows/substitutions/substitutions_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

namespace {

// Monday 14 December 2026. AB teaches physics to 1A at lessons 3 and 4. At
// lesson 3 BF (physics at lessons 1 and 5) and CC (chemistry at 2 and 4) are
// in school anyway; FM (1B) and GP (2B) teach then. At lesson 4 CC teaches.
const QDate Monday(2026, 12, 14);

// A header row, then one row per teacher: abbreviation, full name and a number; the five
// abbreviations are those described above.
const QByteArray TeachersFile = "Skrót\tImię i nazwisko\tPensum\nAB\tAnna Bąk\t18\nBF\tBarbara Fik\t18\n"
                                "CC\tCezary Cis\t18\nFM\tFilip Mak\t18\nGP\tGrażyna Pyka\t18\n";
// One teacher per class and subject. BF's 2A and CC's 3A lessons are what put BF and CC in school
// around lesson 3.
const QByteArray AssignmentFile = "Klasa\tPrzedmiot\tNauczyciel\n1A\tFizyka\tAB\n1B\tMatematyka\tFM\n"
                                  "2A\tFizyka\tBF\n2B\tPolski\tGP\n3A\tChemia\tCC\n";

void writeTestSchool(const WorkingFolder &folder)
{
    // Each class gives its name, its lessons and, for 1A only, five bell times. The third of
    // these, 9:50-10:35, is the time LessonOfAB3 shows for lesson 3, and the number after @
    // reappears there after the subject.
    writeSchool(folder.path(), {.classes = {{"1A",
                                             {"0/3 Fizyka@12", "0/4 Fizyka@12"},
                                             {"8:00-8:45", "8:55-9:40", "9:50-10:35", "10:45-11:30", "11:40-12:25"}},
                                            {"1B", {"0/3 Matematyka@14"}},
                                            {"2A", {"0/1 Fizyka@12", "0/5 Fizyka@12"}},
                                            {"2B", {"0/3 Polski@21"}},
                                            {"3A", {"0/2 Chemia@13", "0/4 Chemia@13"}}}});
    // Written into the PLAN folder the WorkingFolder was created with.
    folder.writeFile("PLAN/nauczyciele.txt", TeachersFile);
    folder.writeFile("PLAN/przydzial.txt", AssignmentFile);
}

TeacherTablesRead teachersOf(const School &school)
{
    // The school's class names, so the assignment file's classes can be checked against them.
    QStringList names;
    for (const SchoolClass &schoolClass : school.classes)
        names << schoolClass.name;
    return teacherTablesFromFiles(TeachersFile, AssignmentFile, names);
}

// Ticks or unticks an entry as the user does: made current, then Space.
void toggle(AbsenceList *absences, int row)
{
    // Focus first so the Space press reaches the list; making a row current does not tick it by
    // itself.
    absences->list->setFocus();
    absences->list->setCurrentRow(row);
    QTest::keyClick(absences->list, Qt::Key_Space);
}

// The school in a working folder, and the window shown on it at Monday.
struct ShownWindow {
    // Members are built in declaration order: the folder exists before printFont and window take
    // its path, and both dialog objects exist before the window receives them.
    WorkingFolder folder{{"PLAN"}};
    ScriptedDialogs dialogs;
    ScriptedPrintDialogs printDialogs;
    PrintFont printFont{folder.path()};
    SubstitutionsWindow window{dialogs, printDialogs, printFont, folder.path()};

    // The school files are written after the window is constructed and read only when showAt calls
    // showSchool.
    ShownWindow()
    {
        writeTestSchool(folder);
        showAt(window);
        // Stops the run at once if the window never becomes active, since the key presses in the
        // tests depend on it.
        if (!QTest::qWaitForWindowActive(&window))
            qFatal("the window was not shown");
    }

    void showAt(SubstitutionsWindow &shown, QDate date = Monday)
    {
        // Reads the school from the files each time, so a second window shown here sees what an
        // earlier one saved.
        const School school = readSchool(folder.path());
        shown.showSchool(school, teachersOf(school), date);
        shown.show();
    }

    // AB absent for the whole day, BF chosen for lesson 3.
    void coverABsFirstLesson()
    {
        // Row 0 is AB. Ticking AB for the whole day puts lesson 3 first, and its choice row 0 is
        // BF.
        toggle(window.teacherList, 0);
        window.choiceList->setFocus();
        window.choiceList->setCurrentRow(0);
        // Return picks the current choice; the table then moves on to lesson 4.
        QTest::keyClick(window.choiceList, Qt::Key_Return);
    }

    QStringList questions() const
    {
        // Question texts in the order the window asked them.
        QStringList texts;
        for (const ScriptedDialogs::Question &question : dialogs.questions)
            texts << question.text;
        return texts;
    }
};

// The cells of a table row: lesson, time, class, subject, room and absent teacher, then the cover,
// which stays empty until one is chosen; tests append the cover's text.
const QString LessonOfAB3 = "3 | 9:50-10:35 | 1A | Fizyka | 12 | AB | ";
const QString LessonOfAB4 = "4 | 10:45-11:30 | 1A | Fizyka | 12 | AB | ";

} // namespace

class SubstitutionsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void absences_listTheirLessons_data();
    void absences_listTheirLessons();
    void candidates_rankedWithReasonsAndPicked();
    void classAway_freesItsTeacherAndNeedsNoCover();
    void savedDay_shownAgain();
    void dateChange_asksAboutUnsavedEdits_data();
    void dateChange_asksAboutUnsavedEdits();
    void save_asksAboutAnotherEditorsSave_data();
    void save_asksAboutAnotherEditorsSave();
    void problems_listedNeverDropped();
    void print_theDayAsHeldByName_data();
    void print_theDayAsHeldByName();
    void publish_theKeptDayOnTheSite_data();
    void publish_theKeptDayOnTheSite();
    void month_countsStoredDaysAndCopies();
    void commands_openAtTodayAndThisMonth();
};

void SubstitutionsWindowTest::initTestCase()
{
    // Keeps the application running when a test's window is destroyed, so later tests can show
    // their own.
    QApplication::setQuitOnLastWindowClosed(false);
}

void SubstitutionsWindowTest::absences_listTheirLessons_data()
{
    // Rows: the lessons typed for AB, the table rows expected and the hint shown under the field.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("lessons");
    QTest::addColumn<QString>("hint");

    QTest::newRow("the whole day") << "" << QStringList{LessonOfAB3, LessonOfAB4} << "puste: cały dzień";
    QTest::newRow("one lesson") << "3" << QStringList{LessonOfAB3} << "puste: cały dzień";
    // Of 4-6, only lesson 4 is AB's, so only that row appears.
    QTest::newRow("a range") << "4-6" << QStringList{LessonOfAB4} << "puste: cały dzień";
    // Text that names no lessons leaves AB absent for the whole day and switches the hint to the
    // accepted form.
    QTest::newRow("not lessons: the whole day still")
        << "x" << QStringList{LessonOfAB3, LessonOfAB4} << "lekcje od 1 do 13, np. 1-3, 5";
    // With the range left open, only the lesson before the dash is listed, and the hint shows the
    // accepted form.
    QTest::newRow("half a range: the lessons before it")
        << "3-" << QStringList{LessonOfAB3} << "lekcje od 1 do 13, np. 1-3, 5";
}

void SubstitutionsWindowTest::absences_listTheirLessons()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, lessons);
    QFETCH(QString, hint);
    ShownWindow shown;
    // AB is first in the teacher list, and the date field starts at the date passed to showSchool.
    QCOMPARE(listTexts(shown.window.teacherList->list).first(), "Anna Bąk (AB)");
    QCOMPARE(shown.window.dateField->date(), Monday);

    toggle(shown.window.teacherList, 0);
    // Alt+E is the lessons field's accelerator; the focus check proves the typing goes into that
    // field.
    QTest::keyClick(shown.window.teacherList->list, Qt::Key_E, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), shown.window.teacherList->lessonsField);
    QTest::keyClicks(shown.window.teacherList->lessonsField, typed);

    QCOMPARE(tableRows(shown.window.lessonTable), lessons);
    QCOMPARE(shown.window.teacherList->lessonsHint->text(), hint);
    // The hint is also the field's accessible description, so screen readers get it too.
    QCOMPARE(shown.window.teacherList->lessonsField->accessibleDescription(), hint);
    // Ticking a teacher alone counts as an unsaved edit.
    QVERIFY(shown.window.holdsUnsavedEdits());
}

// The lesson's own classes are never offered to join, and this day's
// choices count among the month's substitutions.
void SubstitutionsWindowTest::candidates_rankedWithReasonsAndPicked()
{
    ShownWindow shown;
    toggle(shown.window.teacherList, 0);

    QCOMPARE(shown.window.choiceHeading->text(), "Lekcja 3: 1A Fizyka, za AB");
    // Candidates come first, then cancelling, then joining 1A with each class that has lesson 3:
    // 1B and 2B. BF and CC both teach before and after; BF also teaches physics.
    QCOMPARE(listTexts(shown.window.choiceList),
             (QStringList{"Barbara Fik (BF): lekcje przed i po; uczy: Fizyka; zastępstw w miesiącu: 0",
                          "Cezary Cis (CC): lekcje przed i po; zastępstw w miesiącu: 0", "odwołana", "łączona z 1B",
                          "łączona z 2B"}));
    // An item's accessible description is its reasons without the name.
    QCOMPARE(shown.window.choiceList->item(0)->data(Qt::AccessibleDescriptionRole).toString(),
             "lekcje przed i po; uczy: Fizyka; zastępstw w miesiącu: 0");
    QCOMPARE(shown.window.choiceList->accessibleDescription(), "Lekcja 3: 1A Fizyka, za AB");

    shown.window.choiceList->setFocus();
    shown.window.choiceList->setCurrentRow(0);
    QTest::keyClick(shown.window.choiceList, Qt::Key_Return);
    // Picking moves the table to its next row, lesson 4.
    QCOMPARE(shown.window.lessonTable->currentRow(), 1);
    // BF's month count is now 1: the choice just made for lesson 3 counts before any save.
    QCOMPARE(listTexts(shown.window.choiceList).first(),
             "Barbara Fik (BF): lekcje przed i po; uczy: Fizyka; zastępstw w miesiącu: 1");
    // CC teaches at lesson 4, so FM and GP follow BF there and CC is not offered.
    QCOMPARE(listTexts(shown.window.choiceList).mid(1, 2),
             (QStringList{"Filip Mak (FM): zastępstw w miesiącu: 0", "Grażyna Pyka (GP): zastępstw w miesiącu: 0"}));
    // The second-to-last row, which the result below shows cancels lesson 4.
    shown.window.choiceList->setCurrentRow(int(shown.window.choiceList->count()) - 1 - 1);
    QSignalSpy picked(shown.window.pickButton, &QPushButton::clicked);
    // Alt+W clicks the pick button; the spy's wait runs the event loop until that click arrives.
    QTest::keyClick(shown.window.choiceList, Qt::Key_W, Qt::AltModifier);
    QVERIFY(picked.wait());

    QCOMPARE(tableRows(shown.window.lessonTable), (QStringList{LessonOfAB3 + "BF", LessonOfAB4 + "odwołana"}));
    // The stored cover is a substitute with the abbreviation BF.
    QCOMPARE(shown.window.day().lessons[0].cover, (Cover{Cover::Kind::Substitute, "BF", {}}));
    // Back on a covered lesson, its cover is the current choice.
    shown.window.lessonTable->setCurrentCell(0, 0);
    QCOMPARE(shown.window.choiceList->currentRow(), 0);
}

void SubstitutionsWindowTest::classAway_freesItsTeacherAndNeedsNoCover()
{
    ShownWindow shown;
    toggle(shown.window.teacherList, 0);
    // One entry per class of the school, in the school's order.
    const QStringList classes = listTexts(shown.window.classList->list);
    QCOMPARE(classes, (QStringList{"1A", "1B", "2A", "2B", "3A"}));

    // Row 3 is 2B. With 2B away for the whole day, GP, who teaches 2B at lesson 3, becomes a
    // candidate, and joining with 2B is no longer offered.
    toggle(shown.window.classList, 3);
    QCOMPARE(listTexts(shown.window.choiceList),
             (QStringList{"Barbara Fik (BF): lekcje przed i po; uczy: Fizyka; zastępstw w miesiącu: 0",
                          "Cezary Cis (CC): lekcje przed i po; zastępstw w miesiącu: 0",
                          "Grażyna Pyka (GP): zastępstw w miesiącu: 0", "odwołana", "łączona z 1B"}));

    shown.window.classList->list->setCurrentRow(0);
    shown.window.classList->lessonsField->setFocus();
    // 1A away at lesson 4 only, so AB's lesson 4 needs no cover and leaves the table.
    QTest::keyClicks(shown.window.classList->lessonsField, "4");
    QCOMPARE(tableRows(shown.window.lessonTable), QStringList{LessonOfAB3});
    // An empty lesson list means the whole day, as for 2B.
    QCOMPARE(shown.window.day().classesAway, (QList<ClassAway>{{"1A", {4}}, {"2B", {}}}));
}

void SubstitutionsWindowTest::savedDay_shownAgain()
{
    ShownWindow shown;
    shown.coverABsFirstLesson();
    // One yes, for the save question.
    shown.dialogs.answers = {true};
    QSignalSpy saved(shown.window.saveButton, &QPushButton::clicked);
    // Alt+Z clicks save; the spy waits for that click.
    QTest::keyClick(shown.window.choiceList, Qt::Key_Z, Qt::AltModifier);
    QVERIFY(saved.wait());

    QCOMPARE(shown.questions(), QStringList{"Zapisać zastępstwa na 14.12.2026 ?"});
    QVERIFY(!shown.window.holdsUnsavedEdits());
    // One tab-separated line per covered lesson, ending with CR LF, in the file named for the day.
    QVERIFY(shown.folder.readFile("PLAN/zastepstwa-2026-12-14.txt").contains("lekcja\t3\t1A\tFizyka\t12\tAB\tBF\r\n"));

    // A fresh window on the same folder and dialogs, to read the saved day back.
    SubstitutionsWindow again(shown.dialogs, shown.printDialogs, shown.printFont, shown.folder.path());
    shown.showAt(again);
    QCOMPARE(again.day(), shown.window.day());
    QCOMPARE(tableRows(again.lessonTable), (QStringList{LessonOfAB3 + "BF", LessonOfAB4}));
    QCOMPARE(again.teacherList->list->item(0)->checkState(), Qt::Checked);
    // Another date and back: the stored day again.
    again.dateField->setDate(Monday.addDays(1));
    QCOMPARE(again.lessonTable->rowCount(), 0);
    QCOMPARE(again.teacherList->list->item(0)->checkState(), Qt::Unchecked);
    // Coming back reads the stored day again.
    again.dateField->setDate(Monday);
    QCOMPARE(again.day(), shown.window.day());
}

void SubstitutionsWindowTest::dateChange_asksAboutUnsavedEdits_data()
{
    // Rows: the three-way answer to the unsaved-edits question, the date then shown and whether
    // the day was saved.
    QTest::addColumn<UserDialogs::Answer>("answer");
    QTest::addColumn<QDate>("shown");
    QTest::addColumn<bool>("saved");

    QTest::newRow("yes") << UserDialogs::Answer::Yes << Monday.addDays(1) << true;
    QTest::newRow("no") << UserDialogs::Answer::No << Monday.addDays(1) << false;
    // Cancel keeps the Monday and its edits.
    QTest::newRow("cancel") << UserDialogs::Answer::Cancel << Monday << false;
}

void SubstitutionsWindowTest::dateChange_asksAboutUnsavedEdits()
{
    QFETCH(UserDialogs::Answer, answer);
    QFETCH(QDate, shown);
    QFETCH(bool, saved);
    ShownWindow window;
    window.coverABsFirstLesson();

    // choices answers three-way questions, as answers does yes/no ones.
    window.dialogs.choices = {answer};
    window.window.dateField->setFocus();
    window.window.dateField->setCurrentSection(QDateTimeEdit::DaySection);
    // Up in the day section moves the date one day forward, which raises the question.
    QTest::keyClick(window.window.dateField, Qt::Key_Up);

    QCOMPARE(window.questions(), QStringList{"Zapisać zmiany w zastępstwach na 14.12.2026 ?"});
    QCOMPARE(window.window.dateField->date(), shown);
    QCOMPARE(window.window.day().date, shown);
    // Only Yes writes the Monday's file.
    QCOMPARE(QFile::exists(window.folder.path("PLAN/zastepstwa-2026-12-14.txt")), saved);
    // After Yes or No the next day is shown with no edits; only Cancel keeps them.
    QCOMPARE(window.window.holdsUnsavedEdits(), answer == UserDialogs::Answer::Cancel);
}

void SubstitutionsWindowTest::save_asksAboutAnotherEditorsSave_data()
{
    QTest::addColumn<bool>("overwrite");
    QTest::newRow("overwritten") << true;
    QTest::newRow("kept") << false;
}

void SubstitutionsWindowTest::save_asksAboutAnotherEditorsSave()
{
    QFETCH(bool, overwrite);
    ShownWindow shown;
    // Another editor's save of the day, with CC absent, written after the window showed the
    // Monday, so the file changed under it.
    const QByteArray theirs = substitutionFileBytes({Monday, {{"CC", {}}}, {}, {}});
    shown.folder.writeFile("PLAN/zastepstwa-2026-12-14.txt", theirs);
    shown.coverABsFirstLesson();

    // Yes to saving, then the second answer for the overwrite question.
    shown.dialogs.answers = {true, overwrite};
    shown.window.saveButton->click();

    QCOMPARE(shown.questions(), (QStringList{"Zapisać zastępstwa na 14.12.2026 ?",
                                             "Plik zastepstwa-2026-12-14.txt został w międzyczasie zmieniony przez "
                                             "kogoś innego. Zapisać mimo to ?"}));
    // The overwrite question defaults to No.
    QVERIFY(!shown.dialogs.questions[1].yesIsDefault);
    // The other editor's bytes stay exactly when overwriting is declined, and the edits then
    // remain unsaved.
    QCOMPARE(shown.folder.readFile("PLAN/zastepstwa-2026-12-14.txt") == theirs, !overwrite);
    QCOMPARE(shown.window.holdsUnsavedEdits(), !overwrite);
}

void SubstitutionsWindowTest::problems_listedNeverDropped()
{
    WorkingFolder folder({"PLAN"});
    writeTestSchool(folder);
    // A second writeSchool adds an unreadable class 9Z to the test school.
    writeSchool(folder.path(), {.unreadable = {"9Z"}});
    // The Monday's stored file has a row of an unknown kind; another file of the month has a
    // lesson number out of range.
    folder.writeFile("PLAN/zastepstwa-2026-12-14.txt", "Rodzaj\tLekcja\nurlop\t\n");
    folder.writeFile("PLAN/zastepstwa-2026-12-01.txt", "Rodzaj\tLekcja\nlekcja\t14\n");
    ScriptedDialogs dialogs;
    ScriptedPrintDialogs printDialogs;
    PrintFont printFont(folder.path());
    SubstitutionsWindow window(dialogs, printDialogs, printFont, folder.path());
    const School school = readSchool(folder.path());
    TeacherTablesRead teachers = teachersOf(school);
    // A problem added to the teacher tables read, to check it is listed with the window's own.
    teachers.problems << "przydzial.txt, wiersz 7: nie ma klasy 5Z";
    window.showSchool(school, teachers, Monday);
    window.show();

    // Unreadable class files are shown apart from the problem list.
    QVERIFY(window.unreadableList->text().contains("9Z.dat: Read beyond end of file"));
    const QStringList problems = window.problemList->text().split('\n');
    QCOMPARE(problems.first(), "Błędy w plikach:");
    QVERIFY(problems.contains("przydzial.txt, wiersz 7: nie ma klasy 5Z"));
    QVERIFY(problems.contains("zastepstwa-2026-12-14.txt, wiersz 2: wiersz nie jest nieobecnością, klasą poza "
                              "szkołą ani lekcją: „urlop”"));
    QVERIFY(problems.contains("zastepstwa-2026-12-01.txt, wiersz 2: lekcje „14” nie są numerami od 1 do 13"));
    // Listed exactly once, even though this file is also the day being shown.
    QCOMPARE(problems.count("zastepstwa-2026-12-14.txt, wiersz 2: wiersz nie jest nieobecnością, klasą poza "
                            "szkołą ani lekcją: „urlop”"),
             1);
}

void SubstitutionsWindowTest::print_theDayAsHeldByName_data()
{
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("printed") << true;
    QTest::newRow("print dialog cancelled") << false;
}

// Printed as the window holds it, saved or not.
void SubstitutionsWindowTest::print_theDayAsHeldByName()
{
    QFETCH(bool, confirmed);
    ShownWindow shown;
    shown.coverABsFirstLesson();
    // With printerConfirmed false, the scripted print dialog reports a cancel.
    shown.printDialogs.printerConfirmed = confirmed;
    QSignalSpy printed(shown.window.printButton, &QPushButton::clicked);
    // Alt+D clicks the print button.
    QTest::keyClick(shown.window.choiceList, Qt::Key_D, Qt::AltModifier);
    QVERIFY(printed.wait());

    // The print dialog opens once whatever the answer.
    QCOMPARE(shown.printDialogs.printDialogsShown, 1);
    QStringList texts;
    // section(' ', 2) keeps everything after the second space: the printed text, spaces included.
    for (const QString &call : std::as_const(shown.printDialogs.printer.calls)) {
        if (call.startsWith("text "))
            texts << call.section(' ', 2);
    }
    // Each expected text appears only when the print was confirmed.
    QCOMPARE(texts.contains("Zastępstwa na poniedziałek 14.12.2026"), confirmed);
    QCOMPARE(texts.contains("Anna Bąk (AB)"), confirmed);
    QCOMPARE(texts.contains("Barbara Fik (BF)"), confirmed);
    QCOMPARE(texts.contains("9:50-10:35"), confirmed);
    // Printing asks no question and saves nothing, so the edits stay unsaved.
    QVERIFY(shown.dialogs.questions.isEmpty());
    QVERIFY(shown.window.holdsUnsavedEdits());
}

void SubstitutionsWindowTest::publish_theKeptDayOnTheSite_data()
{
    QTest::addColumn<bool>("saved");
    QTest::newRow("saved first") << true;
    QTest::newRow("not saved: nothing written") << false;
}

void SubstitutionsWindowTest::publish_theKeptDayOnTheSite()
{
    QFETCH(bool, saved);
    ShownWindow shown;
    shown.coverABsFirstLesson();
    // The single answer decides the save question that publishing asks first.
    shown.dialogs.answers = {saved};
    shown.dialogs.teacherPages = true;
    // The folder the scripted folder question returns.
    shown.dialogs.folder = shown.folder.path("strony");
    QSignalSpy published(shown.window.publishButton, &QPushButton::clicked);
    // Alt+P clicks the publish button.
    QTest::keyClick(shown.window.choiceList, Qt::Key_P, Qt::AltModifier);
    QVERIFY(published.wait());

    QCOMPARE(shown.questions(), QStringList{"Zapisać zastępstwa na 14.12.2026 ?"});
    // The folder is asked for only after the day is saved; declining the save stops publishing.
    QCOMPARE(shown.dialogs.startFolders.size(), saved ? 1 : 0);
    QCOMPARE(QFile::exists(shown.folder.path("strony/zastepstwa-2026-12-14.html")), saved);
    if (!saved)
        return;
    const QString page = QString::fromUtf8(shown.folder.readFile("strony/zastepstwa-2026-12-14.html"));
    // Both teachers link to their own pages, since teacherPages is set.
    QVERIFY(page.contains("<td><a href=\"nauczyciel-ab.html\">Anna Bąk (AB)</a></td>"
                          "<td><a href=\"nauczyciel-bf.html\">Barbara Fik (BF)</a></td><td>12</td>"));
    QVERIFY(page.contains("<p class=\"stan\">Stan na 14.12.2026</p>"));
    QVERIFY(shown.folder.readFile("strony/index.html")
                .contains("<a href=\"zastepstwa-2026-12-14.html\">Zastępstwa na poniedziałek 14.12.2026</a>"));
    // The class page links to the day's page.
    QVERIFY(shown.folder.readFile("strony/1A.html")
                .contains("Zmiany w planie: <a href=\"zastepstwa-2026-12-14.html\">14.12.2026</a>"));
    // The last notice reports where the pages were written.
    QVERIFY(shown.dialogs.notices.last().text.startsWith("Zapisano strony WWW planu szkoły w folderze "));
}

void SubstitutionsWindowTest::month_countsStoredDaysAndCopies()
{
    WorkingFolder folder({"PLAN"});
    writeTestSchool(folder);
    // Days are saved directly through SubstitutionDays, without the window.
    SubstitutionDays days(folder.path());
    SubstitutionDay first{Monday, {{"AB", {}}}, {}, {}};
    first.lessons = {{3, "AB", {"1A"}, "Fizyka", "12", {Cover::Kind::Substitute, "BF", {}}},
                     {4, "AB", {"1A"}, "Fizyka", "12", {Cover::Kind::Cancelled, {}, {}}}};
    SubstitutionDay second{Monday.addDays(2), {{"CC", {2}}}, {}, {}};
    // The lowercase "bf" still counts for BF, which gives BF two substitutions.
    second.lessons = {{2, "CC", {"3A"}, "Chemia", "13", {Cover::Kind::Substitute, "bf", {}}}};
    // A day of the previous month, counted only after moving back a month.
    SubstitutionDay november{QDate(2026, 11, 30), {{"GP", {}}}, {}, {}};
    november.lessons = {{3, "GP", {"2B"}, "Polski", "21", {Cover::Kind::Substitute, "FM", {}}}};
    for (const SubstitutionDay &day : {first, second, november})
        days.save(day);
    const School school = readSchool(folder.path());

    SubstitutionMonthWindow window(folder.path());
    window.showMonth(teachersOf(school), Monday);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // The month and year come from the date passed to showMonth.
    QCOMPARE(window.monthBox->currentText(), "grudzień");
    QCOMPARE(window.yearBox->value(), 2026);
    // Counted by hand: BF took two lessons, AB missed two, CC one.
    QCOMPARE(tableRows(window.table),
             (QStringList{"AB | Anna Bąk | 0 | 2", "BF | Barbara Fik | 2 | 0", "CC | Cezary Cis | 0 | 1",
                          "FM | Filip Mak | 0 | 0", "GP | Grażyna Pyka | 0 | 0"}));
    window.table->setFocus();
    // Cleared first so the comparison cannot pass on text left from earlier.
    QGuiApplication::clipboard()->clear();
    QTest::keySequence(window.table, QKeySequence::Copy);
    // Copy gives a header row, then one tab-separated row per teacher, each ending in a newline.
    QCOMPARE(QGuiApplication::clipboard()->text(),
             "Nauczyciel\tImię i nazwisko\tZastępstwa\tNieobecności\nAB\tAnna Bąk\t0\t2\nBF\tBarbara Fik\t2\t0\n"
             "CC\tCezary Cis\t0\t1\nFM\tFilip Mak\t0\t0\nGP\tGrażyna Pyka\t0\t0\n");

    window.monthBox->setFocus();
    // Up in the month box moves to the previous month, where the earlier day gives FM one
    // substitution and GP one absence; mid(3) skips the rows of AB, BF and CC.
    QTest::keyClick(window.monthBox, Qt::Key_Up);
    QCOMPARE(tableRows(window.table).mid(3), (QStringList{"FM | Filip Mak | 1 | 0", "GP | Grażyna Pyka | 0 | 1"}));
    QCOMPARE(window.table->accessibleName(), "Zastępstwa w miesiącu");
}

// The pinned clock says 5 March 2024.
void SubstitutionsWindowTest::commands_openAtTodayAndThisMonth()
{
    WorkingFolder folder({"Admini", "PLAN"});
    writeTestSchool(folder);
    TestProgram t;
    TestMainWindow window(t);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The plan grid carries the commands as actions.
    auto *grid = control<PlanGrid>(window, "grid");
    for (const QString &command : QStringList{"Zastępstwa...", "Zastępstwa w miesiącu..."}) {
        const QList<QAction *> actions = grid->actions();
        // Matched without the '&', so the test does not depend on which letter is the accelerator.
        const auto action = std::ranges::find_if(
            actions, [&](const QAction *a) { return withoutMnemonic(a->text()) == command; });
        // The failure message names the command that was not found.
        QVERIFY2(action != actions.end(), qPrintable(command));
        (*action)->trigger();
    }

    // Both windows are children of the main window, looked up after the commands ran.
    auto *day = window.findChild<SubstitutionsWindow *>();
    QVERIFY(day && day->isVisible());
    // The day window opens at the pinned clock's day, and the month window at its month and year.
    QCOMPARE(day->dateField->date(), QDate(2024, 3, 5));
    // All five teachers are listed.
    QCOMPARE(listTexts(day->teacherList->list).size(), 5);
    auto *month = window.findChild<SubstitutionMonthWindow *>();
    QVERIFY(month && month->isVisible());
    QCOMPARE(month->monthBox->currentText(), "marzec");
    QCOMPARE(month->yearBox->value(), 2024);
}

QTEST_MAIN(SubstitutionsWindowTest)
#include "tst_substitutions_window.moc"
