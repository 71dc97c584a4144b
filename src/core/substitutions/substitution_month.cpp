/*
 * Counts over substitution days the lessons each teacher took as a substitute and the lessons they
 * missed. Teachers are keyed by teacherKey, so short names that differ only as teacherKey ignores
 * are counted together. The counts can be rendered as a spreadsheet block.
 */
#include "core/substitutions/substitution_month.h"

#include "core/timetable/cell_block_text.h"

QHash<QString, int> substitutionsTaken(const QList<SubstitutionDay> &days)
{
    QHash<QString, int> taken;
    for (const SubstitutionDay &day : days) {
        for (const LessonToCover &lesson : day.lessons) {
            if (lesson.cover.kind == Cover::Kind::Substitute)
                ++taken[teacherKey(lesson.cover.teacher)];
        }
    }
    return taken;
}

MonthCount countMonth(const QList<SubstitutionDay> &days, const QList<Teacher> &teachers)
{
    MonthCount count;
    QHash<QString, qsizetype> rows;
    // Appends a zeroed row on a key's first use, with the name as first written and the default
    // load, so the table's teachers keep their order and the others follow in order of first
    // mention.
    const auto rowOf = [&](const QString &shortName) -> MonthCount::Row & {
        const QString key = teacherKey(shortName);
        if (!rows.contains(key)) {
            rows.insert(key, count.teachers.size());
            count.teachers.append({{shortName, {}, DefaultTeachingLoad}, 0, 0});
        }
        return count.teachers[rows.value(key)];
    };
    for (const Teacher &teacher : teachers)
        rowOf(teacher.shortName).teacher = teacher;
    for (const SubstitutionDay &day : days) {
        for (const LessonToCover &lesson : day.lessons) {
            // A missed lesson is counted for every lesson to cover, whether cancelled, joined or
            // still uncovered. A lesson of several classes counts once.
            ++rowOf(lesson.absentTeacher).missed;
            if (lesson.cover.kind == Cover::Kind::Substitute)
                ++rowOf(lesson.cover.teacher).substitutions;
        }
    }
    return count;
}

QString monthCountText(const MonthCount &count)
{
    CellBlock block;
    block.append({QStringLiteral("Nauczyciel"), QStringLiteral("Imię i nazwisko"), QStringLiteral("Zastępstwa"),
                  QStringLiteral("Nieobecności")});
    for (const MonthCount::Row &row : count.teachers)
        block.append({row.teacher.shortName, row.teacher.fullName, QString::number(row.substitutions),
                      QString::number(row.missed)});
    return cellBlockToText(block);
}
