/*
 * Builds the school-year dialog and moves a SchoolYear between its widgets and the YearDocument.
 * showYear reads the file into the date fields and the table through fill, unless m_unsaved says
 * edits are waiting. editedYear turns the widgets back into a SchoolYear and reports the rows it
 * cannot read. Both save and reject end in saveAsked, which asks about another editor's save
 * before writing. Every change of a date or the table sets m_unsaved; fill and a successful save
 * clear it.
 */
#include "windows/year/year_window.h"

#include "core/year/public_holidays.h"
#include "windows/shared/controls.h"
#include "windows/shared/handler_guard.h"
#include "windows/shared/unsaved_question.h"
#include "windows/shared/user_dialogs.h"
#include "windows/teachers/text_table.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

bool isBlank(const QStringList &row)
{
    // True for a row whose cells are all empty, and also for a row with no cells at all; such rows
    // are skipped when the year is read and when a proposal is made.
    return std::ranges::all_of(row, &QString::isEmpty);
}

QDateEdit *dateEdit(QWidget *parent)
{
    auto *edit = new QDateEdit(parent);
    edit->setCalendarPopup(true);
    edit->setDisplayFormat("yyyy-MM-dd");
    return edit;
}

} // namespace

YearWindow::YearWindow(UserDialogs &dialogs, const QString &workingFolder, QWidget *parent)
    : QDialog(parent)
    , m_dialogs(dialogs)
    , m_document(workingFolder)
{
    setWindowTitle("Rok szkolny");
    resize(640, 520);
    firstDayEdit = dateEdit(this);
    lastDayEdit = dateEdit(this);
    daysOffTable = new TextTable(YearHeader, "Przerwy i dni wolne", this);
    noteLabel = controls::plainLabel(this);
    noteLabel->hide();

    addButton = new QPushButton("Dodaj &wiersz", this);
    removeButton = new QPushButton("&Usuń wiersze", this);
    proposeButton = new QPushButton("Za&proponuj", this);
    proposeButton->setToolTip("Daty, święta i przerwy świąteczne roku szkolnego, w którym jest dzisiejszy dzień; "
                              "ferie i dni wolne szkoły zostają");
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    saveButton = buttons->addButton("&Zapisz", QDialogButtonBox::ActionRole);
    // All three buttons get the same wiring: each click runs its member function through
    // runGuarded with m_dialogs. The member pointer is captured by value, because the list of
    // pairs is gone once the loop ends.
    for (const auto &[button, handler] :
         {std::pair{addButton, &YearWindow::addRow}, std::pair{removeButton, &YearWindow::removeRows},
          std::pair{proposeButton, &YearWindow::propose}}) {
        connect(button, &QPushButton::clicked, this,
                [this, handler] { runGuarded(m_dialogs, this, [&] { (this->*handler)(); }); });
    }
    connect(saveButton, &QPushButton::clicked, this, [this] { runGuarded(m_dialogs, this, [this] { save(); }); });
    connect(buttons, &QDialogButtonBox::rejected, this, &YearWindow::reject);
    connect(daysOffTable, &TextTable::edited, this, [this] { m_unsaved = true; });
    // The setDate calls in fill send this signal too, which is why fill clears m_unsaved after it
    // has set the widgets.
    for (QDateEdit *edit : {firstDayEdit, lastDayEdit})
        connect(edit, &QDateEdit::dateChanged, this, [this] { m_unsaved = true; });

    auto *dates = new QFormLayout;
    dates->addRow("Pie&rwszy dzień zajęć:", firstDayEdit);
    dates->addRow("&Ostatni dzień zajęć:", lastDayEdit);
    auto *rowButtons = new QHBoxLayout;
    for (QPushButton *button : {addButton, removeButton, proposeButton})
        rowButtons->addWidget(button);
    rowButtons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(dates);
    layout->addWidget(new QLabel("Przerwy i dni wolne (rodzaj: święto, przerwa albo wolne):", this));
    layout->addWidget(daysOffTable);
    layout->addLayout(rowButtons);
    layout->addWidget(noteLabel);
    layout->addWidget(buttons);
}

void YearWindow::showYear(QDate today)
{
    m_today = today;
    // m_today is stored before this return, so a later Propose uses the new day even while the
    // waiting edits keep the file from being read again.
    if (m_unsaved)
        return;
    QStringList problems;
    const SchoolYear kept = m_document.read(problems);
    if (!problems.isEmpty())
        controls::setLabelText(noteLabel, "Błędy w pliku " + YearFileName + ":\n" + problems.join(u'\n'));
    else if (!kept.isSet())
        controls::setLabelText(noteLabel, "Rok szkolny nie jest ustawiony: pokazano propozycję, jeszcze nie zapisaną.");
    // The note is shown for file errors and for a year not yet set, and hidden when the file was
    // read cleanly.
    noteLabel->setVisible(!problems.isEmpty() || !kept.isSet());
    fill(kept);
    if (!kept.isSet()) {
        // Shown, not yet saved: a year unset stays so until the user saves.
        propose();
        // propose sets m_unsaved; clearing it here means closing the window straight away asks
        // nothing, so the proposal is written only if the user saves it.
        m_unsaved = false;
    }
}

