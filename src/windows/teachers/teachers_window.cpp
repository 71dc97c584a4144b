/*
 * Edits the teachers and the assignment in two text tables, read from and saved to the working
 * folder through m_document. showTables keeps the school and fills both tables from disk unless
 * edits are waiting. Edits mark m_unsaved. A short name changed in the teachers table is carried
 * into the assignment's teacher column, and tables() turns the rows into TeacherTables, blank rows
 * left out, both for the proposals and for saving.
 */
#include "windows/teachers/teachers_window.h"

#include "core/teachers/assignment_edits.h"
#include "core/teachers/teacher_files.h"
#include "windows/school/school_commands.h"
#include "windows/shared/controls.h"
#include "windows/shared/handler_guard.h"
#include "windows/shared/unsaved_question.h"
#include "windows/shared/user_dialogs.h"
#include "windows/teachers/text_table.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// LoadColumn and TeacherColumn are both 2 but index different tables: the teachers table and the
// assignment table.
constexpr int ShortNameColumn = 0;
constexpr int LoadColumn = 2;
constexpr int TeacherColumn = 2;

bool isBlank(const QStringList &row)
{
    // A row is blank only when every cell is empty; a cell holding spaces makes it not blank. A
    // row with no cells also counts as blank.
    return std::ranges::all_of(row, &QString::isEmpty);
}

// "Plik nauczyciele.txt został", "Pliki nauczyciele.txt, przydzial.txt zostały".
QString savedMeanwhileQuestion(const QStringList &files)
{
    const QString changed = files.size() == 1 ? "Plik " + files.first() + " został w międzyczasie zmieniony"
                                              : "Pliki " + files.join(", ") + " zostały w międzyczasie zmienione";
    return changed + " przez kogoś innego. Zapisać mimo to ?";
}

} // namespace

TeachersWindow::TeachersWindow(UserDialogs &dialogs, const QString &workingFolder, QWidget *parent)
    : QDialog(parent)
    , m_dialogs(dialogs)
    , m_document(workingFolder)
{
    setWindowTitle("Nauczyciele i przydział");
    resize(720, 520);
    tabs = new QTabWidget(this);
    teachersTable = new TextTable(TeachersHeader, "Nauczyciele", tabs);
    assignmentTable = new TextTable(AssignmentHeader, "Przydział", tabs);
    tabs->addTab(teachersTable, "&Nauczyciele");
    tabs->addTab(assignmentTable, "&Przydział");
    problemList = controls::plainLabel(this);
    problemList->hide();
    unreadableList = controls::plainLabel(this);

    addButton = new QPushButton("Dodaj &wiersz", this);
    removeButton = new QPushButton("&Usuń wiersze", this);
    proposeButton = new QPushButton("Dodaj wiersze z p&lanów", this);
    proposeButton->setToolTip("Dodaje do przydziału każdy przedmiot klasy z planów, którego przydział nie ma");
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    saveButton = buttons->addButton("&Zapisz", QDialogButtonBox::ActionRole);
    for (const auto &[button, handler] :
         {std::pair{addButton, &TeachersWindow::addRow}, std::pair{removeButton, &TeachersWindow::removeRows},
          std::pair{proposeButton, &TeachersWindow::addProposedRows}}) {
        connect(button, &QPushButton::clicked, this,
                [this, handler] { runGuarded(m_dialogs, this, [&] { (this->*handler)(); }); });
    }
    connect(saveButton, &QPushButton::clicked, this, [this] { runGuarded(m_dialogs, this, [this] { save(); }); });
    connect(buttons, &QDialogButtonBox::rejected, this, &TeachersWindow::reject);
    // The edited signal from either table marks the edits as unsaved; a changed cell in the
    // teachers table is also sent to onTeachersChanged.
    for (TextTable *table : {teachersTable, assignmentTable})
        connect(table, &TextTable::edited, this, [this] { m_unsaved = true; });
    connect(teachersTable, &QTableWidget::cellChanged, this, &TeachersWindow::onTeachersChanged);

    auto *rowButtons = new QHBoxLayout;
    for (QPushButton *button : {addButton, removeButton, proposeButton})
        rowButtons->addWidget(button);
    rowButtons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(rowButtons);
    layout->addWidget(problemList);
    layout->addWidget(unreadableList);
    layout->addWidget(buttons);
}

void TeachersWindow::showTables(const School &school)
{
    m_school = school;
    showUnreadable(unreadableList, school.unreadable);
    // With edits waiting, the tables are left alone, but the new school is still kept for the
    // proposals and the unreadable list.
    if (!m_unsaved)
        fill(m_document.read(school));
}

void TeachersWindow::fill(const TeacherTablesRead &read)
{
    teachersTable->setRows(teacherRows(read.tables.teachers));
    assignmentTable->setRows(assignmentRows(read.tables.assignment));
    for (TextTable *table : {teachersTable, assignmentTable})
        table->resizeColumnsToContents();
    problemList->setText("Błędy w plikach nauczycieli:\n" + read.problems.join(u'\n'));
    problemList->setVisible(!read.problems.isEmpty());
    // Filling from disk ends with no unsaved edits.
    m_unsaved = false;
}

TeacherTables TeachersWindow::tables() const
{
    return tableRows(Blank::LeftOut);
}

