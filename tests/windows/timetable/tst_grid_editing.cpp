/*
 * Tests the timetable grid's editing: the tab-separated text of cell blocks, copying and pasting
 * clipped at the grid's edges, the undo history and its reset on a class change, Enter moves, the
 * context menu, print preview, and the marks for a room taken or a teacher busy elsewhere. Most
 * cases open TestMainWindow on a fresh WorkingFolder, find the grid and its controls by object
 * name through control<>, and drive them with QTest keys. grid->cell and setCell take the column
 * first and a lesson counted from 1, while setCurrentCell, item and selection ranges take the row
 * first, from 0, so lesson n is table row n-1.
 */
#include "core/teachers/teacher_tables_document.h"
#include "core/timetable/cell_block_text.h"
#include "support/core/school_builder.h"
#include "support/core/working_folder.h"
#include "support/windows/modal_answer.h"
#include "support/windows/test_program.h"
#include "windows/main_window/plan_f.h"
#include "windows/timetable/plan_grid.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

// Lets CellBlock be a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(CellBlock)

namespace {

// One lesson's cells from fromColumn to toColumn, both included, in grid->cell's column-first
// order.
QStringList row(int row, int fromColumn, int toColumn, const PlanGrid *grid)
{
    QStringList cells;
    for (int column = fromColumn; column <= toColumn; ++column)
        cells << grid->cell(column, row);
    return cells;
}

// Class 1A read into a shown window, while class 2B has physics in room 12
// at Monday's first lesson (cells 1, 1 and 2, 1), which the teachers' tables
// give KW in both classes: the same subject in room 12 is one lesson taught
// together.
struct Room12TakenBy2B {
    // Runs after every member is built, so the files are on disk and the window exists. Typing "1"
    // into the level box and "A" into the section box chooses class 1A.
    Room12TakenBy2B()
    {
        window.show();
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("the window did not become active");
        QTest::keyClicks(control<QComboBox>(window, "levelBox")->lineEdit(), "1");
        QTest::keyClicks(control<QComboBox>(window, "sectionBox")->lineEdit(), "A");
        grid->setFocus();
    }

    WorkingFolder folder{{"Admini", "PLAN"}};
    // Written before the window reads the school.
    bool written = (writeSchool(folder.path(), {.classes = {{"2B", {"0/1 Fizyka@12"}}}}),
                    TeacherTablesDocument(folder.path())
                        .save({{{"KW", "Anna Kowalska"}}, {{"1A", "Fizyka", "KW"}, {"2B", "Fizyka", "KW"}}}),
                    true);
    // Declared after written, so its comma expression has saved the school and the teachers'
    // tables before this window is built.
    TestProgram t;
    TestMainWindow window{t};
    PlanGrid *grid = control<PlanGrid>(window, "grid");
};

// The main window shown and active on a working folder of its own, the
// focus in the grid.
struct ShownGrid {
    // Warns rather than aborts when the window is not active, so a case goes on and fails only
    // where keys go astray.
    ShownGrid()
    {
        window.show();
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("the window did not become active");
        grid->setFocus();
    }

    WorkingFolder folder{{"Admini", "PLAN"}};
    TestProgram t;
    TestMainWindow window{t};
    PlanGrid *grid = control<PlanGrid>(window, "grid");
};

// The mark of room 12 while 2B has physics in it at the same lesson.
const QString Taken12 = QStringLiteral("Sala 12 zajęta także przez: 2B (Fizyka)");
// The mark of teacher KW while teaching 2B at the same lesson.
const QString BusyKW = QStringLiteral("Nauczyciel KW uczy w tym czasie: 2B (Fizyka)");

// A mark's text by its name in the tables of cases: "taken" (room 12),
// "busy" (KW) or "" for none.
QString markNamed(const QString &name)
{
    return name == "taken" ? Taken12 : name == "busy" ? BusyKW : QString();
}

// A mark as a cell shows it: text, tooltip, accessible description and
// background.
QStringList cellMark(const PlanGrid *grid, int column, int row)
{
    // The row is lesson minus one. The first string comes from RoomTakenRole; "plain" stands for a
    // default, unset brush.
    const QTableWidgetItem *item = grid->item(row - 1, column);
    return {item->data(PlanGrid::RoomTakenRole).toString(), item->toolTip(),
            item->data(Qt::AccessibleDescriptionRole).toString(),
            item->background() == QBrush() ? QStringLiteral("plain") : item->background().color().name()};
}

QStringList expectedCellMark(const QString &mark)
{
    // A mark puts the same text in the role, the tooltip and the accessible description, and
    // paints the cell #ffc0c0; no mark leaves all three empty and the background plain.
    return {mark, mark, mark, mark.isEmpty() ? QStringLiteral("plain") : QStringLiteral("#ffc0c0")};
}

// The editor's fill covers most of its pixels, so the colour counted most often is taken as its
// background; starting from key 0, a tie keeps the colour reached first.
QColor commonestColour(const QImage &picture)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ++counts[picture.pixel(x, y)];
    QRgb commonest = 0;
    for (auto count = counts.cbegin(); count != counts.cend(); ++count)
        if (count.value() > counts.value(commonest))
            commonest = count.key();
    return QColor::fromRgb(commonest);
}

