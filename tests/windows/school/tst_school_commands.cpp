#include "core/timetable/plan_file.h"
#include "core/web/school_site.h"
#include "support/core/school_builder.h"
#include "support/core/site_folders.h"
#include "support/core/working_folder.h"
#include "support/windows/school_command_steps.h"
#include "support/windows/scripted_dialogs.h"
#include "support/windows/test_program.h"
#include "support/windows/widget_texts.h"
#include "windows/main_window/plan_f.h"
#include "windows/school/free_rooms_window.h"
#include "windows/school/room_week_window.h"
#include "windows/school/school_clash_window.h"
#include "windows/school/school_commands.h"
#include "windows/school/subject_hours_window.h"
#include "windows/timetable/plan_grid.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

void showActive(QWidget &window)
{
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

QString markOf(const PlanGrid *grid, int column, int row)
{
    return grid->item(row - 1, column)->data(PlanGrid::RoomTakenRole).toString();
}

// Starts editing a cell with its first key and types the rest into the
// editor, leaving it open.
void typeWithoutEnter(PlanGrid *grid, int column, int row, const QString &text)
{
    grid->setFocus();
    grid->setCurrentCell(row - 1, column);
    for (const QChar c : text)
        QTest::keyClicks(QApplication::focusWidget(), QString(c));
}

void typeIntoCell(PlanGrid *grid, int column, int row, const QString &text)
{
    typeWithoutEnter(grid, column, row, text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
}

// A cell as a grey-scale screen shows it, with no cell current or selected.
QImage greyCell(PlanGrid *grid, int column, int row)
{
    grid->setCurrentCell(12, 0);
    grid->clearSelection();
    const QRect rect = grid->visualItemRect(grid->item(row - 1, column));
    return grid->viewport()->grab(rect).toImage().convertToFormat(QImage::Format_Grayscale8);
}

int darkPixels(const QImage &grey)
{
    int dark = 0;
    for (int y = 0; y < grey.height(); ++y)
        for (int x = 0; x < grey.width(); ++x)
            dark += qGray(grey.pixel(x, y)) < 80;
    return dark;
}

// Class 1A read into a shown window. On Monday's first lesson 2B and 3C
// (written with blanks) hold room 12, and so does 1A's own file, which
// holds it on Tuesday too.
struct Class1AOnScreen : ProgramOnFolder {
    Class1AOnScreen()
    {
        writeSchool(folder.path(), {.classes = {{"2B", {"0/1 Fizyka@12"}},
                                                {"3C", {"0/1 Chemia@ 12 "}},
                                                {"1A", {"0/1 Biologia@12", "1/1 @12"}}}});
        showActive(window);
        openClass(window, "1", "A");
    }
};

const QString Taken = QStringLiteral("Sala 12 zajęta także przez: 2B (Fizyka), 3C (Chemia)");

const QString CheckClashes = QStringLiteral("Sprawdź kolizje w całej szkole...");
const QString PrintAll = QStringLiteral("Drukuj wszystkie klasy...");
const QString Publish = QStringLiteral("Zapisz plan szkoły jako strony WWW...");
const QString SubjectHoursCommand = QStringLiteral("Godziny przedmiotów...");
const QString FreeRoomsCommand = QStringLiteral("Wolne sale...");
const QString RoomWeekCommand = QStringLiteral("Plan sali...");
const QString PrintAllRooms = QStringLiteral("Drukuj plany wszystkich sal...");
const QString RenameCommand = QStringLiteral("Zamień w całej szkole...");

} // namespace

class SchoolCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void roomMark_whileTyping_data();
    void roomMark_whileTyping();
    void roomMark_keepsTypedTextAndNeverNamesOwnClass();
    void roomMark_seenOnGreyScreen();
    void clashWindow_countsUnsavedGridAndNamesUnreadableFiles();
    void clashWindow_withoutClashes();
    void clashWindow_rowOpensItsClassesInTurn_data();
    void clashWindow_rowOpensItsClassesInTurn();
    void clashWindow_failedReadLeavesTheClassOnScreen();
    void clashWindow_teachersAfterRoomsEachOpeningItsClasses();
    void hoursWindow_countsUnsavedGridAndCopiesForSpreadsheet();
    void freeRoomsWindow_opensAtTheLessonUnderWay();
    void roomWeekWindow_showsAndPrintsTheChosenRoom();
    void printAllRooms_aPageEachForTheDoors();
    void rename_previewThenWritesOthersAndEditsTheGrid();
    void rename_cancelledOrRefusedChangesNothing();
    void rename_previewListsEveryCell();
    void rename_refusedOrNamedBeforeAnyWrite_data();
    void rename_refusedOrNamedBeforeAnyWrite();
    void printAll_onePagePerClassInClassOrder();
    void printAll_theChosenPages();
    void printAll_cancelledPrintsNothing();
    void publish_writesPagesOrNothingWhenCancelled();
    void publish_teachersPagesOnlyWhenTicked();
    void publish_siteFolder_data();
    void publish_siteFolder();
    void publish_folderRefusedOrNew_data();
    void publish_folderRefusedOrNew();
    void unreadablePlans_leftOutOnlyWhenAsked_data();
    void unreadablePlans_leftOutOnlyWhenAsked();
    void nothingToPrintOrPublish_saysSo_data();
    void nothingToPrintOrPublish_saysSo();
};

void SchoolCommandsTest::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
}

void SchoolCommandsTest::roomMark_whileTyping_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("mark");
    QTest::newRow("taken room") << 2 << 1 << ""
                                << "12" << Taken;
    QTest::newRow("changed to a free room") << 2 << 1 << "12"
                                            << "13"
                                            << "";
    QTest::newRow("another day") << 6 << 1 << ""
                                 << "12"
                                 << "";
    QTest::newRow("another lesson") << 2 << 2 << ""
                                    << "12"
                                    << "";
}

void SchoolCommandsTest::roomMark_whileTyping()
{
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(QString, mark);
    Class1AOnScreen screen;
    PlanGrid *grid = screen.grid;
    grid->setCell(column, row, before);

    typeWithoutEnter(grid, column, row, typed);

    QVERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget())); // still editing
    const QTableWidgetItem *item = grid->item(row - 1, column);
    QCOMPARE(item->data(PlanGrid::RoomTakenRole).toString(), mark);
    QCOMPARE(item->toolTip(), mark);
    QCOMPARE(item->data(Qt::AccessibleDescriptionRole).toString(), mark);
    QCOMPARE(item->background() == QBrush(), mark.isEmpty());
}

