/*
 * Counts each teacher's substitutions for the month and year chosen, from that month's stored
 * days, and shows the result as a table. showMonth keeps the teachers and their read problems,
 * sets both choosers with their signals blocked, then counts once; after that, any change of
 * either chooser counts again. Each count keeps the text in m_text and rebuilds the table from
 * that same text, so what is shown is exactly what copyTable puts on the clipboard.
 */
#include "windows/substitutions/substitution_month_window.h"

#include "core/substitutions/substitution_month.h"
#include "core/timetable/cell_block_text.h"
#include "windows/school/whole_table.h"
#include "windows/shared/controls.h"

#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Cells from this column on are aligned right; the two columns before it keep the default
// alignment.
constexpr int FirstCountColumn = 2;

} // namespace

SubstitutionMonthWindow::SubstitutionMonthWindow(const QString &workingFolder, QWidget *parent)
    : QDialog(parent)
    , m_days(workingFolder)
{
    setWindowTitle("Zastępstwa w miesiącu");
    resize(640, 480);
    monthBox = new QComboBox(this);
    monthBox->setAccessibleName("Miesiąc");
    const QLocale polish(QLocale::Polish, QLocale::Poland);
    // The months are added January to December, so a combo index plus one is the month number:
    // index 0 is month 1, and showMonth and countChosenMonth both rely on that offset.
    for (int month = 1; month <= 12; ++month)
        monthBox->addItem(polish.standaloneMonthName(month));
    yearBox = new QSpinBox(this);
    yearBox->setAccessibleName("Rok");
    yearBox->setRange(2000, 2100);
    // With keyboard tracking off, typing a year sends one valueChanged when the year is whole, not
    // one for each digit on the way, so the month is counted once.
    yearBox->setKeyboardTracking(false);
    table = new WholeTable(
        "Zastępstwa w miesiącu", [this] { copyTable(); }, this);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    problemList = controls::plainLabel(this);
    problemList->hide();
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton *copyButton = buttons->addButton("&Kopiuj", QDialogButtonBox::ActionRole);
    copyButton->setToolTip("Kopiuj tabelę do arkusza (Ctrl+C)");
    connect(copyButton, &QPushButton::clicked, this, &SubstitutionMonthWindow::copyTable);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *chooser = new QFormLayout;
    chooser->addRow("&Miesiąc:", monthBox);
    chooser->addRow("&Rok:", yearBox);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(chooser);
    layout->addWidget(table);
    layout->addWidget(problemList);
    layout->addWidget(buttons);
    connect(monthBox, &QComboBox::currentIndexChanged, this, &SubstitutionMonthWindow::countChosenMonth);
    connect(yearBox, &QSpinBox::valueChanged, this, &SubstitutionMonthWindow::countChosenMonth);
}

void SubstitutionMonthWindow::showMonth(const TeacherTablesRead &teachers, QDate month)
{
    m_teachers = teachers.tables.teachers;
    m_teacherProblems = teachers.problems;
    {
        // Blocking both choosers lets month and year change together without two counts, the first
        // of them for a mixed pair; countChosenMonth is then called once by hand.
        const QSignalBlocker monthBlocker(monthBox);
        const QSignalBlocker yearBlocker(yearBox);
        monthBox->setCurrentIndex(month.month() - 1);
        yearBox->setValue(month.year());
    }
    countChosenMonth();
}

// The table shows what a copy takes, header and all.
void SubstitutionMonthWindow::countChosenMonth()
{
    // Each count starts from a copy of the teachers' problems, so problems from a previous month's
    // files do not carry over.
    QStringList problems = m_teacherProblems;
    const QList<SubstitutionDay> days = m_days.readMonth(yearBox->value(), monthBox->currentIndex() + 1, problems);
    m_text = monthCountText(countMonth(days, m_teachers));
    const CellBlock block = cellBlockFromText(m_text);
    table->clear();
    table->setColumnCount(int(block.first().size()));
    // The block's first row becomes the header, so the table has one row fewer and block row r
    // goes to table row r - 1.
    table->setRowCount(int(block.size()) - 1);
    table->setHorizontalHeaderLabels(block.first());
    for (int row = 1; row < block.size(); ++row) {
        for (int column = 0; column < block[row].size(); ++column) {
            auto *item = new QTableWidgetItem(block[row][column]);
            if (column >= FirstCountColumn)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(row - 1, column, item);
        }
    }
    table->resizeColumnsToContents();
    // The label always gets its text, but it is shown only when some file had a problem.
    problemList->setText("Błędy w plikach:\n" + problems.join(u'\n'));
    problemList->setVisible(!problems.isEmpty());
}

void SubstitutionMonthWindow::copyTable()
{
    QGuiApplication::clipboard()->setText(m_text);
}