// Counts the pixels whose grey level is below 80.
int darkPixels(const QImage &picture)
{
    int dark = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            dark += qGray(picture.pixel(x, y)) < 80;
    return dark;
}

// A mark as the open cell editor shows it over its cell: tooltip,
// accessible description, background and a dark top-right corner. The
// text keeps the grid's colour on a light background.
QStringList editorMark(QLineEdit *editor, const PlanGrid *grid)
{
    // Renders the editor as it would appear on screen, so the check sees what is painted rather
    // than the properties alone.
    const QImage picture = editor->grab().toImage();
    const QColor background = commonestColour(picture);
    QStringList mark{editor->toolTip(), editor->accessibleDescription(),
                     background == grid->palette().color(QPalette::Base) ? QStringLiteral("plain") : background.name()};
    // The top-right 7 by 7 pixels: at least 15 of those 49 must be dark for the corner to count as
    // drawn.
    if (darkPixels(picture.copy(picture.width() - 7, 0, 7, 7)) >= 15)
        mark << QStringLiteral("corner");
    // These two entries never appear in an expected list, so either of them fails the comparison.
    if (editor->palette().color(QPalette::Text) != grid->palette().color(QPalette::Text))
        mark << QStringLiteral("text colour changed");
    if (background.lightness() < 180)
        mark << QStringLiteral("dark background");
    return mark;
}

QStringList expectedEditorMark(const QString &mark)
{
    // No mark: empty tooltip and description, a plain background and no corner.
    if (mark.isEmpty())
        return {QString(), QString(), QStringLiteral("plain")};
    return {mark, mark, QStringLiteral("#ffc0c0"), QStringLiteral("corner")};
}

// Starts editing the current cell with the first character (or F2 for no
// text) and types the rest into the editor, which stays open.
QLineEdit *typeWithoutEnter(PlanGrid *grid, const QString &text)
{
    // F2 opens the editor on the cell's own text when nothing is to be typed.
    if (text.isEmpty())
        QTest::keyClick(grid, Qt::Key_F2);
    // The first character goes to the grid and opens the editor, which takes the focus, so the
    // rest go to the editor.
    for (const QChar c : text)
        QTest::keyClicks(QApplication::focusWidget(), QString(c));
    // Null when no line editor has the focus; callers check it with QVERIFY.
    return qobject_cast<QLineEdit *>(QApplication::focusWidget());
}

} // namespace

class GridEditingTest : public QObject {
    Q_OBJECT
private slots:
    void blockText_data();
    void blockText();
    void blockText_roundTrip();
    void copy_selectedBlock();
    void paste_fromCurrentCellClippedAtEdges();
    void undoRedo_acrossTypingPasteAndClear();
    void classChange_startsNewHistory();
    void commands_markWhatTheyChange_data();
    void commands_markWhatTheyChange();
    void enter_movesDownOrUpKeepingTheText_data();
    void enter_movesDownOrUpKeepingTheText();
    void menu_holdsCommandsAndPreview();
    void menu_everyItemHasALetterOfItsOwn();
    void menu_opensOnShiftF10_data();
    void menu_opensOnShiftF10();
    void preview_drawsThePrintedPage();
    void mark_escapeRestoresTheCellsMark_data();
    void mark_escapeRestoresTheCellsMark();
    void mark_shownOnTheEditorAsTyped_data();
    void mark_shownOnTheEditorAsTyped();
    void mark_bookingsArrivingWhileTypingFollowTheTypedRoom();
    void mark_followsUndoAndRedo_data();
    void mark_followsUndoAndRedo();
};

void GridEditingTest::blockText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<CellBlock>("block");
    // A tab between cells and a line break after each row.
    QTest::newRow("plain") << "8:00\tMatematyka\t12\n8:55\tFizyka\t3\n"
                           << CellBlock{{"8:00", "Matematyka", "12"}, {"8:55", "Fizyka", "3"}};
    // CRLF line ends are accepted, and the last row needs no break.
    QTest::newRow("windows line ends, no last break") << "a\tb\r\nc\td" << CellBlock{{"a", "b"}, {"c", "d"}};
    // A quoted cell keeps its tab and its line break as text.
    QTest::newRow("quoted tab and line break") << "\"Język\tpolski\"\t\"Wychowanie\nfizyczne\"\n"
                                               << CellBlock{{"Język\tpolski", "Wychowanie\nfizyczne"}};
    // Two quotes inside a quoted cell stand for one.
    QTest::newRow("doubled quotes") << "\"Sala \"\"A\"\"\"\n" << CellBlock{{"Sala \"A\""}};
    // Each row keeps its own length; a leading tab gives an empty first cell.
    QTest::newRow("ragged rows") << "a\nb\tc\td\n\te\n" << CellBlock{{"a"}, {"b", "c", "d"}, {"", "e"}};
    // A lone line break is one row with one empty cell, while empty text is no rows at all.
    QTest::newRow("an empty cell") << "\n" << CellBlock{{""}};
    QTest::newRow("nothing") << "" << CellBlock{};
}

void GridEditingTest::blockText()
{
    QFETCH(QString, text);
    QFETCH(CellBlock, block);
    QCOMPARE(cellBlockFromText(text), block);
}

