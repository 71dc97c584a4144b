#pragma once

#include "core/school/school.h"
#include "core/substitutions/substitution_day.h"

#include <QList>
#include <QStringList>

// The classes whose lesson the day's lesson at `index` may join, in
// classOrder: each with a lesson of its own then (a subject in its plan at
// that lesson of the date's weekday), not away, not one of the lesson's own
// classes, and not with that lesson of its own cancelled.
QStringList joinableClasses(const QList<SchoolClass> &classes, const SubstitutionDay &day, qsizetype index);