// The mark is set from inside the cell editor: the text being typed must
// stay in the editor and end up in the cell. 1A's own room 12 never counts
// against 1A.
void SchoolCommandsTest::roomMark_keepsTypedTextAndNeverNamesOwnClass()
{
    Class1AOnScreen screen;
    PlanGrid *grid = screen.grid;
    const QString &taken = Taken;
    QCOMPARE(markOf(grid, 2, 1), taken);
    QCOMPARE(markOf(grid, 4, 1), QString()); // Tuesday's 12 is 1A's alone

    grid->setCell(2, 1, "");
    QCOMPARE(markOf(grid, 2, 1), QString());
    typeWithoutEnter(grid, 2, 1, "12");
    QCOMPARE(markOf(grid, 2, 1), taken);
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(editor);
    QCOMPARE(editor->text(), QStringLiteral("12"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    QCOMPARE(grid->cell(2, 1), QStringLiteral("12"));
    QCOMPARE(markOf(grid, 2, 1), taken);

    typeIntoCell(grid, 2, 1, "13");
    QCOMPARE(grid->cell(2, 1), QStringLiteral("13"));
    QCOMPARE(markOf(grid, 2, 1), QString());
}

// Red alone is lost on a grey-scale screen: the mark must also add dark
// pixels.
void SchoolCommandsTest::roomMark_seenOnGreyScreen()
{
    Class1AOnScreen screen;
    PlanGrid *grid = screen.grid;
    grid->setCell(2, 1, "12");
    QVERIFY(!markOf(grid, 2, 1).isEmpty());
    const QImage marked = greyCell(grid, 2, 1);

    grid->setRoomBookings(RoomBookings(QList<SchoolClass>()));
    QCOMPARE(markOf(grid, 2, 1), QString());
    QCOMPARE(grid->cell(2, 1), QStringLiteral("12"));
    const QImage plain = greyCell(grid, 2, 1);

    QCOMPARE(marked.size(), plain.size());
    QVERIFY(marked != plain);
    QVERIFY2(darkPixels(marked) >= darkPixels(plain) + 10,
             qPrintable(QString("dark pixels %1 marked, %2 plain").arg(darkPixels(marked)).arg(darkPixels(plain))));
}

// 1A's file holds a clash that its unsaved grid has removed, and the grid
// holds one its file has not: the grid counts.
void SchoolCommandsTest::clashWindow_countsUnsavedGridAndNamesUnreadableFiles()
{
    WorkingFolder folder({"Admini", "PLAN"});
    writeSchool(folder.path(), {.classes = {{"1A", {"2/3 Plastyka@30", "4/4 Muzyka@7"}},
                                            {"2B", {"2/3 Fizyka@50", "0/10 Biologia@12"}},
                                            {"3C", {"0/2 Chemia@12", "2/3 Muzyka@30", "4/4 @7"}},
                                            {"10A", {"2/3 Geografia@50", "0/10 WF@12"}}},
                                .unreadable = {"9Z"}});
    TestProgram t;
    TestMainWindow window(t);
    PlanGrid *grid = control<PlanGrid>(window, "grid");
    openClass(window, "1", "A");
    grid->setCell(1, 2, "Historia");
    grid->setCell(2, 2, "12");
    grid->setCell(10, 4, "");

    trigger(grid, CheckClashes);

    SchoolClashWindow *clashes = window.findChild<SchoolClashWindow *>();
    QVERIFY(clashes);
    QVERIFY(clashes->isVisible());
    QCOMPARE(clashes->table->accessibleName(), QStringLiteral("Kolizje w całej szkole"));
    QCOMPARE(clashes->windowTitle(), QStringLiteral("Kolizje w całej szkole"));
    QStringList header;
    for (int column = 0; column < clashes->table->columnCount(); ++column)
        header << clashes->table->horizontalHeaderItem(column)->text();
    QCOMPARE(header, QStringList({"Kolizja", "Dzień", "Lekcja", "Klasy"}));
    QCOMPARE(tableRows(clashes->table), QStringList({
                                            "Sala 12 | Poniedziałek | 2 | 1A (Historia), 3C (Chemia)",
                                            "Sala 12 | Poniedziałek | 10 | 2B (Biologia), 10A (WF)",
                                            "Sala 30 | Środa | 3 | 1A (Plastyka), 3C (Muzyka)",
                                            "Sala 50 | Środa | 3 | 2B (Fizyka), 10A (Geografia)",
                                        }));
    QCOMPARE(clashes->summary->text(), QStringLiteral("Kolizje sal: 4, nauczycieli: 0"));
    QVERIFY(!clashes->unreadableList->isHidden());
    QVERIFY2(clashes->unreadableList->text().contains("9Z.dat: Read beyond end of file"),
             qPrintable(clashes->unreadableList->text()));
    QCOMPARE(t.dialogs.errors, QStringList());

    // Checked again after another edit: the same window, its rows anew.
    grid->setCell(2, 2, "");
    trigger(grid, CheckClashes);
    QCOMPARE(window.findChild<SchoolClashWindow *>(), clashes);
    QCOMPARE(clashes->table->rowCount(), 3);
    QCOMPARE(clashes->table->item(0, 2)->text(), QStringLiteral("10"));
}

// The grid's unsaved lessons count; the copy is the table as the command
// line writes it, from the table's own Ctrl+C as from its button.
void SchoolCommandsTest::hoursWindow_countsUnsavedGridAndCopiesForSpreadsheet()
{
    WorkingFolder folder({"Admini", "PLAN"});
    writeSchool(folder.path(),
                {.classes = {{"1A", {"0/1 Fizyka"}}, {"2B", {"0/1 Fizyka", "1/2 fizyka ", "2/5 Biologia"}}},
                 .unreadable = {"9Z"}});
    TestProgram t;
    TestMainWindow window(t);
    PlanGrid *grid = control<PlanGrid>(window, "grid");
    showActive(window);
    openClass(window, "1", "A");
    grid->setCell(1, 1, "Chemia");

    trigger(grid, SubjectHoursCommand);

    auto *hours = window.findChild<SubjectHoursWindow *>();
    QVERIFY(hours);
    QVERIFY(hours->isVisible());
    QCOMPARE(hours->table->accessibleName(), QStringLiteral("Godziny przedmiotów"));
    QCOMPARE(tableRows(hours->table), QStringList({"0 | 1 | 0 | 1", "1 | 0 | 2 | 3"}));
    QCOMPARE(hours->table->verticalHeaderItem(1)->text(), QStringLiteral("2B"));
    QVERIFY(hours->unreadableList->text().contains("9Z.dat: Read beyond end of file"));
    const QString expected = "Klasa\tBiologia\tChemia\tFizyka\tRazem\n1A\t0\t1\t0\t1\n2B\t1\t0\t2\t3\n";

    QGuiApplication::clipboard()->clear();
    hours->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(hours));
    hours->table->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), hours->table);
    QTest::keySequence(hours->table, QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), expected);
    QGuiApplication::clipboard()->clear();
    for (QPushButton *button : hours->findChildren<QPushButton *>())
        if (button->text() == "Kopiuj")
            button->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), expected);
}