void GridEditingTest::blockText_roundTrip()
{
    // Cells that need quoting (a tab, a quote, CRLF) and empty cells, including trailing ones,
    // survive the round trip.
    const CellBlock block{{"x\ty", "\"", "", "a\r\nb"}, {"Środa", "sala 5", "", ""}};
    QCOMPARE(cellBlockFromText(cellBlockToText(block)), block);
    // Cells needing no quotes are written bare; a trailing empty cell still gets its tab, and the
    // last row its break.
    QCOMPARE(cellBlockToText({{"a", "b"}, {"c", ""}}), QStringLiteral("a\tb\nc\t\n"));
}

void GridEditingTest::copy_selectedBlock()
{
    // A grid on its own, without a window or a working folder.
    PlanGrid grid;
    grid.setCell(1, 2, "Fizyka");
    grid.setCell(2, 2, "3");
    grid.setCell(1, 3, "Historia");
    grid.setRangeSelected(QTableWidgetSelectionRange(1, 1, 2, 2), true); // rows 2-3, columns 1-2
    grid.copyBlock();
    // The empty cell at column 2, lesson 3 ends its row with a bare tab.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Fizyka\t3\nHistoria\t\n"));
}

void GridEditingTest::paste_fromCurrentCellClippedAtEdges()
{
    PlanGrid grid;
    grid.setCell(14, 13, "keep?");
    QString text;
    // Twenty rows of three cells, far more than fits from the start cell.
    for (int i = 0; i < 20; ++i)
        text += QStringLiteral("a%1\tb%1\tc%1\n").arg(i);
    QApplication::clipboard()->setText(text);
    grid.setCurrentCell(11, 13); // lesson row 12, column 13

    grid.pasteBlock();

    // Pasting starts at the current cell; only columns 13 and 14 and lessons 12 and 13 take cells,
    // so the c cells and rows a2 onwards fall beyond the grid.
    QCOMPARE(row(12, 13, 14, &grid), QStringList({"a0", "b0"}));
    QCOMPARE(row(13, 13, 14, &grid), QStringList({"a1", "b1"}));
    // The cell before the start stays empty.
    QCOMPARE(grid.cell(12, 12), QString());
    // The whole paste is one undo step, whose undo brings back the "keep?" it overwrote.
    QCOMPARE(grid.findChild<QUndoStack *>()->count(), 1);
    grid.findChild<QUndoStack *>()->undo();
    QCOMPARE(grid.cell(14, 13), QStringLiteral("keep?"));
}

void GridEditingTest::undoRedo_acrossTypingPasteAndClear()
{
    WorkingFolder folder({"Admini", "PLAN"});
    TestProgram t;
    TestMainWindow window(t);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    PlanGrid *grid = control<PlanGrid>(window, "grid");
    grid->setFocus();

    // Row 0, column 1 is lesson 1; the first letter opens the editor on the grid, and the rest go
    // to the editor.
    grid->setCurrentCell(0, 1);
    QTest::keyClicks(grid, "F");
    QTest::keyClicks(QApplication::focusWidget(), "izyka");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(grid->cell(1, 1), QStringLiteral("Fizyka"));
    // The grid takes the focus back so the shortcuts below reach it.
    grid->setFocus();

    QApplication::clipboard()->setText("Chemia\t7\n");
    // Lesson 2 of column 1, so "7" lands in column 2.
    grid->setCurrentCell(1, 1);
    QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(row(2, 1, 2, grid), QStringList({"Chemia", "7"}));

    // Lessons 1 and 2 of column 1; clearing them is one step, and column 2's "7" stays.
    grid->setRangeSelected(QTableWidgetSelectionRange(0, 1, 1, 1), true);
    QTest::keyClick(grid, Qt::Key_Delete);
    QCOMPARE(grid->cell(1, 1), QString());
    QCOMPARE(grid->cell(1, 2), QString());

    // Undo steps back through the clear, the paste and then the typing, one step per press.
    QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(grid->cell(1, 1), QStringLiteral("Fizyka"));
    QCOMPARE(grid->cell(1, 2), QStringLiteral("Chemia"));
    QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(grid->cell(1, 2), QString());
    QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(grid->cell(1, 1), QString());
    // Ctrl+Y and Ctrl+Shift+Z both redo.
    QTest::keyClick(grid, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(grid->cell(1, 1), QStringLiteral("Fizyka"));
    QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(grid->cell(1, 2), QStringLiteral("Chemia"));
}

void GridEditingTest::classChange_startsNewHistory()
{
    WorkingFolder folder({"Admini", "PLAN"});
    TestProgram t;
    TestMainWindow window(t);
    PlanGrid *grid = control<PlanGrid>(window, "grid");
    // Puts one named step on the undo stack without going through the keys.
    grid->changeCells("wpisanie", {{0, 1, QString(), "8:00"}});
    QVERIFY(grid->findChild<QUndoStack *>()->canUndo());
    // Choosing another class level empties the history and disables the undo action.
    control<QComboBox>(window, "levelBox")->setEditText("1");
    QVERIFY(!grid->findChild<QUndoStack *>()->canUndo());
    QVERIFY(!grid->undoAction()->isEnabled());
}

void GridEditingTest::commands_markWhatTheyChange_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("modified");
    const auto ctrl = Qt::KeyboardModifiers(Qt::ControlModifier);
    // Copy changes nothing.
    QTest::newRow("copy") << int(Qt::Key_C) << ctrl << false;
    QTest::newRow("cut") << int(Qt::Key_X) << ctrl << true;
    QTest::newRow("paste") << int(Qt::Key_V) << ctrl << true;
    // With an empty history, undo and redo change nothing either.
    QTest::newRow("undo, nothing to undo") << int(Qt::Key_Z) << ctrl << false;
    QTest::newRow("redo, nothing to redo") << int(Qt::Key_Y) << ctrl << false;
    QTest::newRow("redo with shift") << int(Qt::Key_Z) << (Qt::ControlModifier | Qt::ShiftModifier) << false;
    // Delete with no modifier clears the current cell.
    QTest::newRow("delete") << int(Qt::Key_Delete) << Qt::KeyboardModifiers() << true;
}

