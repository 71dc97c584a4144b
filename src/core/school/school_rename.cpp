#include "core/school/school_rename.h"

#include "core/school/school_texts.h"

Renaming planRenaming(const QList<SchoolClass> &classes, SchoolText text, const QString &from, const QString &to)
{
    Renaming renaming;
    const QString key = schoolTextKey(from);
    if (key.isEmpty())
        return renaming;
    for (const SchoolClass *schoolClass : eachClassOnce(classes)) {
        SchoolClass renamed = *schoolClass;
        bool changed = false;
        for (int day = 0; day < DaysInWeek; ++day) {
            const int column = text == SchoolText::Room ? roomColumn(day) : subjectColumn(day);
            for (int lesson = 1; lesson <= TPlanRecord::Rows; ++lesson) {
                const QString before = schoolClass->plan.cell(column, lesson);
                if (schoolTextKey(before) != key)
                    continue;
                renamed.plan.setCell(column, lesson, to);
                renaming.cells.append({schoolClass->name, day, lesson, before});
                changed = true;
            }
        }
        if (changed) {
            renamed.plan = renamed.plan.withZeroTails();
            renaming.renamed.append(renamed);
        }
    }
    return renaming;
}