// The pinned clock says Tuesday 09:05, the second lesson by 1A's hours; the
// grid's unsaved room counts, and another day or lesson shows its rooms.
void SchoolCommandsTest::freeRoomsWindow_opensAtTheLessonUnderWay()
{
    WorkingFolder folder({"Admini", "PLAN"});
    writeSchool(folder.path(), {.classes = {{"1A", {"1/2 Fizyka@12"}, {"8:00-8:45", "8:55 – 9:40"}},
                                            {"2B", {"1/2 Chemia@lab", "2/1 WF@Sala gim."}}},
                                .unreadable = {"9Z"}});
    TestProgram t;
    TestMainWindow window(t);
    PlanGrid *grid = control<PlanGrid>(window, "grid");
    openClass(window, "1", "A");
    grid->setCell(4, 2, "7");

    trigger(grid, FreeRoomsCommand);

    auto *rooms = window.findChild<FreeRoomsWindow *>();
    QVERIFY(rooms);
    QVERIFY(rooms->isVisible());
    QCOMPARE(rooms->dayBox->currentText(), QStringLiteral("Wtorek"));
    QCOMPARE(rooms->lessonBox->value(), 2);
    const auto shown = [&] {
        QStringList texts;
        for (int row = 0; row < rooms->roomList->count(); ++row)
            texts << rooms->roomList->item(row)->text();
        return texts;
    };
    QCOMPARE(shown(), QStringList({"Sala gim."})); // 7 and lab are held, 12 is no longer written
    QVERIFY(rooms->unreadableList->text().contains("9Z.dat"));
    rooms->dayBox->setCurrentIndex(2);
    QCOMPARE(shown(), QStringList({"7", "lab", "Sala gim."}));
    rooms->lessonBox->setValue(1);
    QCOMPARE(shown(), QStringList({"7", "lab"}));
}

// A room twice on one day but at other lessons, and two rooms at one lesson,
// are no clashes.
void SchoolCommandsTest::clashWindow_withoutClashes()
{
    WorkingFolder folder({"Admini", "PLAN"});
    writeSchool(folder.path(),
                {.classes = {{"2B", {"0/1 Fizyka@12", "0/2 @14"}}, {"3C", {"0/2 Chemia@12", "0/1 @14"}}}});
    TestProgram t;
    TestMainWindow window(t);
    openClass(window, "1", "A");

    trigger(control<PlanGrid>(window, "grid"), CheckClashes);

    SchoolClashWindow *clashes = window.findChild<SchoolClashWindow *>();
    QVERIFY(clashes);
    QCOMPARE(clashes->summary->text(), QStringLiteral("Brak kolizji."));
    QCOMPARE(clashes->table->rowCount(), 0);
    QVERIFY(clashes->unreadableList->isHidden());
}

namespace {

// 1A on screen with an unsaved lesson: on Monday's second lesson it holds
// room 12 with 3C; on Wednesday's third 3C and 10AB (saved by the boxes
// "10" and "AB", its record keeping "10" and "A") hold room 30. The list of
// clashes is shown.
struct ClashesListed {
    ClashesListed()
    {
        writeSchool(folder.path(), {.classes = {{"1A", {"0/2 Historia@12"}},
                                                {"3C", {"0/2 Chemia@12", "2/3 Muzyka@30"}},
                                                {"10AB", {"2/3 Geografia@30"}}}});
        showActive(window);
        openClass(window, "1", "A");
        grid->setCell(1, 5, "Plastyka");
        trigger(grid, CheckClashes);
        clashes = window.findChild<SchoolClashWindow *>();
    }

    QStringList planFiles() const { return QDir(folder.path("PLAN")).entryList(QDir::Files, QDir::Name); }

    WorkingFolder folder{{"Admini", "PLAN"}};
    TestProgram t;
    TestMainWindow window{t};
    PlanGrid *grid = control<PlanGrid>(window, "grid");
    SchoolClashWindow *clashes = nullptr;
};

// Enter on the row, or a double click on it.
void activateRow(QTableWidget *table, int row, bool doubleClick)
{
    if (doubleClick) {
        const QPoint centre = table->visualItemRect(table->item(row, 3)).center();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, centre);
    } else {
        table->setCurrentCell(row, 0);
        QTest::keyClick(table, Qt::Key_Return);
    }
}

QString boxText(QWidget &window, const char *name)
{
    return control<QComboBox>(window, name)->currentText();
}

} // namespace

void SchoolCommandsTest::clashWindow_rowOpensItsClassesInTurn_data()
{
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("times");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("section");
    QTest::addColumn<int>("column"); // of the cell current, grid row `lesson`
    QTest::addColumn<int>("lesson");
    QTest::addColumn<QString>("subject"); // the grid's beside the room
    // clang-format off
    QTest::newRow("Enter: the class on screen, unsaved") << false << 0 << 1 << "1"  << "A"  << 2 << 2 << "Historia";
    QTest::newRow("double click: the class on screen")  << true  << 0 << 1 << "1"  << "A"  << 2 << 2 << "Historia";
    QTest::newRow("Enter again: the next class")       << false << 0 << 2 << "3"  << "C"  << 2 << 2 << "Chemia";
    QTest::newRow("double click again: the next")      << true  << 0 << 2 << "3"  << "C"  << 2 << 2 << "Chemia";
    QTest::newRow("round to the first again")           << false << 0 << 3 << "1"  << "A"  << 2 << 2 << "Historia";
    QTest::newRow("another class's clash")              << true  << 1 << 1 << "3"  << "C"  << 6 << 3 << "Muzyka";
    QTest::newRow("boxes as the class was saved")       << false << 1 << 2 << "10" << "AB" << 6 << 3 << "Geografia";
    // clang-format on
}

// Each class opens as a change of the boxes opens it, but with one read:
// no plan of a class half named ("3A", "1C") is made on the way. The grid
// has the keyboard at the clashing cell; the list stays open for the next.
void SchoolCommandsTest::clashWindow_rowOpensItsClassesInTurn()
{
    QFETCH(bool, doubleClick);
    QFETCH(int, row);
    QFETCH(int, times);
    QFETCH(QString, level);
    QFETCH(QString, section);
    QFETCH(int, column);
    QFETCH(int, lesson);
    QFETCH(QString, subject);
    ClashesListed listed;
    QVERIFY(listed.clashes);
    QVERIFY(QTest::qWaitForWindowExposed(listed.clashes));
    const QStringList filesBefore = listed.planFiles();

    for (int time = 0; time < times; ++time)
        activateRow(listed.clashes->table, row, doubleClick);

    QCOMPARE(boxText(listed.window, "levelBox"), level);
    QCOMPARE(boxText(listed.window, "sectionBox"), section);
    QCOMPARE(listed.grid->currentColumn(), column);
    QCOMPARE(listed.grid->currentRow(), lesson - 1);
    QCOMPARE(listed.grid->cell(column - 1, lesson), subject);
    // Only the class on screen, never read again, keeps its unsaved lesson.
    QCOMPARE(listed.grid->cell(1, 5), times == 1 && row == 0 ? QStringLiteral("Plastyka") : QString());
    QTRY_COMPARE(QApplication::activeWindow(), &listed.window);
    QCOMPARE(QApplication::focusWidget(), listed.grid);
    QVERIFY(listed.clashes->isVisible());
    QCOMPARE(listed.planFiles(), filesBefore);
    QCOMPARE(listed.t.dialogs.errors, QStringList());
}

