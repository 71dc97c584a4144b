#include "cli/help_text.h"

#include "cli/command_table.h"
#include "core/timetable/plan_file.h"

#include <QStringList>

namespace {

constexpr qsizetype LineWidth = 78;
// Where the help of a command or an option begins on its line.
constexpr qsizetype HelpColumn = 26;

// The words of a text, each one-letter word ("w", "i", "z") kept with the
// next, as Polish typesetting never ends a line with one.
QStringList unbrokenWords(const QString &text)
{
    QStringList words;
    bool glued = false;
    for (const QString &word : text.split(u' ')) {
        if (glued)
            words.last() += u' ' + word;
        else
            words << word;
        glued = word.size() == 1;
    }
    return words;
}

// The text in lines of at most LineWidth, broken between words, each but
// the first indented by `indent` (the first goes on from `used` columns).
QString wrapped(const QString &text, qsizetype indent, qsizetype used)
{
    QString lines;
    qsizetype column = used;
    for (const QString &word : unbrokenWords(text)) {
        if (column > indent && column + 1 + word.size() > LineWidth) {
            lines += u'\n' + QString(indent, u' ');
            column = indent;
        } else if (column > indent) {
            lines += u' ';
            ++column;
        }
        lines += word;
        column += word.size();
    }
    return lines + u'\n';
}

// A paragraph of its own.
QString paragraph(const QString &text)
{
    return wrapped(text, 0, 0);
}

// "  name" and its help from HelpColumn on: beside it when the name leaves
// room, else on the lines below.
QString entry(const QString &name, const QString &help)
{
    QString text = QStringLiteral("  ") + name;
    if (text.size() + 2 > HelpColumn)
        text += u'\n' + QString(HelpColumn, u' ');
    else
        text = text.leftJustified(HelpColumn);
    return text + wrapped(help, HelpColumn, HelpColumn);
}

// "a", "a i b", "a, b i c".
QString listed(const QStringList &names)
{
    if (names.size() < 2)
        return names.join(QString());
    return names.first(names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" i ") + names.last();
}

QStringList commandsTaking(const QString &option)
{
    QStringList names;
    for (const Command &command : commandTable()) {
        if (command.options.contains(option))
            names << command.name;
    }
    return names;
}

QString synopsis(const Command &command)
{
    QStringList words = {command.name};
    if (!command.neededOptions.isEmpty())
        words << command.neededOptions;
    words << command.arguments;
    for (const QString &optional : command.optional)
        words << "[" + optional + "]";
    return (words << QStringLiteral("[FOLDER]")).join(u' ');
}

// What the program changes in the working folder, from the commands that
// write there.
QString workingFolderWrites()
{
    QStringList writers;
    for (const Command &command : commandTable()) {
        if (!command.writesWorkingFolderWith.isEmpty())
            writers << command.name + " z --" + command.writesWorkingFolderWith;
    }
    if (writers.isEmpty())
        return QStringLiteral("Program niczego w nim nie zmienia.");
    return QStringLiteral("Zapisuje w nim tylko %1; pozostałe polecenia niczego w nim nie zmieniają.")
        .arg(listed(writers));
}

QString optionName(const OptionEntry &option)
{
    QString name = "--" + option.name;
    if (!option.shortName.isEmpty())
        name.prepend("-" + option.shortName + ", ");
    if (!option.valueName.isEmpty())
        name += u' ' + option.valueName;
    return name;
}

} // namespace

QString helpText()
{
    QString text = QStringLiteral("Użycie: tabulo-plan [opcje] polecenie [argument] [FOLDER]\n\n");
    text += paragraph(QStringLiteral("Plany lekcji wszystkich klas szkoły z folderu roboczego programu Tabulo: FOLDER "
                                     "(domyślnie bieżący) z podfolderem %1 z planami klas i FONT z czcionką wydruku.")
                          .arg(PlanFolderName)
                      + u' ' + workingFolderWrites());

    text += QStringLiteral("\nPolecenia:\n");
    for (const Command &command : commandTable())
        text += entry(synopsis(command), command.help);

    text += QStringLiteral("\nOpcje:\n");
    for (const OptionEntry &option : programOptions())
        text += entry(optionName(option), option.help);
    for (const OptionEntry &option : commandOptions())
        text += entry(optionName(option), commandsTaking(option.name).join(QStringLiteral(", ")) + ": " + option.help);

    text += u'\n'
            + paragraph(
                QStringLiteral("Plik PDF zastępuje tylko zwykły plik; do urządzenia znakowego albo potoku (FIFO) "
                               "zapisuje, niczego nie zastępując. Stron nie zapisuje w folderze roboczym (z %1 "
                               "albo Admini).")
                    .arg(PlanFolderName));

    text +=
        u'\n'
        + paragraph(
            QStringLiteral(
                "Kod wyjścia: 0, gdy wykonano i odczytano wszystkie plany (sale i kolizje: brak kolizji), 1, "
                "gdy są kolizje sal (kolizje: także nauczycieli), 2 przy błędnym wywołaniu (także przy skrócie "
                "nauczyciela, którego nie ma), 3, gdy planu którejś klasy nie można odczytać (tsv i ics: planu tej "
                "klasy; polecenia nauczycieli i kolizje: także pliku nauczycieli albo przydziału; sale i kolizje "
                "wypisują wtedy kolizje "
                "pozostałych klas, a z --%1 %2 pomijają te klasy), gdy ics pomija lekcje, a zamien "
                "plany zmienione w międzyczasie, albo przy błędzie folderu lub pliku (także standardowego wyjścia).")
                .arg(LeaveOutUnreadable, listed(commandsTaking(LeaveOutUnreadable))));
    return text;
}
