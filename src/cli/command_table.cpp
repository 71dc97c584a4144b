/*
 * Gathers every command, each made by its own factory in its own file, into one table. The command
 * line searches it by name and the help lists it in this order.
 */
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
Command zastepstwaCommand();
Command rokCommand();

// A function-local static: each factory runs once, on the first call, and every later call returns
// the same list.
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
        zastepstwaCommand(),
        rokCommand(),
        nauczycieleCommand(),
    };
    // clang-format on
    return table;
}