// 3C's plan is damaged after the list was made: the read fails, the error
// is shown, and the boxes and the grid stay with 1A, unsaved lesson and all.
void SchoolCommandsTest::clashWindow_failedReadLeavesTheClassOnScreen()
{
    ClashesListed listed;
    QVERIFY(listed.clashes);
    writePlanFile(listed.folder.path(), "3C", "short");

    activateRow(listed.clashes->table, 1, false);

    QCOMPARE(listed.t.dialogs.errors, QStringList{"Read beyond end of file"});
    QCOMPARE(boxText(listed.window, "levelBox"), QStringLiteral("1"));
    QCOMPARE(boxText(listed.window, "sectionBox"), QStringLiteral("A"));
    QCOMPARE(listed.grid->cell(1, 5), QStringLiteral("Plastyka"));
    QCOMPARE(listed.grid->cell(1, 2), QStringLiteral("Historia"));
}

// KW teaches physics in 1A and 2B at Monday's first lesson; NB teaches
// religion to 1A and 1B together in room 5, no clash for room or teacher.
// The teachers' rows follow the rooms'; each opens its classes in turn at
// the subject's cell, and what the teachers' tables hold that could not be
// read is listed below.
void SchoolCommandsTest::clashWindow_teachersAfterRoomsEachOpeningItsClasses()
{
    ScriptedDialogs dialogs;
    QStringList opened;
    SchoolClashWindow clashes(dialogs, [&](const QString &level, const QString &section, int column, int row) {
        opened << QStringLiteral("%1%2 %3/%4").arg(level, section).arg(column).arg(row);
    });
    const School school = schoolOf({{"1A", {"0/1 Fizyka@12", "0/2 Religia@5"}},
                                    {"1B", {"0/2 religia@5"}},
                                    {"2B", {"0/1 fizyka@14", "1/3 WF@sg"}},
                                    {"3C", {"1/3 Chemia@sg"}}});
    const TeacherTables tables{
        {{"KW", "Anna Kowalska"}, {"NB", "Jan Nowak"}},
        {{"1A", "Fizyka", "KW"}, {"2B", "Fizyka", "KW"}, {"1A", "Religia", "NB"}, {"1B", "Religia", "NB"}}};

    clashes.showClashes(school, {tables, {"przydzial.txt, wiersz 7: nieznany nauczyciel XY"}});
    clashes.show();
    QVERIFY(QTest::qWaitForWindowExposed(&clashes));

    QCOMPARE(tableRows(clashes.table),
             QStringList({"Sala sg | Wtorek | 3 | 2B (WF), 3C (Chemia)",
                          "Nauczyciel KW | Poniedziałek | 1 | 1A Fizyka (12); 2B fizyka (14)"}));
    QCOMPARE(clashes.summary->text(), QStringLiteral("Kolizje sal: 1, nauczycieli: 1"));
    QVERIFY(!clashes.unreadableList->isHidden());
    QCOMPARE(clashes.unreadableList->text(),
             QStringLiteral("Błędy w plikach nauczycieli:\nprzydzial.txt, wiersz 7: nieznany nauczyciel XY"));
    activateRow(clashes.table, 1, false);
    activateRow(clashes.table, 1, true);
    activateRow(clashes.table, 1, false);
    activateRow(clashes.table, 0, false);
    QCOMPARE(opened, QStringList({"1A 1/1", "2B 1/1", "1A 1/1", "2B 4/3"}));
    QCOMPARE(dialogs.errors, QStringList());
}

namespace {

// The titles of the printed pages, "Klasa " left out.
QStringList printedClasses(const QStringList &calls)
{
    QStringList titles;
    static const QRegularExpression title("^text \\d+,\\d+ Tabulo Klasa (.*)$");
    for (const QString &call : calls)
        if (const auto match = title.match(call); match.hasMatch())
            titles << match.captured(1);
    return titles;
}

} // namespace

// The titles of the rooms' pages printed, in their order.
QStringList printedRooms(const QStringList &calls)
{
    return printedTitles(calls, "Sala");
}

// The grid's unsaved room counts; a clash is marked; the room chosen stays
// chosen when the window is asked for again; "Drukuj" prints it alone.
void SchoolCommandsTest::roomWeekWindow_showsAndPrintsTheChosenRoom()
{
    WorkingFolder folder({"Admini", "PLAN"});
    writeSchool(folder.path(),
                {.classes = {{"1A", {"0/1 Fizyka@12"}, {"8:00-8:45"}}, {"2B", {"0/1 Chemia@7", "1/2 WF@Sala gim."}}},
                 .unreadable = {"9Z"}});
    TestProgram t;
    TestMainWindow window(t);
    PlanGrid *grid = control<PlanGrid>(window, "grid");
    openClass(window, "1", "A");
    grid->setCell(2, 1, "7");

    trigger(grid, RoomWeekCommand);

    auto *rooms = window.findChild<RoomWeekWindow *>();
    QVERIFY(rooms);
    QVERIFY(rooms->isVisible());
    QStringList listed;
    for (int i = 0; i < rooms->chooser->count(); ++i)
        listed << rooms->chooser->itemText(i);
    QCOMPARE(listed, QStringList({"7", "Sala gim."})); // 12 is no longer written
    QCOMPARE(rooms->table->item(0, 0)->text(), QStringLiteral("8:00-8:45"));
    QTableWidgetItem *clash = rooms->table->item(0, 1);
    QCOMPARE(clash->text(), QStringLiteral("1A (Fizyka), 2B (Chemia)"));
    QCOMPARE(clash->toolTip(), QStringLiteral("Kolizja: 1A (Fizyka), 2B (Chemia)"));
    QVERIFY(rooms->table->item(0, 2)->toolTip().isEmpty());
    QVERIFY(rooms->unreadableList->text().contains("9Z.dat"));

    rooms->chooser->setCurrentIndex(1);
    QCOMPARE(rooms->table->item(1, 2)->text(), QStringLiteral("2B (WF)"));
    QCOMPARE(rooms->table->item(0, 1)->text(), QString());
    trigger(grid, RoomWeekCommand);
    QCOMPARE(window.findChild<RoomWeekWindow *>(), rooms);
    QCOMPARE(rooms->chooser->currentText(), QStringLiteral("Sala gim."));

    rooms->printButton->click();
    QCOMPARE(t.printDialogs.printDialogsShown, 1);
    QCOMPARE(t.printDialogs.pagesOffered, 1);
    QCOMPARE(printedRooms(t.printDialogs.printer.calls), QStringList({"Sala gim."}));
}

