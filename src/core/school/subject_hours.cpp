/*
 * Builds the weekly lesson table by class and subject. One pass puts every subject cell into a
 * SpellingGroups and counts lessons by group index. Only then, with each group's commonest
 * spelling known, are the groups sorted and the counts laid out in that order. subjectHoursText
 * turns the result into a grid with a header row and one line per class.
 */
#include "core/school/subject_hours.h"

#include "core/school/school_texts.h"
#include "core/timetable/cell_block_text.h"

#include <algorithm>
#include <numeric>

SubjectHours countSubjectHours(const QList<SchoolClass> &classes)
{
    // Counted by group first; the subjects' order is known at the end.
    SpellingGroups subjects;
    QList<std::pair<QString, QList<int>>> counted;
    for (const SchoolClass *schoolClass : eachClassOnce(classes)) {
        QList<int> counts;
        for (int day = 0; day < DaysInWeek; ++day) {
            for (int lesson = 1; lesson <= TPlanRecord::Rows; ++lesson) {
                const int group = subjects.add(schoolClass->plan.cell(subjectColumn(day), lesson));
                if (group < 0)
                    continue;
                // Groups are numbered as first met across all classes, so a class's list only
                // grows to the highest group it uses. counts.value() below gives 0 past its end.
                if (group >= counts.size())
                    counts.resize(group + 1);
                ++counts[group];
            }
        }
        counted.append({schoolClass->name, counts});
    }

    QList<int> order(subjects.size());
    std::iota(order.begin(), order.end(), 0);
    const NaturalOrder natural;
    // Sorted by the final shown spelling, which can still change until the last cell is added.
    std::ranges::sort(order, [&](int a, int b) { return natural(subjects.shown(a), subjects.shown(b)); });

    SubjectHours hours;
    for (const int group : std::as_const(order))
        hours.subjects.append(subjects.shown(group));
    for (const auto &[className, counts] : std::as_const(counted)) {
        SubjectHours::ClassHours &row = hours.classes.emplaceBack();
        row.className = className;
        for (const int group : std::as_const(order))
            row.counts.append(counts.value(group));
        row.total = std::accumulate(counts.cbegin(), counts.cend(), 0);
    }
    return hours;
}

QString subjectHoursText(const SubjectHours &hours)
{
    CellBlock block;
    block.append(QStringList{QStringLiteral("Klasa")} + hours.subjects + QStringList{QStringLiteral("Razem")});
    for (const SubjectHours::ClassHours &row : hours.classes) {
        QStringList &line = block.emplaceBack();
        line.append(row.className);
        for (const int count : row.counts)
            line.append(QString::number(count));
        line.append(QString::number(row.total));
    }
    return cellBlockToText(block);
}
