// sala: a room's week, or the school's rooms.
#include "cli/command.h"
#include "cli/command_output.h"
#include "cli/failure.h"
#include "cli/plan_commands.h"
#include "cli/working_folder.h"
#include "core/school/room_weeks.h"
#include "core/school/school_texts.h"

#include <QTextStream>

// Unreadable plans are always left out here, whatever the options say. Both the room list and a
// room's week therefore come only from the classes that were read.
int writeRoomWeek(const QString &room, const QString &folder, QTextStream &out, QTextStream &err)
{
    return guarded(err, [&] {
        const School school = readWorkingFolder(folder, err, Unreadable::LeftOut);
        const QList<RoomWeek> weeks = roomWeeks(school.classes);
        // An empty name, or one made only of whitespace, lists every room, one per line in the
        // order roomWeeks gives them.
        if (room.trimmed().isEmpty()) {
            for (const RoomWeek &week : weeks)
                out << visibleText(week.room) << '\n';
            return doneCode(school);
        }
        // Both the argument and each week's room go through schoolTextKey, so they are compared by
        // the same key. The first matching week is used.
        const auto week = std::ranges::find(weeks, schoolTextKey(room),
                                            [](const RoomWeek &candidate) { return schoolTextKey(candidate.room); });
        if (week == weeks.end())
            throw Failure{ExitFiles, QStringLiteral("żadna klasa nie ma lekcji w sali „%1”").arg(room)};
        // The hours come from every class that was read. The week is printed as one block of
        // visible text.
        out << visibleBlockText(roomWeekBlock(*week, schoolHours(school.classes)));
        return doneCode(school);
    });
}

Command salaCommand()
{
    return {.name = QStringLiteral("sala"),
            .optional = {QStringLiteral("SALA")},
            .help = QStringLiteral("wypisuje tydzień sali (np. 12): wiersz na lekcję, kolumna na dzień, w polu klasa "
                                   "i przedmiot, pola rozdzielone tabulatorami; bez nazwy sali (albo z pustą: \"\") "
                                   "wypisuje wszystkie sale"),
            .run = [](const QStringList &arguments, const QString &folder, const PlanOptions &, QTextStream &out,
                      QTextStream &err) { return writeRoomWeek(arguments.value(0), folder, out, err); }};
}
