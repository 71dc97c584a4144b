#include "core/teachers/teacher_hours.h"

#include <QHash>
#include <QSet>

#include <algorithm>

TeacherHours countTeacherHours(const QList<TeacherWeek> &weeks)
{
    TeacherHours hours;
    QList<QHash<QString, int>> counted;
    QSet<QString> taught;
    for (const TeacherWeek &week : weeks) {
        TeacherHours::Row &row = hours.teachers.emplaceBack();
        row.teacher = week.teacher;
        QHash<QString, int> &perClass = counted.emplaceBack();
        for (const QList<TeacherLesson> &lessons : week.lessons) {
            row.lessons += int(lessonsGiven(lessons).size());
            for (const TeacherLesson &lesson : lessons) {
                if (!taught.contains(lesson.className)) {
                    taught.insert(lesson.className);
                    hours.classes.append(lesson.className);
                }
                ++perClass[lesson.className];
            }
        }
    }
    std::ranges::sort(hours.classes, classOrder);
    for (qsizetype i = 0; i < hours.teachers.size(); ++i) {
        for (const QString &className : std::as_const(hours.classes))
            hours.teachers[i].perClass.append(counted[i].value(className));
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