// One job, a page per room in natural order, the chosen pages only; plans
// that cannot be read are asked about as for the classes.
void SchoolCommandsTest::printAllRooms_aPageEachForTheDoors()
{
    WorkingFolder folder({"Admini", "PLAN"});
    writeSchool(folder.path(), {.classes = {{"1A", {"0/1 Fizyka@12", "1/1 Chemia@lab"}}, {"2B", {"0/2 Biologia@2"}}},
                                .unreadable = {"9Z"}});
    TestProgram t;
    TestMainWindow window(t);
    PlanGrid *grid = control<PlanGrid>(window, "grid");
    t.dialogs.answers = {true};

    trigger(grid, PrintAllRooms);

    QCOMPARE(t.dialogs.questions.size(), 1);
    QCOMPARE(t.printDialogs.pagesOffered, 3);
    const QStringList calls = t.printDialogs.printer.calls;
    QCOMPARE(printedRooms(calls), QStringList({"Sala 2", "Sala 12", "Sala lab"}));
    QCOMPARE(calls.count("begin"), 1);

    t.printDialogs.printer.calls.clear();
    t.printDialogs.pagesChosen = {2, 2};
    t.dialogs.answers = {true};
    trigger(grid, PrintAllRooms);
    QCOMPARE(printedRooms(t.printDialogs.printer.calls), QStringList({"Sala 12"}));
}

// 1A is on screen with an unsaved "12" of its own; 3C is saved by another
// editor while the preview is open: it is left as that editor saved it.
void SchoolCommandsTest::rename_previewThenWritesOthersAndEditsTheGrid()
{
    WorkingFolder folder({"Admini", "PLAN"});
    writeSchool(
        folder.path(),
        {.classes = {{"1A", {"0/1 Fizyka@12"}}, {"2B", {"0/1 Chemia@ 12", "1/3 @lab"}}, {"3C", {"0/2 WF@12"}}}});
    TestProgram t;
    TestMainWindow window(t);
    PlanGrid *grid = control<PlanGrid>(window, "grid");
    openClass(window, "1", "A");
    grid->setCell(2, 5, "12");
    t.dialogs.renaming = RenameRequest{SchoolText::Room, "12", "112"};
    t.dialogs.answers = {true};
    QByteArray otherSave;
    t.dialogs.whileAsking = [&] {
        writeSchool(folder.path(), {.classes = {{"3C", {"0/2 WF@12", "0/3 Muzyka"}}}});
        otherSave = folder.readFile(planPath(folder.path(), "3C"));
    };
    const QByteArray savedOnScreen = folder.readFile(planPath(folder.path(), "1A"));

    trigger(grid, RenameCommand);

    QCOMPARE(t.dialogs.questions.size(), 1);
    QVERIFY(!t.dialogs.questions[0].yesIsDefault);
    QCOMPARE(t.dialogs.questions[0].text, QStringLiteral("Zamienić nazwę sali „12” na „112” w tych miejscach?"));
    QCOMPARE(t.dialogs.questions[0].lines,
             QStringList({"1A, Poniedziałek, lekcja 1: „12”", "1A, Poniedziałek, lekcja 5: „12”",
                          "2B, Poniedziałek, lekcja 1: „ 12”", "3C, Poniedziałek, lekcja 2: „12”"}));
    QCOMPARE(TPlanRecord::fromBytes(folder.readFile(planPath(folder.path(), "2B"))).cell(2, 1), QStringLiteral("112"));
    QCOMPARE(folder.readFile(planPath(folder.path(), "3C")), otherSave);
    QCOMPARE(t.dialogs.notices.size(), 1);
    QVERIFY2(t.dialogs.notices[0].text.contains("3C"), qPrintable(t.dialogs.notices[0].text));
    QCOMPARE(t.dialogs.notices[0].text,
             QStringLiteral("Zamieniono w klasach: 1A, 2B.\nKlasa 1A jest zmieniona na ekranie, jeszcze nie zapisana."
                            "\n\nPominięto plany:\n3C.dat: zapisany w międzyczasie przez kogoś innego"));
    // The class on screen: changed in the grid, marked, not written.
    QCOMPARE(grid->cell(2, 1), QStringLiteral("112"));
    QCOMPARE(grid->cell(2, 5), QStringLiteral("112"));
    QVERIFY(changesMarked(window));
    QCOMPARE(folder.readFile(planPath(folder.path(), "1A")), savedOnScreen);
    grid->undoAction()->trigger();
    QCOMPARE(grid->cell(2, 1), QStringLiteral("12"));
    QCOMPARE(grid->cell(2, 5), QStringLiteral("12"));
}

void SchoolCommandsTest::rename_cancelledOrRefusedChangesNothing()
{
    WorkingFolder folder({"Admini", "PLAN"});
    writeSchool(folder.path(), {.classes = {{"2B", {"0/1 Chemia@12"}}}});
    const QByteArray saved = folder.readFile(planPath(folder.path(), "2B"));
    TestProgram t;
    TestMainWindow window(t);
    PlanGrid *grid = control<PlanGrid>(window, "grid");

    trigger(grid, RenameCommand); // the dialog cancelled
    QCOMPARE(t.dialogs.questions.size(), 0);

    t.dialogs.renaming = RenameRequest{SchoolText::Subject, "chemia", "Biologia"};
    trigger(grid, RenameCommand); // "Nie" to the preview
    QCOMPARE(t.dialogs.questions.size(), 1);

    t.dialogs.renaming = RenameRequest{SchoolText::Subject, "Fizyka", "Biologia"};
    trigger(grid, RenameCommand);
    QCOMPARE(t.dialogs.notices.size(), 1);
    QCOMPARE(t.dialogs.notices[0].text, QStringLiteral("Żadna klasa nie ma przedmiotu „Fizyka”."));
    QCOMPARE(folder.readFile(planPath(folder.path(), "2B")), saved);
}

// Every cell is listed however many there are; the unreadable plan left
// out is named in the notice at the end.
void SchoolCommandsTest::rename_previewListsEveryCell()
{
    WorkingFolder folder({"Admini", "PLAN"});
    QStringList everyLesson;
    for (int day = 0; day < DaysInWeek; ++day)
        for (int lesson = 1; lesson <= TPlanRecord::Rows; ++lesson)
            everyLesson << QStringLiteral("%1/%2 Fizyka").arg(day).arg(lesson);
    writeSchool(folder.path(), {.classes = {{"2B", everyLesson}, {"3C", everyLesson}}, .unreadable = {"9Z"}});
    TestProgram t;
    TestMainWindow window(t);
    t.dialogs.renaming = RenameRequest{SchoolText::Subject, "fizyka", "Fizyka z astronomią"};
    t.dialogs.answers = {true, true};

    trigger(control<PlanGrid>(window, "grid"), RenameCommand);

    QCOMPARE(t.dialogs.questions.size(), 2);
    const QStringList &lines = t.dialogs.questions[1].lines;
    QCOMPARE(lines.size(), 2 * DaysInWeek * TPlanRecord::Rows);
    QCOMPARE(lines.first(), QStringLiteral("2B, Poniedziałek, lekcja 1: „Fizyka”"));
    QCOMPARE(lines.last(), QStringLiteral("3C, Niedziela, lekcja 13: „Fizyka”"));
    QCOMPARE(t.dialogs.notices.size(), 1);
    QCOMPARE(t.dialogs.notices[0].text, QStringLiteral("Zamieniono w klasach: 2B, 3C.\n\nPominięto plany:\n"
                                                       "9Z.dat: Read beyond end of file"));
    QCOMPARE(TPlanRecord::fromBytes(folder.readFile(planPath(folder.path(), "3C"))).cell(subjectColumn(6), 13),
             QStringLiteral("Fizyka z astronomią"));
}

