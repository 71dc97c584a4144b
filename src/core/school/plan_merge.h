#pragma once

#include "core/timetable/plan_record.h"

#include <QList>
#include <QString>

// A cell that this editor and another one both changed, each to a text of
// its own.
struct CellConflict {
    int column; // 0 to 14
    int row;    // 1 to 13
    QString here;
    QString there;
};

struct PlanMerge {
    // Every cell changed on one side only takes that side's text; a cell in
    // conflict keeps this editor's text, so that nothing typed here is lost.
    TPlanRecord merged;
    QList<CellConflict> conflicts; // column by column, then row by row
};

// Merges, cell by cell, the plan as this editor holds it (`here`) with the
// plan another editor saved meanwhile (`there`), both changed from `base`,
// the plan as this editor read or last saved it. The class's level and
// section are this editor's.
PlanMerge mergePlans(const TPlanRecord &base, const TPlanRecord &here, const TPlanRecord &there);

// Where a cell lies, as a user reads it: "Poniedziałek, lekcja 3, sala",
// "lekcja 3, godziny".
QString cellPlace(int column, int row);
