// tsv: a class's plan as the grid copies it.
#include "cli/command.h"
#include "cli/failure.h"
#include "cli/plan_commands.h"
#include "cli/working_folder.h"
#include "core/timetable/cell_block_text.h"

#include <QTextStream>

int writeClassTsv(const QString &className, const QString &folder, QTextStream &out, QTextStream &err)
{
    return guarded(err, [&] {
        const SchoolClass schoolClass = classOf(className, folder);
        CellBlock block;
        for (int row = 1; row <= TPlanRecord::Rows; ++row) {
            QStringList &cells = block.emplaceBack();
            for (int column = 0; column < TPlanRecord::Columns; ++column)
                cells << schoolClass.plan.cell(column, row);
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
