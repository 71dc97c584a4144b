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
// marked changed and not saved. A plan known not to take the save stops it
// all before anything is written. The end says what changed, what was
// skipped and what could not be written, and why.
void renameInSchool(const SchoolCommandContext &context)
{
    UserDialogs &dialogs = context.services.dialogs;
    const std::optional<RenameRequest> request = dialogs.askRenaming(&context.window);
    if (!request)
        return;
    if (const QString characters = unholdableInPlans(request->to); !characters.isEmpty()) {
        dialogs.showError(&context.window, "Nowa nazwa ma znaki, których nie zapisze plik planu: " + characters + ".");
        return;
    }
    const School school = context.school.read(context.classOnScreen);
    if (!leaveOutUnreadable(context, school.unreadable))
        return;
    const QString what = request->text == SchoolText::Room ? QStringLiteral("sali") : QStringLiteral("przedmiotu");
    const Renaming renaming = planRenaming(school.classes, request->text, request->from, request->to);
    if (renaming.cells.isEmpty()) {
        dialogs.showInformation(&context.window, "Informacja",
                                request->from == request->to
                                    ? QStringLiteral("Nowa nazwa jest taka sama jak dotychczasowa: nie ma czego "
                                                     "zamieniać.")
                                    : QStringLiteral("Żadna klasa nie ma %1 „%2”.").arg(what, request->from.trimmed()));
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
    const RenamingWrite write = context.school.writeRenaming(written);
    // Where no other plan could be written, the class on screen stays as it
    // was too: the rename is not half done.
    const bool onScreenChanged = !gridChanges.isEmpty() && (write.failed.isEmpty() || !write.written.isEmpty());
    if (onScreenChanged)
        context.changeClassOnScreen(gridChanges);
    QStringList changed;
    for (const SchoolClass &renamed : renaming.renamed) {
        if (write.written.contains(renamed.name) || (renamed.name == onScreen && onScreenChanged))
            changed << renamed.name;
    }
    dialogs.showInformation(&context.window, "Informacja",
                            renamingSummary(changed, onScreen, school.unreadable,
                                            whyLeftOut(context.school.workingFolder(), write.leftOut), write.failed));
}
