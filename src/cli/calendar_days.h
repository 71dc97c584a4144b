#pragma once

#include "cli/plan_options.h"
#include "core/school/class_calendar.h"
#include "core/year/school_year.h"

#include <QString>
#include <QStringList>

#include <optional>

class QTextStream;

// The school year kept in the working folder's PLAN (rok.txt), not set when
// none is; each problem of its file told on `err`.
struct KeptYear {
    SchoolYear year;
    bool read = true; // false when the file had a problem
};
KeptYear keptYear(const QString &folder, QTextStream &err);

// The days the calendars run over: from --od to --do when they are given
// (they win over the year kept), else the kept year's first and last day;
// none without either. The kept year's days off, the public holidays and
// the regulation's breaks are left out either way.
std::optional<CalendarTerm> calendarTerm(const PlanOptions &options, const SchoolYear &kept);
