// tsv: a class's plan as the grid copies it.
#include "cli/command.h"
#include "cli/failure.h"
#include "cli/plan_commands.h"
#include "cli/working_folder.h"
#include "core/school/school_texts.h"
#include "core/timetable/cell_block_text.h"

#include <QTextStream>

namespace {

// Tabs and line breaks stay the spreadsheet's, quoted as the grid quotes
// them; any other control character is shown, never sent to a terminal.
QString shownCell(const QString &cell)
{
    // Cuts the cell at each tab, line feed or carriage return. Each run between the cuts goes
    // through visibleText, and each separator is copied unchanged.
    QString shown;
    qsizetype start = 0;
    // The loop runs one step past the end (i == size) so that the last run is flushed. That run is
    // the text after the final separator, or the whole cell when there is no separator. Example:
    // "a\tb" gives run "a" at i=1, then the tab, then run "b" at i=3.
    for (qsizetype i = 0; i <= cell.size(); ++i) {
        if (i < cell.size() && cell[i] != u'\t' && cell[i] != u'\n' && cell[i] != u'\r')
            continue;
        shown += visibleText(QStringView(cell).sliced(start, i - start));
        if (i < cell.size())
            shown += cell[i];
        // start moves past the separator, so two adjacent separators produce an empty run between
        // them.
        start = i + 1;
    }
    return shown;
}

} // namespace

int writeClassTsv(const QString &className, const QString &folder, QTextStream &out, QTextStream &err)
{
    return guarded(err, [&] {
        const SchoolClass schoolClass = classOf(className, folder);
        CellBlock block;
        // Rows run from 1 to Rows and columns from 0 to Columns-1, so row 0 of the plan is never
        // copied.
        for (int row = 1; row <= TPlanRecord::Rows; ++row) {
            QStringList &cells = block.emplaceBack();
            for (int column = 0; column < TPlanRecord::Columns; ++column)
                cells << shownCell(schoolClass.plan.cell(column, row));
        }
        out << cellBlockToText(block);
        return int(ExitDone);
    });
}

Command tsvCommand()
{
    return {.name = QStringLiteral("tsv"),
            .arguments = {QStringLiteral("KLASA")},
            .help = QStringLiteral("wypisuje plan klasy (np. 1A) tak, jak kopiuje go siatka: wiersz na lekcję, pola "
                                   "rozdzielone tabulatorami"),
            .run = [](const QStringList &arguments, const QString &folder, const PlanOptions &, QTextStream &out,
                      QTextStream &err) { return writeClassTsv(arguments[0], folder, out, err); }};
}