// The editing commands mark the plan changed when they change a cell.
void GridEditingTest::commands_markWhatTheyChange()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, modified);
    ShownGrid shown;
    TestMainWindow &window = shown.window;
    PlanGrid *grid = shown.grid;
    // Column 0, lesson 1 is the current cell set below, so cut, paste and delete each change it.
    grid->setCell(0, 1, "8:00");
    QGuiApplication::clipboard()->setText("9:00");
    grid->setCurrentCell(0, 0);

    QTest::keyClick(grid, Qt::Key(key), modifiers);

    // changesMarked sees the change at once; the label is updated only once tickStateTimer has
    // run.
    QCOMPARE(changesMarked(window), modified);
    tickStateTimer(window);
    QCOMPARE(control<QLabel>(window, "changesLabel")->text(), modified ? QStringLiteral("zmiany !") : QString());
    if (key == Qt::Key_Delete)
        QCOMPARE(grid->cell(0, 1), QString());
}

void GridEditingTest::enter_movesDownOrUpKeepingTheText_data()
{
    QTest::addColumn<bool>("editing"); // "Fizyka" typed into the cell, its editor open
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("lesson");
    QTest::addColumn<int>("lessonAfter");
    const auto none = Qt::KeyboardModifiers();
    const auto shift = Qt::KeyboardModifiers(Qt::ShiftModifier);
    const auto keypad = Qt::KeyboardModifiers(Qt::KeypadModifier);
    const int enter = Qt::Key_Return;
    const int keypadEnter = Qt::Key_Enter;
    // clang-format off
    QTest::newRow("editing, Enter")                    << true  << enter       << none              << 5  << 6;
    QTest::newRow("editing, Shift+Enter")              << true  << enter       << shift             << 5  << 4;
    QTest::newRow("editing, keypad Enter")             << true  << keypadEnter << keypad            << 5  << 6;
    QTest::newRow("editing, Shift+keypad Enter")       << true  << keypadEnter << (keypad | shift)  << 5  << 4;
    // Lesson 13 is the last, so Enter stays there, as Shift+Enter does at lesson 1.
    QTest::newRow("editing, Enter at the last")        << true  << enter       << none              << 13 << 13;
    QTest::newRow("editing, Shift+Enter at the first") << true  << enter       << shift             << 1  << 1;
    QTest::newRow("Enter")                             << false << enter       << none              << 5  << 6;
    QTest::newRow("Shift+Enter")                       << false << enter       << shift             << 5  << 4;
    QTest::newRow("keypad Enter")                      << false << keypadEnter << keypad            << 5  << 6;
    QTest::newRow("Enter at the last")                 << false << enter       << none              << 13 << 13;
    QTest::newRow("Shift+Enter at the first")          << false << enter       << shift             << 1  << 1;
    // clang-format on
}

// As in a spreadsheet: Enter ends an edit with its text, one step of the
// undo history, and moves to the lesson below, Shift+Enter above, in the same
// column. Only an edit marks the plan changed.
void GridEditingTest::enter_movesDownOrUpKeepingTheText()
{
    QFETCH(bool, editing);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, lesson);
    QFETCH(int, lessonAfter);
    ShownGrid shown;
    PlanGrid *grid = shown.grid;
    // "Chemia" is already there, so Enter without an editor must leave it unchanged.
    grid->setCell(3, lesson, "Chemia");
    grid->setCurrentCell(lesson - 1, 3);
    QWidget *target = grid;
    if (editing) {
        target = typeWithoutEnter(grid, "Fizyka");
        QVERIFY(target);
    }

    QTest::keyClick(target, Qt::Key(key), modifiers);

    QCOMPARE(QApplication::focusWidget(), grid);
    // No editor widget is left on the edited cell.
    QVERIFY(!grid->indexWidget(grid->model()->index(lesson - 1, 3))); // the editor is closed
    QCOMPARE(grid->currentRow() + 1, lessonAfter);
    QCOMPARE(grid->currentColumn(), 3);
    // The selection moves with the current cell and holds only the new cell.
    QCOMPARE(grid->selectedItems(), QList<QTableWidgetItem *>{grid->item(lessonAfter - 1, 3)});
    QCOMPARE(grid->cell(3, lesson), editing ? QStringLiteral("Fizyka") : QStringLiteral("Chemia"));
    // The edit is one undo step; a move alone is none.
    QCOMPARE(grid->findChild<QUndoStack *>()->count(), editing ? 1 : 0);
    QCOMPARE(changesMarked(shown.window), editing);
}

