/*
 * Holds the table of whole-school commands and the helpers they share: asking whether to skip
 * unreadable plans, listing them in a label, and turning each command into a menu action.
 * addSchoolCommands calls the context factory anew on every trigger, so a command sees the window
 * and class on screen as they are when chosen.
 */
#include "windows/school/school_commands.h"

#include "core/school/school.h"
#include "windows/shared/handler_guard.h"
#include "windows/shared/services.h"

#include <QAction>
#include <QLabel>

bool leaveOutUnreadable(const SchoolCommandContext &context, const QList<UnreadableFile> &unreadable)
{
    // Forwards to the overload below with the context's dialogs and window.
    return leaveOutUnreadable(context.services.dialogs, &context.window, unreadable);
}

bool leaveOutUnreadable(UserDialogs &dialogs, QWidget *window, const QList<UnreadableFile> &unreadable)
{
    // With no unreadable files it returns true without asking.
    if (unreadable.isEmpty())
        return true;
    // The final false makes "No" the default answer.
    return dialogs.askYesNo(window, "Pytanie",
                            "Nie można odczytać planów:\n" + unreadableText(unreadable) + "\n\nPominąć te klasy?",
                            false);
}

void showUnreadable(QLabel *list, const QList<UnreadableFile> &unreadable, const QString &heading)
{
    // With none, the text is cleared and the label hidden.
    list->setText(unreadable.isEmpty() ? QString() : heading + "\n" + unreadableText(unreadable));
    list->setVisible(!unreadable.isEmpty());
}

const QList<SchoolCommand> &schoolCommands()
{
    // The function-local static is built once on first call; its order is the menu order.
    static const QList<SchoolCommand> all = {
        {QStringLiteral("&Sprawdź kolizje w całej szkole..."), checkClashes},
        {QStringLiteral("&Drukuj wszystkie klasy..."), printAll},
        {QStringLiteral("&Zapisz plan szkoły jako strony WWW..."), publishSite},
        {QStringLiteral("Pla&n sali..."), showRoomWeek},
        {QStringLiteral("Drukuj plany wszystkich s&al..."), printAllRooms},
        {QStringLiteral("&Wolne sale..."), showFreeRooms},
        {QStringLiteral("&Godziny przedmiotów..."), showSubjectHours},
        {QStringLiteral("Plan naucz&yciela..."), showTeacherWeek},
        {QStringLiteral("Drukuj plany wszystkic&h nauczycieli..."), printAllTeachers},
        {QStringLiteral("Godziny nauczyci&eli..."), showTeacherHours},
        {QStringLiteral("Za&mień w całej szkole..."), renameInSchool},
        {QStringLiteral("Nauczyciele i p&rzydział..."), showTeachers},
        {QStringLiteral("Zast&ępstwa..."), showSubstitutions},
        {QStringLiteral("Zastępstwa w m&iesiącu..."), showSubstitutionMonth},
        {QStringLiteral("Rok szkolny i &ferie..."), showSchoolYear},
    };
    return all;
}

QList<QAction *> addSchoolCommands(QWidget &menuOwner, const std::function<SchoolCommandContext()> &context)
{
    QList<QAction *> actions;
    auto *separator = new QAction(&menuOwner);
    separator->setSeparator(true);
    menuOwner.addAction(separator);
    for (const SchoolCommand &command : schoolCommands()) {
        auto *action = new QAction(command.menuText, &menuOwner);
        menuOwner.addAction(action);
        actions.append(action);
        // The lambda holds copies of the context factory and the command's function pointer, so it
        // does not depend on the loop's variables.
        QObject::connect(action, &QAction::triggered, &menuOwner, [context, run = command.run] {
            const SchoolCommandContext now = context();
            // Each run is wrapped in runGuarded with the fresh context's dialogs and window.
            runGuarded(now.services.dialogs, &now.window, [&] { run(now); });
        });
    }
    return actions;
}
