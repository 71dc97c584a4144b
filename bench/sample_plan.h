#pragma once

#include "core/school/school.h"
#include "core/timetable/plan_record.h"

#include <QString>
#include <QStringList>

// A full week of a busy class: hours in column 0, then subject and room for
// each day, every one of the 15 x 13 cells filled, as long as real ones get.
inline QString sampleCell(int column, int row)
{
    // clang-format off
    static const QStringList hours = {"8:00-8:45",   "8:55-9:40",   "9:50-10:35",  "10:45-11:30", "11:50-12:35",
                                      "12:45-13:30", "13:40-14:25", "14:35-15:20", "15:30-16:15", "16:25-17:10",
                                      "17:20-18:05", "18:15-19:00", "19:10-19:55"};
    static const QStringList subjects = {"Matematyka", "Język polski", "Język angielski", "Historia",
                                         "Biologia",   "Chemia",       "Fizyka",          "Geografia",
                                         "Wychowanie fizyczne", "Informatyka", "Religia", "Godz. wychowawcza",
                                         "Edukacja dla bezp.",  "Wiedza o społ.", "Język niemiecki", "Plastyka"};
    static const QStringList rooms = {"12", "105", "s. gim.", "214", "lab. 2", "7", "pr. inf.", "301"};
    // clang-format on
    if (column == 0)
        return hours[row - 1];
    const int day = (column - 1) / 2;
    if (column % 2 == 1)
        return subjects[(row * 5 + day * 3) % subjects.size()];
    return rooms[(row + day * 3) % rooms.size()];
}

inline TPlanRecord samplePlan()
{
    TPlanRecord record;
    record.setLevel(QStringLiteral("3"));
    record.setSection(QStringLiteral("B"));
    for (int column = 0; column < TPlanRecord::Columns; ++column)
        for (int row = 1; row <= TPlanRecord::Rows; ++row)
            record.setCell(column, row, sampleCell(column, row));
    return record;
}

// A school of 200 full weeks, levels 1 to 8, sections A to Y. Each class has
// its own room at every lesson but a few: every 20th has gym on Monday's
// third lesson (a clash of ten), and each 25th shares its Friday fifth lesson
// with the next class.
inline QList<SchoolClass> sampleSchool()
{
    QList<SchoolClass> classes;
    for (int index = 0; index < 200; ++index) {
        SchoolClass schoolClass{QString::number(1 + index / 25) + QChar(u'A' + index % 25), TPlanRecord()};
        for (int row = 1; row <= TPlanRecord::Rows; ++row)
            schoolClass.plan.setCell(0, row, sampleCell(0, row));
        for (int day = 0; day < DaysInWeek; ++day) {
            for (int row = 1; row <= TPlanRecord::Rows; ++row) {
                schoolClass.plan.setCell(subjectColumn(day), row, sampleCell(subjectColumn(day), row));
                schoolClass.plan.setCell(roomColumn(day), row, QString::number(100 + index));
            }
        }
        if (index % 20 == 0)
            schoolClass.plan.setCell(roomColumn(0), 3, u"s. gim.");
        if (index % 25 <= 1)
            schoolClass.plan.setCell(roomColumn(4), 5, u"pr. inf.");
        classes.append(schoolClass);
    }
    return classes;
}
