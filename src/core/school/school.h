#pragma once

#include "core/timetable/plan_record.h"

#include <QList>
#include <QString>

// One class of the school as its plan file holds it.
struct SchoolClass {
    QString name; // the file's name without ".dat", e.g. "1A"
    TPlanRecord plan;
};

// A plan file that could not be read, with the error box's message.
struct UnreadableFile {
    QString fileName; // e.g. "2B.dat"
    QString message;  // e.g. "Read beyond end of file"
};

// Every class whose plan lies in the working folder's PLAN: each "*.dat"
// there but ".dat" (the empty class selection's) whose record names both a
// level and a section, read with read permission only, without creating or
// writing anything. Every file that cannot be read is listed, a name that
// the system cannot decode too.
struct School {
    QList<SchoolClass> classes; // in classOrder
    QList<UnreadableFile> unreadable;
};

// Whether a plan is a class's: its record names both a level and a section
// (typing a level alone makes a plan such as "1.dat", but no class).
bool isClass(const TPlanRecord &plan);

// Without a PLAN folder the school is empty and its one unreadable entry is
// "PLAN" with "Invalid filename", as a class's own read reports it; a PLAN
// that cannot be listed has "File access denied". A fifo, socket or device
// named like a plan is "File access denied" too, never opened.
School readSchool(const QString &workingFolder);

// The unreadable files one a line, "2B.dat: Read beyond end of file".
QString unreadableText(const QList<UnreadableFile> &files);

// Classes by level as a number (the leading digits of the name; none counts
// as 0), then by the rest of the name, then by the whole name.
// The rest compares without regard to letter case, so "1a" stands by "1A".
bool classOrder(const QString &a, const QString &b);

// The classes in classOrder, each once: of a class listed twice (the class
// on screen beside its saved plan, say) the first plan counts.
QList<const SchoolClass *> eachClassOnce(const QList<SchoolClass> &classes);

// How many ASCII digits the name begins with.
qsizetype leadingDigits(QStringView name);

// A class's level as classOrder counts it: the name's leading digits without
// leading zeros, "" for none (or 0); a view into `name`.
QStringView classLevel(QStringView name);

// The days of the week as the grid's columns hold them: day 0 (Monday) to 6
// (Sunday) has its subject in column 1 + 2 * day and its room next to it.
constexpr int DaysInWeek = 7;
constexpr int subjectColumn(int day)
{
    return 1 + 2 * day;
}
constexpr int roomColumn(int day)
{
    return 2 + 2 * day;
}