void GridEditingTest::menu_holdsCommandsAndPreview()
{
    WorkingFolder folder({"Admini", "PLAN"});
    TestProgram t;
    TestMainWindow window(t);
    PlanGrid *grid = control<PlanGrid>(window, "grid");
    QStringList texts;
    // The menu's items in order, separators skipped and mnemonics removed.
    for (const QAction *action : grid->actions())
        if (!action->isSeparator())
            texts << withoutMnemonic(action->text());
    // Seven editing items first, then fifteen school commands.
    const QStringList editing{"Cofnij", "Ponów", "Wytnij", "Kopiuj", "Wklej", "Usuń", "Podgląd wydruku"};
    const QStringList school{"Sprawdź kolizje w całej szkole...",
                             "Drukuj wszystkie klasy...",
                             "Zapisz plan szkoły jako strony WWW...",
                             "Plan sali...",
                             "Drukuj plany wszystkich sal...",
                             "Wolne sale...",
                             "Godziny przedmiotów...",
                             "Plan nauczyciela...",
                             "Drukuj plany wszystkich nauczycieli...",
                             "Godziny nauczycieli...",
                             "Zamień w całej szkole...",
                             "Nauczyciele i przydział...",
                             "Zastępstwa...",
                             "Zastępstwa w miesiącu...",
                             "Rok szkolny i ferie..."};
    QCOMPARE(texts, editing + school);
    // The context menu is made from the grid's own actions.
    QCOMPARE(grid->contextMenuPolicy(), Qt::ActionsContextMenu);
}

// Alt and the letter underlined choose an item of the open menu: no two
// items share one, whatever the undo history names.
void GridEditingTest::menu_everyItemHasALetterOfItsOwn()
{
    WorkingFolder folder({"Admini", "PLAN"});
    TestProgram t;
    TestMainWindow window(t);
    PlanGrid *grid = control<PlanGrid>(window, "grid");
    // An undo step changes the undo item's text, and its letter must still be unique.
    grid->changeCells("wpisanie", {{0, 1, QString(), "8:00"}});
    QStringList letters;
    for (const QAction *action : grid->actions()) {
        if (action->isSeparator())
            continue;
        // Empty when the text marks no letter.
        const QKeySequence letter = QKeySequence::mnemonic(action->text());
        QVERIFY2(!letter.isEmpty(), qPrintable(action->text() + " has no letter"));
        QVERIFY2(!letters.contains(letter.toString()), qPrintable(action->text() + " shares its letter"));
        letters << letter.toString();
    }
}

void GridEditingTest::menu_opensOnShiftF10_data()
{
    QTest::addColumn<bool>("editing"); // Shift+F10 pressed in an open cell editor
    QTest::newRow("in the grid") << false;
    QTest::newRow("in the cell editor") << true;
}

// The keyboard's way to the menu, and so to the whole school's commands,
// besides the Menu key (which the desktop turns into a menu request before
// Qt's test keys come in): it opens under the current cell.
void GridEditingTest::menu_opensOnShiftF10()
{
    QFETCH(bool, editing);
    ShownGrid shown;
    // The menu, with the whole school's commands, is tall: the window at the
    // screen's top leaves it room below the cell.
    shown.window.move(shown.window.x(), 0);
    PlanGrid *grid = shown.grid;
    // Row 4, column 5: lesson 5.
    grid->setCurrentCell(4, 5);
    QWidget *target = grid;
    if (editing)
        target = typeWithoutEnter(grid, "Fizyka");
    QVERIFY(target);
    QList<QAction *> items;
    QPoint place;
    // Records the menu's items and position when it pops up.
    whenPopupShown([&](QMenu *menu) {
        items = menu->actions();
        place = menu->pos();
    });

    QTest::keyClick(target, Qt::Key_F10, Qt::ShiftModifier);

    // The same items as the grid's, whether the keys came to the grid or to its editor.
    QCOMPARE(items, grid->actions());
    const QRect cell = grid->visualRect(grid->currentIndex());
    // The menu's corner must lie in the current cell in screen coordinates; one pixel more on each
    // side lets the right and bottom edges count.
    QVERIFY(QRect(grid->viewport()->mapToGlobal(cell.topLeft()), cell.size() + QSize(1, 1)).contains(place));
}