// The class on screen is printed as the grid holds it, unsaved edits
// included, in its place among the others.
void SchoolCommandsTest::rename_refusedOrNamedBeforeAnyWrite_data()
{
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("readOnly"); // a class whose plan is read-only, or none
    QTest::addColumn<QStringList>("errors");
    QTest::addColumn<QString>("notice");
    QTest::newRow("characters the plans cannot hold")
        << "Зал😀"
        << ""
        << QStringList{"Nowa nazwa ma znaki, których nie zapisze plik planu: З (U+0417), а (U+0430), л (U+043B), "
                       "😀 (U+1F600)."}
        << "";
    QTest::newRow("a read-only plan") << "112"
                                      << "3C" << QStringList()
                                      << "Nie zamieniono w żadnej klasie.\n\nNie można zapisać planów:\n"
                                         "3C.dat: File access denied";
    QTest::newRow("the same text") << "12"
                                   << "" << QStringList()
                                   << "Nowa nazwa jest taka sama jak dotychczasowa: nie ma czego zamieniać.";
}

// Before anything is written: a text the plans cannot hold is refused, a
// plan that cannot take the save stops the rename, the class on screen
// included, and is named; the same text changes nothing.
void SchoolCommandsTest::rename_refusedOrNamedBeforeAnyWrite()
{
    QFETCH(QString, to);
    QFETCH(QString, readOnly);
    QFETCH(QStringList, errors);
    QFETCH(QString, notice);
    WorkingFolder folder({"Admini", "PLAN"});
    writeSchool(folder.path(),
                {.classes = {{"1A", {"0/1 Fizyka@12"}}, {"2B", {"0/1 Chemia@12"}}, {"3C", {"0/2 WF@12"}}}});
    TestProgram t;
    TestMainWindow window(t);
    PlanGrid *grid = control<PlanGrid>(window, "grid");
    openClass(window, "1", "A");
    if (!readOnly.isEmpty())
        makeFileReadOnly(planPath(folder.path(), readOnly));
    const auto restore = qScopeGuard([&] {
        if (!readOnly.isEmpty())
            QFile::setPermissions(planPath(folder.path(), readOnly), QFile::ReadOwner | QFile::WriteOwner);
    });
    QMap<QString, QByteArray> before;
    for (const QString &name : QStringList{"1A", "2B", "3C"})
        before[name] = folder.readFile(planPath(folder.path(), name));
    t.dialogs.renaming = RenameRequest{SchoolText::Room, "12", to};
    t.dialogs.answers = {true};

    trigger(grid, RenameCommand);

    QCOMPARE(t.dialogs.errors, errors);
    QCOMPARE(t.dialogs.notices.size(), notice.isEmpty() ? 0 : 1);
    if (!notice.isEmpty())
        QCOMPARE(t.dialogs.notices[0].text, notice);
    for (const QString &name : before.keys())
        QCOMPARE(folder.readFile(planPath(folder.path(), name)), before[name]);
    QCOMPARE(grid->cell(2, 1), QStringLiteral("12"));
    QVERIFY(!changesMarked(window));
}

void SchoolCommandsTest::printAll_onePagePerClassInClassOrder()
{
    WorkingFolder folder({"Admini", "PLAN"});
    writeSchool(folder.path(),
                {.classes = {{"10A", {"0/1 Geografia"}}, {"2A", {"0/1 Fizyka"}}, {"1B", {"0/1 Chemia"}}}});
    TestProgram t;
    TestMainWindow window(t);
    PlanGrid *grid = control<PlanGrid>(window, "grid");
    openClass(window, "2", "A");
    grid->setCell(1, 1, "Rysunek");

    trigger(grid, PrintAll);

    QCOMPARE(t.printDialogs.printDialogsShown, 1);
    QCOMPARE(t.printDialogs.pagesOffered, 3);
    const QStringList calls = t.printDialogs.printer.calls;
    QCOMPARE(printedClasses(calls), QStringList({"1B", "2A", "10A"}));
    QCOMPARE(calls.count("begin"), 1);
    QCOMPARE(calls.count("end"), 1);
    QCOMPARE(calls.count("page"), 2);
    const auto printed = [&calls](const QString &text) {
        return std::any_of(calls.begin(), calls.end(), [&](const QString &call) { return call.endsWith(" " + text); });
    };
    QVERIFY(printed("Rysunek"));
    QVERIFY(!printed("Fizyka"));
    QCOMPARE(t.dialogs.questions.size(), 0);
    QCOMPARE(t.dialogs.notices.size(), 0);
    QCOMPARE(t.dialogs.errors, QStringList());
}

// The print dialog's page range picks classes by their pages.
void SchoolCommandsTest::printAll_theChosenPages()
{
    WorkingFolder folder({"Admini", "PLAN"});
    for (const QString name : {"1A", "1B", "2A", "2B"})
        writeSchool(folder.path(), {.classes = {{name, {"0/1 Fizyka"}}}});
    TestProgram t;
    TestMainWindow window(t);
    t.printDialogs.pagesChosen = {2, 3};

    trigger(control<PlanGrid>(window, "grid"), PrintAll);

    QCOMPARE(printedClasses(t.printDialogs.printer.calls), QStringList({"1B", "2A"}));
}

void SchoolCommandsTest::printAll_cancelledPrintsNothing()
{
    WorkingFolder folder({"Admini", "PLAN"});
    writeSchool(folder.path(), {.classes = {{"2A", {"0/1 Fizyka"}}}, .unreadable = {"9Z"}});
    TestProgram t;
    TestMainWindow window(t);
    t.printDialogs.printerConfirmed = false;

    t.dialogs.answers = {true};

    trigger(control<PlanGrid>(window, "grid"), PrintAll);

    QCOMPARE(t.printDialogs.printDialogsShown, 1);
    QCOMPARE(t.printDialogs.printer.calls, QStringList());
    QCOMPARE(t.dialogs.notices.size(), 0);
    QCOMPARE(t.dialogs.errors, QStringList());
}

namespace {

QString fileText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList sitePages(const QString &folder)
{
    return QDir(folder).entryList({"*.html"}, QDir::Files, QDir::Name);
}

} // namespace

