/*
 * Turns the classes' plans into one week per room and lays such weeks out as spreadsheet blocks.
 * roomWeeks walks each class once in classOrder, groups room cells by spelling and files each
 * lesson's class and subject under its room. schoolHours picks the hours that room pages show, and
 * weekBlock builds the grid that roomWeekBlock fills with a room's uses.
 */
#include "core/school/room_weeks.h"

#include "core/school/lesson_times.h"
#include "core/school/school_texts.h"
#include "core/school/week_days.h"

#include <algorithm>

QList<RoomWeek> roomWeeks(const QList<SchoolClass> &classes)
{
    SpellingGroups rooms;
    QList<RoomWeek> weeks;
    for (const SchoolClass *schoolClass : eachClassOnce(classes)) {
        for (int day = 0; day < DaysInWeek; ++day) {
            for (int lesson = 1; lesson <= TPlanRecord::Rows; ++lesson) {
                // A negative group takes no week; a group index equal to the weeks' count so far
                // gets a fresh week appended first, so the group's week exists before it is
                // filled.
                const int group = rooms.add(schoolClass->plan.cell(roomColumn(day), lesson));
                if (group < 0)
                    continue;
                if (group == weeks.size())
                    weeks.emplaceBack();
                weeks[group]
                    .at(day, lesson)
                    .append({schoolClass->name, schoolClass->plan.cell(subjectColumn(day), lesson).trimmed()});
            }
        }
    }
    // Rooms are named only after every cell is added, since the shown spelling is chosen over all
    // of a group's spellings. Sorting must come after naming, as it moves weeks away from their
    // group indexes.
    for (int group = 0; group < rooms.size(); ++group)
        weeks[group].room = rooms.shown(group);
    const NaturalOrder natural;
    std::ranges::sort(weeks, [&](const RoomWeek &a, const RoomWeek &b) { return natural(a.room, b.room); });
    return weeks;
}

QStringList schoolHours(const QList<SchoolClass> &classes)
{
    const QList<const SchoolClass *> ordered = eachClassOnce(classes);
    QStringList hours;
    for (int lesson = 1; lesson <= TPlanRecord::Rows; ++lesson) {
        QString readable;
        for (const SchoolClass *schoolClass : ordered) {
            const QString text = schoolClass->plan.cell(0, lesson);
            // Column 0 holds the hours; a class whose text there is no readable time is passed
            // over, and a lesson that no class times stays "".
            if (readLessonTime(text)) {
                readable = text.trimmed();
                break;
            }
        }
        hours.append(readable);
    }
    return hours;
}

CellBlock weekBlock(const QStringList &hours, const std::function<QString(int day, int lesson)> &cell)
{
    CellBlock block;
    QStringList &header = block.emplaceBack(QStringList{QStringLiteral("Lekcja"), QStringLiteral("Godziny")});
    for (int day = 0; day < DaysInWeek; ++day)
        header.append(dayName(day));
    for (int lesson = 1; lesson <= TPlanRecord::Rows; ++lesson) {
        // value() gives "" for a lesson beyond the hours list, so a short list leaves those hour
        // cells empty.
        QStringList &line = block.emplaceBack(QStringList{QString::number(lesson), hours.value(lesson - 1)});
        for (int day = 0; day < DaysInWeek; ++day)
            line.append(cell(day, lesson));
    }
    return block;
}

CellBlock roomWeekBlock(const RoomWeek &week, const QStringList &hours)
{
    return weekBlock(hours, [&](int day, int lesson) { return roomUsesText(week.at(day, lesson)); });
}

QString roomTitle(const QString &room)
{
    QString title = roomWithWord(room, u"Sala");
    if (!title.isEmpty())
        title[0] = title[0].toUpper();
    return title;
}