void GridEditingTest::preview_drawsThePrintedPage()
{
    // This case's folder also has a FONT subfolder.
    WorkingFolder folder({"Admini", "PLAN", "FONT"});
    TestProgram t;
    TestMainWindow window(t);
    PlanGrid *grid = control<PlanGrid>(window, "grid");
    // Class 2B, whose cell is filled below.
    control<QComboBox>(window, "levelBox")->setEditText("2");
    control<QComboBox>(window, "sectionBox")->setEditText("B");
    grid->setCell(5, 4, "Biologia");
    tickStateTimer(window);
    control<QFrame>(window, "helpPanel")->show();

    // The menu's preview and the print button each record their drawing calls; the two lists must
    // match and include Biologia.
    for (QAction *action : grid->actions())
        if (withoutMnemonic(action->text()) == "Podgląd wydruku")
            action->trigger();
    control<QToolButton>(window, "printButton")->click();

    QVERIFY(!t.printDialogs.preview.calls.isEmpty());
    QCOMPARE(t.printDialogs.preview.calls, t.printDialogs.printer.calls);
    QVERIFY(t.printDialogs.preview.calls.contains("text 2664,1008 Biologia"));
}

void GridEditingTest::mark_escapeRestoresTheCellsMark_data()
{
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("room");
    QTest::addColumn<int>("column"); // typed into: 1 the subject, 2 the room
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("marks"); // the subject's and the room's, before and after
    // clang-format off
    QTest::newRow("taken room typed over none")     << ""       << ""   << 2 << "12"     << QStringList{"", ""};
    QTest::newRow("free room typed over a taken")   << ""       << "12" << 2 << "13"     << QStringList{"", "taken"};
    QTest::newRow("taken room typed over a free")   << ""       << "13" << 2 << "12"     << QStringList{"", ""};
    // Typing the same room and cancelling keeps the cell's taken mark.
    QTest::newRow("taken room typed over itself")   << ""       << "12" << 2 << "12"     << QStringList{"", "taken"};
    QTest::newRow("busy subject typed over none")   << ""       << "13" << 1 << "Fizyka" << QStringList{"", ""};
    // Fizyka in room 13 is busy, since KW teaches 2B then in another room.
    QTest::newRow("free subject typed over a busy") << "Fizyka" << "13" << 1 << "Chemia" << QStringList{"busy", ""};
    // Fizyka in room 12 is the joined lesson, unmarked before and after.
    QTest::newRow("joined lesson, subject typed")   << "Fizyka" << "12" << 1 << "Chemia" << QStringList{"", ""};
    QTest::newRow("joined lesson, room typed")      << "Fizyka" << "12" << 2 << "13"     << QStringList{"", ""};
    // clang-format on
}

// Escape keeps the cell's text, so the lesson's marks are that text's again.
void GridEditingTest::mark_escapeRestoresTheCellsMark()
{
    QFETCH(QString, subject);
    QFETCH(QString, room);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QStringList, marks);
    Room12TakenBy2B screen;
    PlanGrid *grid = screen.grid;
    grid->setCell(1, 1, subject);
    grid->setCell(2, 1, room);
    QCOMPARE(cellMark(grid, 1, 1), expectedCellMark(markNamed(marks[0])));
    QCOMPARE(cellMark(grid, 2, 1), expectedCellMark(markNamed(marks[1])));
    grid->setCurrentCell(0, column);

    // Escape below closes the editor without changing the cell.
    QLineEdit *editor = typeWithoutEnter(grid, typed);
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key_Escape);

    QVERIFY(!qobject_cast<QLineEdit *>(QApplication::focusWidget()));
    QCOMPARE(grid->cell(1, 1), subject);
    QCOMPARE(grid->cell(2, 1), room);
    QCOMPARE(cellMark(grid, 1, 1), expectedCellMark(markNamed(marks[0])));
    QCOMPARE(cellMark(grid, 2, 1), expectedCellMark(markNamed(marks[1])));
}

void GridEditingTest::mark_shownOnTheEditorAsTyped_data()
{
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("room");
    QTest::addColumn<int>("column");        // typed into: 1 the subject, 2 the room
    QTest::addColumn<QStringList>("keys");  // the first opens the editor; "F2" opens it with the text
    QTest::addColumn<QStringList>("marks"); // the edited cell's after each key, by markNamed
    QTest::addColumn<QStringList>("other"); // the other cell's of the lesson after each key
    // clang-format off
    QTest::newRow("taken room typed")         << "" << ""   << 2 << QStringList{"1", "2"}
                                              << QStringList{"", "taken"} << QStringList{"", ""};
    // Typing over 12 removes the mark while the editor is open, and the cell follows the typed
    // text rather than its stored one.
    QTest::newRow("taken room typed away")    << "" << "12" << 2 << QStringList{"1", "3"}
                                              << QStringList{"", ""} << QStringList{"", ""};
    QTest::newRow("opened on a taken room")   << "" << "12" << 2 << QStringList{"F2"}
                                              << QStringList{"taken"} << QStringList{""};
    // Backspace to "1" and to empty clears the mark; "12 " keeps it, so a trailing space is
    // ignored.
    QTest::newRow("erased and typed again")   << "" << "12" << 2 << QStringList{"F2", "\b", "\b", "1", "2", " "}
                                              << QStringList{"taken", "", "", "", "taken", "taken"}
                                              << QStringList{"", "", "", "", "", ""};
    // Ctrl+Z inside the editor undoes the typed "2", the editor stays open, and the mark goes with
    // the "2".
    QTest::newRow("undone inside the editor") << "" << ""   << 2 << QStringList{"1", "2", "^Z"}
                                              << QStringList{"", "taken", ""} << QStringList{"", "", ""};
    // "F" alone, then "Fizyka", then "Fizyk" after one backspace.
    QTest::newRow("busy subject typed")       << "" << "13" << 1 << QStringList{"F", "izyka", "\b"}
                                              << QStringList{"", "busy", ""} << QStringList{"", "", ""};
    // Lower case and a trailing space still name a busy subject.
    QTest::newRow("opened on a busy subject") << "fizyka " << "" << 1 << QStringList{"F2"}
                                              << QStringList{"busy"} << QStringList{""};
    // Room 12 is taken by itself; typing Fizyka joins the lesson and clears it, and "Fizyk" brings
    // it back.
    QTest::newRow("joined lesson, subject typed") << "" << "12" << 1 << QStringList{"F", "izyka", "\b"}
                                              << QStringList{"", "", ""} << QStringList{"taken", "", "taken"};
    // Fizyka is busy with room 1; room 12 joins the lesson and 123 makes it busy again.
    QTest::newRow("joined lesson, room typed") << "Fizyka" << "" << 2 << QStringList{"1", "2", "3"}
                                              << QStringList{"", "", ""} << QStringList{"busy", "", "busy"};
    // clang-format on
}