// The class on screen is published as the grid holds it, into the folder the
// user chose in a dialog that opened in the user's documents.
void SchoolCommandsTest::publish_writesPagesOrNothingWhenCancelled()
{
    WorkingFolder folder({"Admini", "PLAN"});
    writeSchool(folder.path(), {.classes = {{"2A", {"0/1 Fizyka"}}, {"10A", {"0/1 Geografia"}}}});
    QTemporaryDir site;
    QVERIFY(site.isValid());
    TestProgram t;
    TestMainWindow window(t);
    PlanGrid *grid = control<PlanGrid>(window, "grid");
    openClass(window, "2", "A");
    grid->setCell(1, 1, "Rysunek");

    // Cancelled: nothing anywhere, no notice.
    t.dialogs.folder.clear();
    trigger(grid, Publish);
    QCOMPARE(t.dialogs.notices.size(), 0);
    QCOMPARE(QDir(site.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    QCOMPARE(sitePages(folder.path()), QStringList());

    t.dialogs.folder = site.path();
    trigger(grid, Publish);
    QCOMPARE(sitePages(site.path()), QStringList({"10A.html", "2A.html", "index.html"}));
    const QString indexText = fileText(site.filePath("index.html"));
    QVERIFY(indexText.contains("2A.html"));
    QVERIFY(indexText.contains("10A.html"));
    QVERIFY(fileText(site.filePath("10A.html")).contains("Geografia"));
    QVERIFY(fileText(site.filePath("2A.html")).contains("Rysunek"));
    QVERIFY(!fileText(site.filePath("2A.html")).contains("Fizyka"));

    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QCOMPARE(t.dialogs.startFolders, QStringList({documents, documents}));
    QVERIFY(t.dialogs.startFolders[0] != folder.path());
    QCOMPARE(t.dialogs.questions.size(), 0);
    QCOMPARE(t.dialogs.notices.size(), 1);
    QCOMPARE(t.dialogs.notices[0].text,
             "Zapisano strony WWW planu szkoły w folderze " + QDir::toNativeSeparators(site.path()) + ".");
    QCOMPARE(t.dialogs.errors, QStringList());

    // The classes' calendars, proposed for the school year of the day (the
    // pinned 5 March 2024, 1 September 2023 a Friday, 20 June 2024 a Thursday), are written when
    // accepted.
    QCOMPARE(t.dialogs.termsProposed.last().first, QDate(2023, 9, 4));
    QCOMPARE(t.dialogs.termsProposed.last().last, QDate(2024, 6, 21));
    QVERIFY(!QFile::exists(site.filePath("2A.ics")));
    t.dialogs.calendarTerm = CalendarTerm{QDate(2024, 3, 4), QDate(2024, 6, 28)};
    trigger(grid, Publish);
    QVERIFY(fileText(site.filePath("2A.ics")).startsWith("BEGIN:VCALENDAR"));
    QVERIFY(fileText(site.filePath("2A.html")).contains("<a href=\"2A.ics\" download>"));
}

// The teachers' pages as the tables in PLAN give them, each problem of the
// tables in the notice; without the tick they are gone again.
void SchoolCommandsTest::publish_teachersPagesOnlyWhenTicked()
{
    WorkingFolder folder({"Admini", "PLAN"});
    writeSchool(folder.path(), {.classes = {{"2A", {"0/1 Fizyka"}}}});
    folder.writeFile("PLAN/nauczyciele.txt", "Skrót\tImię i nazwisko\tPensum\r\nKW\tAnna Kowalska\t\r\n");
    folder.writeFile("PLAN/przydzial.txt", "Klasa\tPrzedmiot\tNauczyciel\r\n2A\tFizyka\tKW\r\n2A\tChemia\tXY\r\n");
    QTemporaryDir site;
    TestProgram t;
    TestMainWindow window(t);
    PlanGrid *grid = control<PlanGrid>(window, "grid");
    t.dialogs.folder = site.path();

    t.dialogs.teacherPages = true;
    trigger(grid, Publish);
    QCOMPARE(sitePages(site.path()), QStringList({"2A.html", "index.html", "nauczyciel-kw.html"}));
    QVERIFY(fileText(site.filePath("2A.html")).contains("<a href=\"nauczyciel-kw.html\""));
    QCOMPARE(t.dialogs.notices.last().text,
             "Zapisano strony WWW planu szkoły w folderze " + QDir::toNativeSeparators(site.path())
                 + ".\nBłędy w tabelach nauczycieli (strony nauczycieli mogą być niepełne):\n"
                   "przydzial.txt, wiersz 3: nie ma nauczyciela XY");

    t.dialogs.teacherPages = false;
    trigger(grid, Publish);
    QCOMPARE(sitePages(site.path()), QStringList({"2A.html", "index.html"}));
}

void SchoolCommandsTest::publish_siteFolder_data()
{
    QTest::addColumn<SiteFolder>("before"); // at the folder chosen
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("error"); // %1: the chosen folder
    // clang-format off
    QTest::newRow("working folder refused")     << SiteFolder::WorkingFolder         << true  << false << false
                                                << "Nie można zapisać stron WWW w folderze %1: to folder roboczy "
                                                   "programu (jest w nim PLAN).\nWybierz inny folder.";
    QTest::newRow("beside foreign files, no")   << SiteFolder::ForeignFiles          << false << true  << false << "";
    QTest::newRow("beside foreign files, yes")  << SiteFolder::ForeignFiles          << true  << true  << true  << "";
    QTest::newRow("its own site, a class gone") << SiteFolder::OwnSiteOfAFormerClass << false << false << true  << "";
    // clang-format on
}

// How the window tells what the site's folder rules find (the rules are the
// core's): a folder refused in an error box, foreign files in a question
// whose default is no; its own site it replaces without asking.
void SchoolCommandsTest::publish_siteFolder()
{
    QFETCH(SiteFolder, before);
    QFETCH(bool, answer);
    QFETCH(bool, asked);
    QFETCH(bool, written);
    QFETCH(QString, error);
    WorkingFolder folder({"Admini", "PLAN"});
    writeSchool(folder.path(), {.classes = SiteClasses});
    QTemporaryDir chosenParent;
    const QString chosen = QDir(chosenParent.path()).filePath("strony");
    makeSiteFolder(chosen, before);
    const QStringList pagesBefore = sitePages(chosen);
    const bool notes = QFileInfo::exists(chosen + "/notatki.txt");
    TestProgram t;
    TestMainWindow window(t);
    t.dialogs.folders = {chosen}; // a refused one is asked for again: cancelled
    t.dialogs.answers = {answer};

    trigger(control<PlanGrid>(window, "grid"), Publish);

    QCOMPARE(sitePages(chosen), written ? QStringList({"1A.html", "2B.html", "index.html"}) : pagesBefore);
    QCOMPARE(fileText(chosen + "/2B.html").contains("Fizyka"), written);
    QCOMPARE(t.dialogs.errors,
             error.isEmpty() ? QStringList() : QStringList{error.arg(QDir::toNativeSeparators(chosen))});
    QCOMPARE(t.dialogs.questions.size(), asked ? 1 : 0);
    if (asked) {
        const ScriptedDialogs::Question &question = t.dialogs.questions[0];
        QCOMPARE(question.caption, QStringLiteral("Pytanie"));
        QVERIFY(!question.yesIsDefault);
        QCOMPARE(question.text, "W folderze " + QDir::toNativeSeparators(chosen)
                                    + " są pliki, których nie zapisał Tabulo:\n2B.html\nnotatki.txt\n\n"
                                      "Strony zastąpią pliki: 2B.html.\nInne pliki pozostaną bez zmian.\n\n"
                                      "Zapisać w nim strony WWW planu szkoły?");
    }
    if (notes)
        QCOMPARE(fileText(chosen + "/notatki.txt"), QStringLiteral("własne"));
    QCOMPARE(t.dialogs.notices.size(), written ? 1 : 0);
}

void SchoolCommandsTest::publish_folderRefusedOrNew_data()
{
    QTest::addColumn<QStringList>("chosen");    // "working", "new" (two folders to make) or "" (cancelled)
    QTest::addColumn<QStringList>("startedIn"); // "documents" or "above working"
    QTest::addColumn<bool>("written");
    // clang-format off
    QTest::newRow("refused, then cancelled")  << QStringList{"working", ""}
                                              << QStringList{"documents", "above working"} << false;
    QTest::newRow("refused, then a new one") << QStringList{"working", "new"}
                                              << QStringList{"documents", "above working"} << true;
    QTest::newRow("a new folder typed")       << QStringList{"new"} << QStringList{"documents"} << true;
    // clang-format on
}

// A refused folder is said and the dialog opens again above it, until a
// folder is taken or the dialog cancelled; a folder typed that is not there
// is made, with the folders above it, and the site written there.
void SchoolCommandsTest::publish_folderRefusedOrNew()
{
    QFETCH(QStringList, chosen);
    QFETCH(QStringList, startedIn);
    QFETCH(bool, written);
    WorkingFolder folder({"Admini", "PLAN"});
    writeSchool(folder.path(), {.classes = SiteClasses});
    QTemporaryDir sites;
    const QString newFolder = QDir(sites.path()).filePath("szkoła/strony");
    const QMap<QString, QString> paths = {
        {"working", folder.path()},
        {"new", newFolder},
        {"", QString()},
        {"documents", QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)},
        {"above working", QFileInfo(folder.path()).absolutePath()}};
    TestProgram t;
    TestMainWindow window(t);
    for (const QString &choice : chosen)
        t.dialogs.folders << paths[choice];

    trigger(control<PlanGrid>(window, "grid"), Publish);

    QStringList started;
    for (const QString &start : startedIn)
        started << paths[start];
    QCOMPARE(t.dialogs.startFolders, started);
    const QString refusal = "Nie można zapisać stron WWW w folderze " + QDir::toNativeSeparators(folder.path())
                            + ": to folder roboczy programu (jest w nim PLAN).\nWybierz inny folder.";
    QCOMPARE(t.dialogs.errors, chosen.contains("working") ? QStringList{refusal} : QStringList());
    QCOMPARE(sitePages(newFolder), written ? QStringList({"1A.html", "2B.html", "index.html"}) : QStringList());
    QCOMPARE(sitePages(folder.path()), QStringList());
    QCOMPARE(t.dialogs.notices.size(), written ? 1 : 0);
}

void SchoolCommandsTest::unreadablePlans_leftOutOnlyWhenAsked_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("leaveOut");
    QTest::addColumn<QStringList>("made"); // the titles printed or the pages written
    QTest::addColumn<bool>("told");        // a notice names the plans left out
    const QStringList none;
    // clang-format off
    QTest::newRow("print all, left out")          << PrintAll      << true  << QStringList{"2A"}      << false;
    QTest::newRow("print all, not printed")       << PrintAll      << false << none                   << false;
    QTest::newRow("publish, left out")            << Publish       << true
                                                  << QStringList{"2A.html", "index.html", "sala-12.html"} << true;
    QTest::newRow("publish, not published")       << Publish       << false << none                   << false;
    QTest::newRow("print all rooms, left out")    << PrintAllRooms << true  << QStringList{"Sala 12"} << false;
    QTest::newRow("print all rooms, not printed") << PrintAllRooms << false << none                   << false;
    // clang-format on
}