// Kept, blank rows stand at their tables' rows.
TeacherTables TeachersWindow::tableRows(Blank blank) const
{
    TeacherTables tables;
    // With Blank::Kept each table row gives one entry, so entry r is row r on screen;
    // onTeachersChanged relies on this. A load that does not parse becomes DefaultTeachingLoad
    // here, but saveAsked refuses such loads before anything is saved.
    for (const QStringList &row : teachersTable->rows()) {
        if (blank == Blank::Kept || !isBlank(row))
            tables.teachers.append({row[0], row[1], loadFromText(row[LoadColumn]).value_or(DefaultTeachingLoad)});
    }
    for (const QStringList &row : assignmentTable->rows()) {
        if (blank == Blank::Kept || !isBlank(row))
            tables.assignment.append({row[0], row[1], row[TeacherColumn]});
    }
    return tables;
}

TextTable *TeachersWindow::currentTable() const
{
    // Tab 0 is the teachers' tab; any other index means the assignment.
    return tabs->currentIndex() == 0 ? teachersTable : assignmentTable;
}

void TeachersWindow::addRow()
{
    TextTable *table = currentTable();
    // The row that appendRows returns is made current at its first column.
    table->setCurrentCell(table->appendRows({{}}), 0);
    table->setFocus();
    m_unsaved = true;
}

void TeachersWindow::removeRows()
{
    currentTable()->removeChosenRows();
}

// The user fills the teachers' column: it is made current at the first row.
void TeachersWindow::addProposedRows()
{
    // The proposals compare the school against the tables as they stand on screen, unsaved edits
    // included and blank rows left out.
    const QList<AssignmentRow> proposed = proposedAssignment(m_school, tables());
    // The assignment tab is shown even when there is nothing to add.
    tabs->setCurrentWidget(assignmentTable);
    if (proposed.isEmpty()) {
        m_dialogs.showInformation(this, "Informacja", "Przydział ma już każdy przedmiot klas z planów.");
        return;
    }
    assignmentTable->setCurrentCell(assignmentTable->appendRows(assignmentRows(proposed)), TeacherColumn);
    assignmentTable->setFocus();
    m_unsaved = true;
}

// A short name typed over another renames the teacher in the assignment
// too; one another teacher has, or none, is refused and the old one stays.
void TeachersWindow::onTeachersChanged(int row, int column)
{
    if (column != ShortNameColumn)
        return;
    const QString oldName = teachersTable->textBeforeEdit(row, column);
    const QString newName = teachersTable->text(row, column);
    // A name typed into a row whose short name was empty is a new teacher, so nothing is renamed
    // and the assignment is left as it is.
    if (oldName.trimmed().isEmpty()) {
        teachersTable->setText(row, column, newName);
        return;
    }
    // The row's short name is set back to the old one so that renameTeacher finds the teacher by
    // it. For example, with AB typed over XY, the row reads XY again, and renameTeacher changes XY
    // to AB in that row and in every assignment row naming XY.
    TeacherTables renamed = tableRows(Blank::Kept);
    renamed.teachers[row].shortName = oldName;
    if (!renameTeacher(renamed, oldName, newName)) {
        teachersTable->setText(row, column, oldName);
        m_dialogs.showInformation(this, "Informacja",
                                  newName.trimmed().isEmpty()
                                      ? QStringLiteral("Nauczyciel musi mieć skrót.")
                                      : "Skrót " + newName.trimmed() + " ma już inny nauczyciel.");
        return;
    }
    // Since the rows were kept with Blank::Kept, index r is table row r, and every short name and
    // every assignment teacher cell is rewritten from the renamed tables.
    for (int teacher = 0; teacher < renamed.teachers.size(); ++teacher)
        teachersTable->setText(teacher, column, renamed.teachers[teacher].shortName);
    for (int assigned = 0; assigned < renamed.assignment.size(); ++assigned)
        assignmentTable->setText(assigned, TeacherColumn, renamed.assignment[assigned].teacher);
}

bool TeachersWindow::save()
{
    if (!m_dialogs.askYesNo(this, "Pytanie", "Zapisać nauczycieli i przydział ?"))
        return false;
    return saveAsked();
}

// A load that cannot be read is never saved as another; another editor's
// save is overwritten only when the user says so ("Nie" the default).
bool TeachersWindow::saveAsked()
{
    // Every row is checked and numbered from 1, as the user counts them: bad loads in the first
    // and fourth rows give "1, 4".
    QStringList wrongLoads;
    const QList<QStringList> rows = teachersTable->rows();
    for (int row = 0; row < rows.size(); ++row) {
        if (!loadFromText(rows[row][LoadColumn]))
            wrongLoads << QString::number(row + 1);
    }
    if (!wrongLoads.isEmpty()) {
        tabs->setCurrentWidget(teachersTable);
        m_dialogs.showInformation(this, "Informacja",
                                  QStringLiteral("Pensum nie jest liczbą całkowitą od 0 do %1 w wierszach: %2.")
                                      .arg(QString::number(MaxTeachingLoad), wrongLoads.join(", ")));
        return false;
    }
    // The disk is checked only after the loads pass, so a refused load asks nothing more.
    const QStringList changed = m_document.changedOnDisk();
    if (!changed.isEmpty() && !m_dialogs.askYesNo(this, "Pytanie", savedMeanwhileQuestion(changed), false))
        return false;
    // tables() leaves blank rows out, so they are never saved.
    m_document.save(tables());
    m_unsaved = false;
    return true;
}

// Shown again after "Nie", the window reads the files anew.
void TeachersWindow::reject()
{
    // saveAsked is passed rather than save, so closing asks only one question before saving; the
    // window closes only when settleUnsavedEdits returns true.
    if (settleUnsavedEdits(m_dialogs, this, "Zapisać zmiany w nauczycielach i przydziale ?", m_unsaved,
                           [this] { saveAsked(); }))
        QDialog::reject();
}
