/*
 * Parses the tabulo-plan command line with QCommandLineParser against the program's and the
 * commands' options. It finds the command by its first positional word in commandTable and refuses
 * options the command does not take. It checks the count of words, splits off the working folder
 * and runs the command. runTabuloPlan then flushes standard output inside guarded, so a write that
 * failed replaces the command's exit code with the failure's, even after the work succeeded.
 */
#include "cli/command_line.h"

#include "cli/command_output.h"
#include "cli/command_table.h"
#include "cli/failure.h"
#include "cli/help_text.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <algorithm>

namespace {

// The short name, when there is one, is put first. An empty valueName makes the option a flag that
// takes no value.
QCommandLineOption parserOption(const OptionEntry &option)
{
    QStringList names = {option.name};
    if (!option.shortName.isEmpty())
        names.prepend(option.shortName);
    return QCommandLineOption(names, {}, option.valueName);
}

// The usage line a wrong count of arguments is told with.
QString usageOf(const Command &command)
{
    QStringList usage = QStringList{Program, command.name} + command.arguments;
    for (const QString &optional : command.optional)
        usage << "[" + optional + "]";
    return (usage << QStringLiteral("[FOLDER]")).join(u' ');
}

// The command line's work, but the check of what went to `out`.
int runCommandLine(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    for (const OptionEntry &option : programOptions() + commandOptions())
        parser.addOption(parserOption(option));
    if (!parser.parse(arguments)) {
        // Only the first unknown name is told. A one-letter name came as a short option, so it is
        // shown with one dash, any other with two.
        const QString name = parser.unknownOptionNames().value(0);
        return usageError(err, QStringLiteral("nieznana opcja %1%2").arg(name.size() == 1 ? "-" : "--", name));
    }
    if (parser.isSet(QStringLiteral("help"))) {
        out << helpText();
        return ExitDone;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        out << Program << ' ' << QCoreApplication::applicationVersion() << '\n';
        return ExitDone;
    }
    const QStringList words = parser.positionalArguments();
    if (words.isEmpty())
        return usageError(err, QStringLiteral("brak polecenia"));
    // Matched by exact name against the table. The words after it are the command's arguments and
    // possibly the folder.
    const auto command = std::ranges::find(commandTable(), words[0], &Command::name);
    if (command == commandTable().end())
        return usageError(err, QStringLiteral("nieznane polecenie „%1”").arg(words[0]));
    // A known option that this command's entry does not list is an error, not ignored, so an
    // option meant for another command is told.
    for (const OptionEntry &option : commandOptions()) {
        if (parser.isSet(option.name) && !command->options.contains(option.name))
            return usageError(err,
                              QStringLiteral("opcja --%1 nie dotyczy polecenia %2").arg(option.name, command->name));
    }
    // The folder comes last, after every argument the command may take.
    const qsizetype needed = command->arguments.size();
    // The omitting option counts only for a command that names one, such as a flag under which no
    // optional argument is expected.
    const bool optionalOmitted = !command->optionalOmittedWith.isEmpty() && parser.isSet(command->optionalOmittedWith);
    // With the optional arguments omitted, a word after the needed ones can only be the folder.
    // Example: nauczyciel has 0 needed and 1 optional, so most is 1.
    const qsizetype most = needed + (optionalOmitted ? 0 : command->optional.size());
    const qsizetype given = words.size() - 1;
    // One word beyond `most` is allowed for the folder. With ics (2 needed, 0 optional): "ics 1a
    // x.ics" gives given 2; "ics 1a x.ics dir" gives given 3; 1 or 4 words after the command are a
    // usage error.
    if (given < needed || given > most + 1)
        return usageError(err, "użycie: " + usageOf(*command));
    const QStringList commandArguments = words.mid(1, std::min(given, most));
    // For "nauczyciel KW", given 1 is not above most 1, so KW is the argument and the folder is
    // "."; "nauczyciel KW dir" makes dir the folder.
    const QString folder = given > most ? words.last() : QStringLiteral(".");
    return command->run(commandArguments, folder, readPlanOptions(parser), out, err);
}

} // namespace

int runTabuloPlan(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    // The command runs first and its code is kept. Only afterwards is standard output flushed and
    // checked.
    const int code = runCommandLine(arguments, out, err);
    // Output that never reached the system is no success, whatever the
    // command's work was.
    return guarded(err, [&] {
        // A Failure thrown here goes to guarded, which tells it on err and gives its exit code in
        // place of `code`.
        finishOutput(out);
        return code;
    });
}
