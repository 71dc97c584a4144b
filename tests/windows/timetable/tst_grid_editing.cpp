#include "core/timetable/cell_block_text.h"
#include "support/core/working_folder.h"
#include "support/windows/test_program.h"
#include "windows/main_window/plan_f.h"
#include "windows/timetable/plan_grid.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

Q_DECLARE_METATYPE(CellBlock)

namespace {

QStringList row(int row, int fromColumn, int toColumn, const PlanGrid *grid)
{
    QStringList cells;
    for (int column = fromColumn; column <= toColumn; ++column)
        cells << grid->cell(column, row);
    return cells;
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
    void keys_markChangesAsTheirCharacters_data();
    void keys_markChangesAsTheirCharacters();
    void menu_holdsCommandsAndPreview();
    void preview_drawsThePrintedPage();
};

void GridEditingTest::blockText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<CellBlock>("block");
    QTest::newRow("plain") << "8:00\tMatematyka\t12\n8:55\tFizyka\t3\n"
                           << CellBlock{{"8:00", "Matematyka", "12"}, {"8:55", "Fizyka", "3"}};
    QTest::newRow("windows line ends, no last break") << "a\tb\r\nc\td" << CellBlock{{"a", "b"}, {"c", "d"}};
    QTest::newRow("quoted tab and line break") << "\"Język\tpolski\"\t\"Wychowanie\nfizyczne\"\n"
                                               << CellBlock{{"Język\tpolski", "Wychowanie\nfizyczne"}};
    QTest::newRow("doubled quotes") << "\"Sala \"\"A\"\"\"\n" << CellBlock{{"Sala \"A\""}};
    QTest::newRow("ragged rows") << "a\nb\tc\td\n\te\n" << CellBlock{{"a"}, {"b", "c", "d"}, {"", "e"}};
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
    const CellBlock block{{"x\ty", "\"", "", "a\r\nb"}, {"Środa", "sala 5", "", ""}};
    QCOMPARE(cellBlockFromText(cellBlockToText(block)), block);
    QCOMPARE(cellBlockToText({{"a", "b"}, {"c", ""}}), QStringLiteral("a\tb\nc\t\n"));
}

void GridEditingTest::copy_selectedBlock()
{
    PlanGrid grid;
    grid.setCell(1, 2, "Fizyka");
    grid.setCell(2, 2, "3");
    grid.setCell(1, 3, "Historia");
    grid.setRangeSelected(QTableWidgetSelectionRange(1, 1, 2, 2), true); // rows 2-3, columns 1-2
    grid.copyBlock();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Fizyka\t3\nHistoria\t\n"));
}

void GridEditingTest::paste_fromCurrentCellClippedAtEdges()
{
    PlanGrid grid;
    grid.setCell(14, 13, "keep?");
    QString text;
    for (int i = 0; i < 20; ++i)
        text += QStringLiteral("a%1\tb%1\tc%1\n").arg(i);
    QApplication::clipboard()->setText(text);
    grid.setCurrentCell(11, 13); // lesson row 12, column 13

    grid.pasteBlock();

    QCOMPARE(row(12, 13, 14, &grid), QStringList({"a0", "b0"}));
    QCOMPARE(row(13, 13, 14, &grid), QStringList({"a1", "b1"}));
    QCOMPARE(grid.cell(12, 12), QString());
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
    PlanGrid *grid = window.grid;
    grid->setFocus();

    grid->setCurrentCell(0, 1);
    QTest::keyClicks(grid, "F");
    QTest::keyClicks(QApplication::focusWidget(), "izyka");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(grid->cell(1, 1), QStringLiteral("Fizyka"));
    grid->setFocus();

    QApplication::clipboard()->setText("Chemia\t7\n");
    grid->setCurrentCell(1, 1);
    QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(row(2, 1, 2, grid), QStringList({"Chemia", "7"}));

    grid->setRangeSelected(QTableWidgetSelectionRange(0, 1, 1, 1), true);
    QTest::keyClick(grid, Qt::Key_Delete);
    QCOMPARE(grid->cell(1, 1), QString());
    QCOMPARE(grid->cell(1, 2), QString());

    QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(grid->cell(1, 1), QStringLiteral("Fizyka"));
    QCOMPARE(grid->cell(1, 2), QStringLiteral("Chemia"));
    QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(grid->cell(1, 2), QString());
    QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(grid->cell(1, 1), QString());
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
    window.grid->changeCells("wpisanie", {{0, 1, QString(), "8:00"}});
    QVERIFY(window.grid->findChild<QUndoStack *>()->canUndo());
    window.levelBox->setEditText("1");
    QVERIFY(!window.grid->findChild<QUndoStack *>()->canUndo());
    QVERIFY(!window.grid->undoAction()->isEnabled());
}