// The editor covers its cell: it shows the mark of the subject or room
// being typed, before Enter, and the other cell of the lesson follows it.
void GridEditingTest::mark_shownOnTheEditorAsTyped()
{
    QFETCH(QString, subject);
    QFETCH(QString, room);
    QFETCH(int, column);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, marks);
    QFETCH(QStringList, other);
    Room12TakenBy2B screen;
    PlanGrid *grid = screen.grid;
    grid->setCell(1, 1, subject);
    grid->setCell(2, 1, room);
    grid->setCurrentCell(0, column);
    const int otherColumn = column == 1 ? 2 : 1;

    // Named keys are pressed as keys; any other entry is typed as text into the focused widget.
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QString &key = keys[i];
        QWidget *target = QApplication::focusWidget();
        if (key == "F2")
            QTest::keyClick(target, Qt::Key_F2);
        else if (key == "\b")
            QTest::keyClick(target, Qt::Key_Backspace);
        else if (key == "^Z")
            QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
        else
            QTest::keyClicks(target, key);
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        // The editor must still be open after every key.
        QVERIFY2(editor, qPrintable("no editor after key " + QString::number(i)));
        const QString mark = markNamed(marks[i]);
        QCOMPARE(editorMark(editor, grid), expectedEditorMark(mark));
        QCOMPARE(cellMark(grid, column, 1), expectedCellMark(mark));
        QCOMPARE(cellMark(grid, otherColumn, 1), expectedCellMark(markNamed(other[i])));
    }
}

// The other classes' rooms may come while a room is being typed (they are
// read beside the window at start-up): the marks are the typed room's. The
// editor of a long room grows wider than its cell, its corner along.
void GridEditingTest::mark_bookingsArrivingWhileTypingFollowTheTypedRoom()
{
    Room12TakenBy2B screen;
    PlanGrid *grid = screen.grid;
    grid->setCell(2, 1, "13");
    // Column 4 is Tuesday's room, spelled with a capital letter.
    grid->setCell(4, 1, "Pracownia chemiczna");
    grid->setCurrentCell(0, 2);
    QLineEdit *editor = typeWithoutEnter(grid, "pracownia chemiczna");
    QVERIFY(editor);
    // The long room widens the editor past its column.
    QVERIFY(editor->width() > grid->columnWidth(2));
    // 3C holds that room at Monday's and Tuesday's first lessons, spelled in two cases.
    const SchoolClass other3C = schoolClass({"3C", {"0/1 @PRACOWNIA CHEMICZNA", "1/1 @pracownia chemiczna"}});

    // New bookings while the editor is open: its text stays, and the marks are worked out from the
    // typed room.
    grid->setRoomBookings(RoomBookings({other3C}, "1A"));

    QCOMPARE(editor->text(), QStringLiteral("pracownia chemiczna"));
    QCOMPARE(editorMark(editor, grid), expectedEditorMark("Sala pracownia chemiczna zajęta także przez: 3C"));
    QCOMPARE(cellMark(grid, 2, 1), expectedCellMark("Sala pracownia chemiczna zajęta także przez: 3C"));
    // Cut in its column, the room's whole text comes before the mark.
    const QString taken = QStringLiteral("Sala Pracownia chemiczna zajęta także przez: 3C");
    const QString whole = QStringLiteral("Pracownia chemiczna\n") + taken;
    // The tooltip and description hold the cell's whole room text before the mark; the role holds
    // the mark alone.
    QCOMPARE(cellMark(grid, 4, 1), QStringList({taken, whole, whole, QStringLiteral("#ffc0c0")}));

    // With no bookings, the editor and the cell lose their marks.
    grid->setRoomBookings(RoomBookings(QList<SchoolClass>()));
    QCOMPARE(editorMark(editor, grid), expectedEditorMark(QString()));
    QCOMPARE(cellMark(grid, 2, 1), expectedCellMark(QString()));
}