// Each command over the whole school names the plans that cannot be read in
// a question whose default is no; only a yes leads on to the printer's or
// the folder's dialog, and the rest is printed or published.
void SchoolCommandsTest::unreadablePlans_leftOutOnlyWhenAsked()
{
    QFETCH(QString, command);
    QFETCH(bool, leaveOut);
    QFETCH(QStringList, made);
    QFETCH(bool, told);
    WorkingFolder folder({"Admini", "PLAN"});
    writeSchool(folder.path(), {.classes = {{"2A", {"0/1 Fizyka@12"}}}, .unreadable = {"9Z"}});
    QTemporaryDir site;
    TestProgram t;
    TestMainWindow window(t);
    t.dialogs.answers = {leaveOut};
    t.dialogs.folder = site.path();

    trigger(control<PlanGrid>(window, "grid"), command);

    QCOMPARE(t.dialogs.questions.size(), 1);
    QVERIFY(!t.dialogs.questions[0].yesIsDefault);
    QVERIFY2(t.dialogs.questions[0].text.contains("9Z.dat: Read beyond end of file"),
             qPrintable(t.dialogs.questions[0].text));
    const qsizetype nextDialogs = command == Publish ? t.dialogs.startFolders.size()
                                                     : qsizetype(t.printDialogs.printDialogsShown);
    QCOMPARE(nextDialogs, leaveOut ? 1 : 0);
    const QStringList &calls = t.printDialogs.printer.calls;
    QCOMPARE(printedClasses(calls) + printedRooms(calls) + sitePages(site.path()), made);
    QCOMPARE(t.dialogs.notices.size(), told ? 1 : 0);
    if (told)
        QVERIFY2(t.dialogs.notices[0].text.contains("9Z.dat"), qPrintable(t.dialogs.notices[0].text));
}

void SchoolCommandsTest::nothingToPrintOrPublish_saysSo_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<SchoolPlans>("school");
    QTest::addColumn<QString>("notice");
    // clang-format off
    QTest::newRow("print all, no class")       << PrintAll      << SchoolPlans()
                                               << "Brak planów klas do wydrukowania.";
    QTest::newRow("publish, no class")         << Publish       << SchoolPlans()
                                               << "Brak planów klas do zapisania jako strony WWW.";
    QTest::newRow("print all rooms, no room")  << PrintAllRooms << SchoolPlans{.classes = {{"1A", {"0/1 Fizyka"}}}}
                                               << "Żadna klasa nie ma jeszcze wpisanych sal.";
    // clang-format on
}

// Told in a notice, before any printer or folder is asked for; a level
// alone on screen makes no class.
void SchoolCommandsTest::nothingToPrintOrPublish_saysSo()
{
    QFETCH(QString, command);
    QFETCH(SchoolPlans, school);
    QFETCH(QString, notice);
    WorkingFolder folder({"Admini", "PLAN"});
    writeSchool(folder.path(), school);
    QTemporaryDir site;
    TestProgram t;
    TestMainWindow window(t);
    openClass(window, "1", "");
    t.dialogs.folder = site.path();

    trigger(control<PlanGrid>(window, "grid"), command);

    QCOMPARE(t.printDialogs.printDialogsShown, 0);
    QCOMPARE(t.dialogs.startFolders.size(), 0);
    QCOMPARE(t.dialogs.notices.size(), 1);
    QCOMPARE(t.dialogs.notices[0].text, notice);
    QCOMPARE(QDir(site.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

QTEST_MAIN(SchoolCommandsTest)
#include "tst_school_commands.moc"
