// wolne: the rooms no class holds at one lesson.
#include "cli/command.h"
#include "cli/failure.h"
#include "cli/plan_commands.h"
#include "cli/working_folder.h"
#include "core/school/free_rooms.h"
#include "core/school/week_days.h"

#include <QTextStream>

// Both arguments are checked before the folder is read. A bad day or lesson therefore ends with
// ExitUsage without any files being opened.
int listFreeRooms(const QString &dayText, const QString &lessonText, const QString &folder, QTextStream &out,
                  QTextStream &err)
{
    const std::optional<int> day = dayFromText(dayText);
    if (!day)
        return usageError(err, QStringLiteral("nieznany dzień „%1” (nazwa, skrót albo 1 do 7)").arg(dayText));
    // toInt clears isNumber for text that is not a whole number, such as "3a". Lesson 0 or Rows+1
    // fails the range check that follows.
    bool isNumber = false;
    const int lesson = lessonText.toInt(&isNumber);
    if (!isNumber || lesson < 1 || lesson > TPlanRecord::Rows)
        return usageError(
            err, QStringLiteral("nieznana lekcja „%1” (1 do %2)").arg(lessonText, QString::number(TPlanRecord::Rows)));
    // Unreadable plans are always left out, so the free rooms are found among the classes that
    // were read.
    return guarded(err, [&] {
        const School school = readWorkingFolder(folder, err, Unreadable::LeftOut);
        const QStringList rooms = freeRooms(school.classes, *day, lesson);
        // An empty result prints a notice, so the output always has at least one line.
        if (rooms.isEmpty())
            out << "Brak wolnych sal.\n";
        for (const QString &room : rooms)
            out << room << '\n';
        return doneCode(school);
    });
}

Command wolneCommand()
{
    return {.name = QStringLiteral("wolne"),
            .arguments = {QStringLiteral("DZIEŃ"), QStringLiteral("LEKCJA")},
            .help = QStringLiteral("wypisuje sale, których żadna klasa nie zajmuje na tej lekcji (1 do 13) tego "
                                   "dnia (nazwa, skrót, np. śr, albo numer 1 do 7)"),
            .run = [](const QStringList &arguments, const QString &folder, const PlanOptions &, QTextStream &out,
                      QTextStream &err) { return listFreeRooms(arguments[0], arguments[1], folder, out, err); }};
}
