#include "core/school/school_model.h"
#include "core/school/school_rename.h"
#include "core/school/week_days.h"
#include "windows/school/school_commands.h"
#include "windows/shared/services.h"
#include "windows/shared/user_dialogs.h"

namespace {

// The cells that would change, one a line; a long list shortened.
QString previewText(const Renaming &renaming)
{
    constexpr qsizetype Shown = 20;
    QStringList lines;
    for (const RenamedCell &cell : renaming.cells.first(std::min(renaming.cells.size(), Shown)))
        lines << QStringLiteral("%1, %2, lekcja %3: „%4”")
                     .arg(cell.className, dayName(cell.day))
                     .arg(cell.lesson)
                     .arg(cell.before);
    if (renaming.cells.size() > Shown)
        lines << QStringLiteral("i %1 innych").arg(renaming.cells.size() - Shown);
    return lines.join(u'\n');
}

} // namespace

// After the user has seen every cell that changes: the other classes' plans
// are written, but never over one another editor saved or removed
// meanwhile; the class on screen changes in the grid, as one step to undo,
// marked changed and not saved.
void renameInSchool(const SchoolCommandContext &context)
{
    UserDialogs &dialogs = context.services.dialogs;
    const std::optional<RenameRequest> request = dialogs.askRenaming(&context.window);
    if (!request)
        return;
    const School school = context.school.read(context.classOnScreen);
    if (!leaveOutUnreadable(context, school.unreadable))
        return;
    const QString what = request->text == SchoolText::Room ? QStringLiteral("sali") : QStringLiteral("przedmiotu");
    Renaming renaming = planRenaming(school.classes, request->text, request->from, request->to);
    if (renaming.cells.isEmpty()) {
        dialogs.showInformation(&context.window, "Informacja",
                                QStringLiteral("Żadna klasa nie ma %1 „%2”.").arg(what, request->from.trimmed()));
        return;
    }
    if (!dialogs.askYesNo(&context.window, "Pytanie",
                          QStringLiteral("Zamienić nazwę %1 „%2” na „%3” w tych miejscach?\n\n%4")
                              .arg(what, request->from.trimmed(), request->to, previewText(renaming)),
                          false))
        return;

    const QString onScreen = context.classOnScreen.name;
    QList<SetCellsCommand::Change> gridChanges;
    for (const RenamedCell &cell : std::as_const(renaming.cells)) {
        if (cell.className != onScreen)
            continue;
        const int column = request->text == SchoolText::Room ? roomColumn(cell.day) : subjectColumn(cell.day);
        gridChanges.append({column, cell.lesson, cell.before, request->to});
    }
    renaming.renamed.removeIf([&](const SchoolClass &renamed) { return renamed.name == onScreen; });
    const QStringList leftOut = context.school.writeRenaming(renaming);
    if (!gridChanges.isEmpty())
        context.changeClassOnScreen(gridChanges);
    if (!leftOut.isEmpty())
        dialogs.showInformation(&context.window, "Informacja",
                                "Nie zmieniono planów klas " + leftOut.join(QStringLiteral(", "))
                                    + ": zapisano je albo usunięto w międzyczasie.");
}
