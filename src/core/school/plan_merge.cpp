/*
 * Three-way merge of timetable cells, and the readable place of a cell for naming its conflicts.
 */
#include "core/school/plan_merge.h"

#include "core/school/week_days.h"

PlanMerge mergePlans(const TPlanRecord &base, const TPlanRecord &here, const TPlanRecord &there)
{
    PlanMerge merge{here, {}};
    for (int column = 0; column < TPlanRecord::Columns; ++column)
        for (int row = 1; row <= TPlanRecord::Rows; ++row) {
            const QString was = base.cell(column, row);
            const QString mine = here.cell(column, row);
            const QString theirs = there.cell(column, row);
            // They left the cell as it was, or made it what this editor already has: nothing to
            // do.
            if (theirs == was || theirs == mine)
                continue;
            // Only they changed it, so their text is taken.
            if (mine == was)
                merge.merged.setCell(column, row, theirs);
            else
                merge.conflicts.append({column, row, mine, theirs});
        }
    return merge;
}

QString cellPlace(int column, int row)
{
    const QString lesson = QStringLiteral("lekcja %1").arg(row);
    if (column == 0)
        return lesson + QStringLiteral(", godziny");
    // Each day has two columns from subjectColumn(0) on, so halving the distance gives the day.
    const int day = (column - subjectColumn(0)) / 2;
    const QString kind = column == roomColumn(day) ? QStringLiteral("sala") : QStringLiteral("przedmiot");
    return dayName(day) + QStringLiteral(", ") + lesson + QStringLiteral(", ") + kind;
}
