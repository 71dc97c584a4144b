/*
 * Builds the weekly hours table from each teacher's week. countTeacherHours walks every time slot
 * of every week and does two things at once. It counts the lessons given, where lessons taught
 * together count once and each lesson of a clash counts, and it tallies every lesson against its
 * class. It then sorts the classes by classOrder and rewrites each teacher's tallies in that
 * order. teacherHoursBlock lays the result out as spreadsheet cells, and teacherHoursText turns
 * those cells into tab-separated text through cellBlockToText.
 */
#include "core/teachers/teacher_hours.h"

#include <QHash>

#include <algorithm>
#include <numeric>

TeacherHours countTeacherHours(const QList<TeacherWeek> &weeks)
{
    // Counted by class as first met; the classes' order is known at the end.
    QHash<QString, qsizetype> met;
    // Classes in the order first met; a class's position here is its column in met and in each
    // teacher's counted list, counted[i] belonging to teachers[i].
    QStringList classes;
    QList<QList<int>> counted;
    TeacherHours hours;
    for (const TeacherWeek &week : weeks) {
        TeacherHours::Row &row = hours.teachers.emplaceBack();
        row.teacher = week.teacher;
        QList<int> &perClass = counted.emplaceBack();
        for (const QList<TeacherLesson> &lessons : week.lessons) {
            // Under two lessons the size (0 or 1) is the count, so no grouping is done; otherwise
            // lessonsGiven groups them, e.g. 1A and 1B Religia in room 5 plus 2C Fizyka make 2
            // lessons given.
            row.lessons += int(lessons.size() < 2 ? lessons.size() : lessonsGiven(lessons).size());
            for (const TeacherLesson &lesson : lessons) {
                auto column = met.constFind(lesson.className);
                if (column == met.cend()) {
                    column = met.insert(lesson.className, classes.size());
                    classes.append(lesson.className);
                }
                // A teacher's list grows only as far as the highest column the teacher meets, so
                // lists can be shorter than classes.
                if (perClass.size() <= *column)
                    perClass.resize(*column + 1);
                ++perClass[*column];
            }
        }
    }
    QList<qsizetype> order(classes.size());
    std::iota(order.begin(), order.end(), 0);
    // order maps sorted place to first-met column: classes met as ["2B", "1A"] give order [1, 0]
    // when classOrder puts 1A first.
    std::ranges::sort(order, [&](qsizetype a, qsizetype b) { return classOrder(classes[a], classes[b]); });
    for (const qsizetype column : std::as_const(order))
        hours.classes.append(classes[column]);
    for (qsizetype i = 0; i < hours.teachers.size(); ++i) {
        for (const qsizetype column : std::as_const(order))
            hours.teachers[i].perClass.append(counted[i].value(column));
    }
    return hours;
}

CellBlock teacherHoursBlock(const TeacherHours &hours)
{
    CellBlock block;
    block.append(QStringList{QStringLiteral("Nauczyciel"), QStringLiteral("Imię i nazwisko"), QStringLiteral("Lekcje"),
                             QStringLiteral("Pensum"), QStringLiteral("Różnica")}
                 + hours.classes);
    for (const TeacherHours::Row &row : hours.teachers) {
        const int difference = row.difference();
        QStringList &line = block.emplaceBack(
            QStringList{row.teacher.shortName, row.teacher.fullName, QString::number(row.lessons),
                        QString::number(row.teacher.load),
                        difference > 0 ? u'+' + QString::number(difference) : QString::number(difference)});
        for (const int count : row.perClass)
            line.append(QString::number(count));
    }
    return block;
}

QString teacherHoursText(const TeacherHours &hours)
{
    return cellBlockToText(teacherHoursBlock(hours));
}
