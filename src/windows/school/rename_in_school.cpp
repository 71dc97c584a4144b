#include "core/school/school_model.h"
#include "core/school/school_rename.h"
#include "windows/school/school_commands.h"
#include "windows/shared/services.h"
#include "windows/shared/user_dialogs.h"

namespace {

// The cells that would change, one a line, every one of them.
QStringList previewLines(const Renaming &renaming)
{
    QStringList lines;
    for (const RenamedCell &cell : renaming.cells)
        lines << renamedCellText(cell);
    return lines;
}

} // namespace

// After the user has seen every cell that changes: the other classes' plans
// are written, but never over one another editor saved or removed
// meanwhile; the class on screen changes in the grid, as one step to undo,
// marked changed and not saved. The end says what changed and what was
// skipped, and why.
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
    const Renaming renaming = planRenaming(school.classes, request->text, request->from, request->to);
    if (renaming.cells.isEmpty()) {
        dialogs.showInformation(&context.window, "Informacja",
                                QStringLiteral("Żadna klasa nie ma %1 „%2”.").arg(what, request->from.trimmed()));
        return;
    }
    if (!dialogs.askAboutLines(&context.window, "Pytanie",
                               QStringLiteral("Zamienić nazwę %1 „%2” na „%3” w tych miejscach?")
                                   .arg(what, request->from.trimmed(), request->to),
                               previewLines(renaming)))
        return;

    const QString onScreen = context.classOnScreen.name;
    QList<SetCellsCommand::Change> gridChanges;
    for (const RenamedCell &cell : renaming.cells) {
        if (cell.className != onScreen)
            continue;
        const int column = request->text == SchoolText::Room ? roomColumn(cell.day) : subjectColumn(cell.day);
        gridChanges.append({column, cell.lesson, cell.before, request->to});
    }
    Renaming written = renaming;
    written.renamed.removeIf([&](const SchoolClass &renamed) { return renamed.name == onScreen; });
    const QStringList leftOut = context.school.writeRenaming(written);
    if (!gridChanges.isEmpty())
        context.changeClassOnScreen(gridChanges);
    dialogs.showInformation(
        &context.window, "Informacja",
        renamingSummary(renaming, onScreen, school.unreadable, whyLeftOut(context.school.workingFolder(), leftOut)));
}