void YearWindow::fill(const SchoolYear &year)
{
    firstDayEdit->setDate(year.first);
    lastDayEdit->setDate(year.last);
    QList<QStringList> rows;
    for (const DayOff &day : year.daysOff)
        rows << dayOffRow(day);
    daysOffTable->setRows(rows);
    daysOffTable->resizeColumnsToContents();
    // Reset only after the fields and the table are filled, so that the flag describes the year
    // just shown.
    m_unsaved = false;
}

std::optional<SchoolYear> YearWindow::editedYear()
{
    SchoolYear year{firstDayEdit->date(), lastDayEdit->date()};
    QStringList problems;
    // An equal first and last day passes; only a last day strictly before the first is refused.
    if (year.last < year.first)
        problems << "Ostatni dzień zajęć jest przed pierwszym.";
    const QList<QStringList> rows = daysOffTable->rows();
    // Row numbers in the messages count from 1 and include blank rows, so they match the table the
    // user sees: a bad third row is reported as row 3.
    for (qsizetype row = 0; row < rows.size(); ++row) {
        if (isBlank(rows[row]))
            continue;
        YearRow read = readYearRow(rows[row]);
        if (read.ofYear)
            read.problem = "rok szkolny ustawiają pola dat";
        if (read.problem.isEmpty())
            year.daysOff << read.day;
        else
            problems << QStringLiteral("Wiersz %1: %2.").arg(row + 1).arg(read.problem);
    }
    // Every problem is gathered first and shown in one message; a single problem is enough for no
    // year to be returned.
    if (problems.isEmpty())
        return year;
    m_dialogs.showInformation(this, "Informacja", problems.join(u'\n'));
    return std::nullopt;
}

void YearWindow::addRow()
{
    // The new empty row becomes current at its first column and the table takes focus, so typing
    // starts in it.
    daysOffTable->setCurrentCell(daysOffTable->appendRows({{}}), 0);
    daysOffTable->setFocus();
    m_unsaved = true;
}

void YearWindow::removeRows()
{
    daysOffTable->removeChosenRows();
}

// The rows the school typed stay, each as it is, after the proposal's; a
// row that cannot be read is the school's too.
void YearWindow::propose()
{
    const SchoolYear proposed = proposedSchoolYear(m_today);
    QList<QStringList> own;
    for (const QStringList &row : daysOffTable->rows()) {
        const YearRow read = readYearRow(row);
        // A row is kept when it is not blank and either cannot be read or reads as a day for which
        // isStatutory is false. The proposal brings its own statutory days, so rows read as such
        // are dropped.
        if (!isBlank(row) && (!read.problem.isEmpty() || !isStatutory(read.day)))
            own << row;
    }
    // fill replaces the whole table and clears m_unsaved, so the kept rows go after it, and the
    // flag is set again last.
    fill(proposed);
    daysOffTable->appendRows(own);
    m_unsaved = true;
}

bool YearWindow::save()
{
    // editedYear runs here first so that the question is not asked while a row is still bad.
    // saveAsked builds the year again because reject reaches it without this step.
    if (!editedYear() || !m_dialogs.askYesNo(this, "Pytanie", "Zapisać rok szkolny ?"))
        return false;
    return saveAsked();
}

// Another editor's save is overwritten only when the user says so ("Nie"
// the default).
bool YearWindow::saveAsked()
{
    const std::optional<SchoolYear> year = editedYear();
    if (!year)
        return false;
    // On a No, nothing is written and m_unsaved stays set, so the edits are still waiting.
    if (m_document.changedOnDisk()
        && !m_dialogs.askYesNo(
            this, "Pytanie",
            "Plik " + YearFileName + " został w międzyczasie zmieniony przez kogoś innego. Zapisać mimo to ?", false))
        return false;
    m_document.save(*year);
    m_unsaved = false;
    // A successful save hides the note, whether it told of file errors or of a year not yet set.
    noteLabel->hide();
    return true;
}

// Shown again after "Nie", the window reads the file anew.
void YearWindow::reject()
{
    // The dialog closes only when settleUnsavedEdits returns true. saveAsked is the way it saves,
    // so closing meets the same question about another editor's save.
    if (settleUnsavedEdits(m_dialogs, this, "Zapisać zmiany w roku szkolnym ?", m_unsaved, [this] { saveAsked(); }))
        QDialog::reject();
}
