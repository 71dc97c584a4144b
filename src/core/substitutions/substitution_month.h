#pragma once

#include "core/substitutions/substitution_day.h"
#include "core/teachers/teacher_tables.h"

#include <QHash>
#include <QList>
#include <QString>

// Each teacher's substitutions over some days, for pay: the lessons taken
// for others (classes taught together one lesson) and the lessons missed.
struct MonthCount {
    struct Row {
        Teacher teacher;
        int substitutions = 0;
        int missed = 0;
    };
    QList<Row> teachers; // the table's teachers in its order, then any other a day names
};

MonthCount countMonth(const QList<SubstitutionDay> &days, const QList<Teacher> &teachers);

// Substitutions taken by each teacher, by teacherKey, as the ranking of
// candidates counts them.
QHash<QString, int> substitutionsTaken(const QList<SubstitutionDay> &days);

// The count as a spreadsheet takes it: tab-separated lines, the first
// "Nauczyciel", "Imię i nazwisko", "Zastępstwa", "Nieobecności".
QString monthCountText(const MonthCount &count);
