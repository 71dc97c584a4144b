// sale: the rooms held by several classes at one lesson.
#include "cli/command.h"
#include "cli/failure.h"
#include "cli/plan_commands.h"
#include "cli/working_folder.h"
#include "core/school/room_clashes.h"
#include "core/school/school_texts.h"
#include "core/school/week_days.h"

#include <QTextStream>

// Shown, never acted on by the terminal, whatever the cells and names hold.
QString roomClashLine(const RoomClash &clash)
{
    return visibleText(QStringLiteral("%1, lekcja %2, %3: %4")
                           .arg(dayName(clash.day), QString::number(clash.lesson), roomWithWord(clash.room, u"sala"),
                                roomUsesText(clash.uses)));
}

int listRoomClashes(const QString &folder, QTextStream &out, QTextStream &err)
{
    return guarded(err, [&] {
        const School school = readWorkingFolder(folder, err, Unreadable::LeftOut);
        const QList<RoomClash> clashes = findClashes(school.classes);
        // Among some of the classes, no clash is no all-clear.
        if (clashes.isEmpty())
            out << (school.unreadable.isEmpty() ? "Brak kolizji sal.\n"
                                                : "Brak kolizji sal wśród odczytanych planów.\n");
        for (const RoomClash &clash : clashes)
            out << roomClashLine(clash) << '\n';
        // Two files for what reads as one class: one of them may hide a clash.
        for (const QString &line : lookAlikeNames(school.classes))
            tell(err, line);
        if (!school.unreadable.isEmpty())
            return int(ExitFiles);
        return clashes.isEmpty() ? int(ExitDone) : int(ExitRoomClashes);
    });
}

Command saleCommand()
{
    return {.name = QStringLiteral("sale"),
            .help = QStringLiteral("wypisuje kolizje sal: salę zajętą na tej samej lekcji przez kilka klas"),
            .run = [](const QStringList &, const QString &folder, const PlanOptions &, QTextStream &out,
                      QTextStream &err) { return listRoomClashes(folder, out, err); }};
}
