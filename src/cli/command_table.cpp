#include "cli/command_table.h"

// Each made in its own file under commands/.
Command saleCommand();
Command kolizjeCommand();
Command pdfCommand();
Command wwwCommand();
Command icsCommand();
Command zamienCommand();
Command tsvCommand();
Command salaCommand();
Command wolneCommand();
Command godzinyCommand();
Command nauczycielCommand();
Command nauczycieleCommand();

const QList<Command> &commandTable()
{
    // clang-format off
    static const QList<Command> table = {
        saleCommand(),
        kolizjeCommand(),
        pdfCommand(),
        wwwCommand(),
        icsCommand(),
        zamienCommand(),
        tsvCommand(),
        salaCommand(),
        wolneCommand(),
        godzinyCommand(),
        nauczycielCommand(),
        nauczycieleCommand(),
    };
    // clang-format on
    return table;
}