void GridEditingTest::mark_followsUndoAndRedo_data()
{
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("room");
    QTest::addColumn<int>("column");      // where the command works: 1 the subject, 2 the room
    QTest::addColumn<QString>("command"); // typing ends with Enter, "^V" pastes, "^X" cuts, "Del" clears
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("after");          // the cell's text after the command
    QTest::addColumn<QStringList>("marks");      // the subject's and the room's, before
    QTest::addColumn<QStringList>("marksAfter"); // and after
    // clang-format off
    QTest::newRow("taken room typed")            << "" << ""   << 2 << "12"  << ""     << "12"
                                                 << QStringList{"", ""} << QStringList{"", "taken"};
    QTest::newRow("free room typed over taken")  << "" << "12" << 2 << "13"  << ""     << "13"
                                                 << QStringList{"", "taken"} << QStringList{"", ""};
    // Clipboard texts end with a line break and fill one cell.
    QTest::newRow("taken room pasted")           << "" << "7"  << 2 << "^V"  << "12\n" << "12"
                                                 << QStringList{"", ""} << QStringList{"", "taken"};
    QTest::newRow("free room pasted over taken") << "" << "12" << 2 << "^V"  << "7\n"  << "7"
                                                 << QStringList{"", "taken"} << QStringList{"", ""};
    QTest::newRow("taken room cut")              << "" << "12" << 2 << "^X"  << ""     << ""
                                                 << QStringList{"", "taken"} << QStringList{"", ""};
    QTest::newRow("taken room cleared")          << "" << "12" << 2 << "Del" << ""     << ""
                                                 << QStringList{"", "taken"} << QStringList{"", ""};
    QTest::newRow("busy subject typed")          << "" << "7"  << 1 << "Fizyka" << ""  << "Fizyka"
                                                 << QStringList{"", ""} << QStringList{"busy", ""};
    // Upper case still makes a busy subject.
    QTest::newRow("busy subject pasted")         << "Chemia" << "7" << 1 << "^V" << "FIZYKA\n" << "FIZYKA"
                                                 << QStringList{"", ""} << QStringList{"busy", ""};
    // Chemia in room 12 is taken; Fizyka joins the lesson and clears both marks.
    QTest::newRow("lesson joined by its subject") << "Chemia" << "12" << 1 << "Fizyka" << "" << "Fizyka"
                                                 << QStringList{"", "taken"} << QStringList{"", ""};
    QTest::newRow("lesson joined by its room")   << "Fizyka" << "7" << 2 << "12" << ""     << "12"
                                                 << QStringList{"busy", ""} << QStringList{"", ""};
    // clang-format on
}

// Each step of the history sets the cells' marks as their texts are then.
// The command works on Monday's first two lessons, subjects and rooms, so
// the Tuesday room 12, which nothing holds, stays unmarked throughout.
void GridEditingTest::mark_followsUndoAndRedo()
{
    QFETCH(QString, subject);
    QFETCH(QString, room);
    QFETCH(int, column);
    QFETCH(QString, command);
    QFETCH(QString, clipboard);
    QFETCH(QString, after);
    QFETCH(QStringList, marks);
    QFETCH(QStringList, marksAfter);
    Room12TakenBy2B screen;
    PlanGrid *grid = screen.grid;
    grid->setCell(1, 1, subject);
    grid->setCell(2, 1, room);
    grid->setCell(4, 1, "12");
    // The text that undo must bring back.
    const QString before = grid->cell(column, 1);
    const auto lessonMarks = [grid] { return QList<QStringList>{cellMark(grid, 1, 1), cellMark(grid, 2, 1)}; };
    const QList<QStringList> expected{expectedCellMark(markNamed(marks[0])), expectedCellMark(markNamed(marks[1]))};
    const QList<QStringList> expectedAfter{expectedCellMark(markNamed(marksAfter[0])),
                                           expectedCellMark(markNamed(marksAfter[1]))};
    QApplication::clipboard()->setText(clipboard);

    grid->setCurrentCell(0, column);
    if (command == "^V") {
        QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
    } else if (command == "^X" || command == "Del") {
        // Lessons 1 and 2 of the column, lesson 2 being empty.
        grid->setRangeSelected(QTableWidgetSelectionRange(0, column, 1, column), true);
        QTest::keyClick(grid, command == "Del" ? Qt::Key_Delete : Qt::Key_X,
                        command == "Del" ? Qt::NoModifier : Qt::ControlModifier);
    } else {
        // Typed and ended with Enter, as the tables' typed cases show.
        QTest::keyClick(typeWithoutEnter(grid, command), Qt::Key_Return);
    }
    QTRY_COMPARE(grid->cell(column, 1), after); // Enter hands the text over once the editor has seen the key
    grid->setFocus();
    QCOMPARE(lessonMarks(), expectedAfter);

    // Two rounds, so undo and redo reset the marks after being done more than once.
    for (int round = 0; round < 2; ++round) {
        QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(grid->cell(column, 1), before);
        QCOMPARE(lessonMarks(), expected);
        QTest::keyClick(grid, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(grid->cell(column, 1), after);
        QCOMPARE(lessonMarks(), expectedAfter);
    }
    QCOMPARE(cellMark(grid, 4, 1), expectedCellMark(QString()));
}

QTEST_MAIN(GridEditingTest)
#include "tst_grid_editing.moc"