void GridEditingTest::keys_markChangesAsTheirCharacters_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("modified");
    const auto ctrl = Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("copy") << int(Qt::Key_C) << ctrl << true;
    QTest::newRow("cut") << int(Qt::Key_X) << ctrl << true;
    QTest::newRow("paste") << int(Qt::Key_V) << ctrl << true;
    QTest::newRow("undo") << int(Qt::Key_Z) << ctrl << true;
    QTest::newRow("redo") << int(Qt::Key_Y) << ctrl << true;
    QTest::newRow("redo with shift") << int(Qt::Key_Z) << (Qt::ControlModifier | Qt::ShiftModifier) << true;
    QTest::newRow("delete") << int(Qt::Key_Delete) << Qt::KeyboardModifiers() << true;
}

void GridEditingTest::keys_markChangesAsTheirCharacters()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, modified);
    WorkingFolder folder({"Admini", "PLAN"});
    TestProgram t;
    TestMainWindow window(t);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.grid->setCell(0, 1, "8:00");
    window.grid->setFocus();
    window.grid->setCurrentCell(0, 0);

    QTest::keyClick(window.grid, Qt::Key(key), modifiers);

    QCOMPARE(window.Modified, modified);
    window.showState();
    QCOMPARE(window.changesLabel->text(), modified ? QStringLiteral("zmiany !") : QString());
    if (key == Qt::Key_Delete)
        QCOMPARE(window.grid->cell(0, 1), QString());
}

void GridEditingTest::menu_holdsCommandsAndPreview()
{
    WorkingFolder folder({"Admini", "PLAN"});
    TestProgram t;
    TestMainWindow window(t);
    QStringList texts;
    for (const QAction *action : window.grid->actions())
        if (!action->isSeparator())
            texts << action->text();
    QCOMPARE(texts, QStringList({"Cofnij", "Ponów", "Wytnij", "Kopiuj", "Wklej", "Usuń", "Podgląd wydruku",
                                 "Sprawdź sale we wszystkich klasach...", "Drukuj wszystkie klasy...",
                                 "Zapisz plan szkoły jako strony WWW..."}));
    QCOMPARE(window.grid->contextMenuPolicy(), Qt::ActionsContextMenu);
}

void GridEditingTest::preview_drawsThePrintedPage()
{
    WorkingFolder folder({"Admini", "PLAN", "FONT"});
    TestProgram t;
    TestMainWindow window(t);
    window.levelBox->setEditText("2");
    window.sectionBox->setEditText("B");
    window.grid->setCell(5, 4, "Biologia");
    window.showState();
    window.helpPanel->show();

    for (QAction *action : window.grid->actions())
        if (action->text() == "Podgląd wydruku")
            action->trigger();
    window.printButton->click();

    QVERIFY(!t.printDialogs.preview.calls.isEmpty());
    QCOMPARE(t.printDialogs.preview.calls, t.printDialogs.printer.calls);
    QVERIFY(t.printDialogs.preview.calls.contains("text 2664,1008 Biologia"));
}

QTEST_MAIN(GridEditingTest)
#include "tst_grid_editing.moc"
