#pragma once

#include "core/school/school.h"

#include <QList>
#include <QString>
#include <QStringList>

// A room or a subject written another way in the whole school: every cell
// that holds the old text, told apart as the school's texts are
// (school_texts.h), gets the new one.
enum class SchoolText { Room, Subject };

struct RenamedCell {
    QString className;
    int day;        // 0 (Monday) to 6
    int lesson;     // 1 to 13
    QString before; // as the cell held it
};

struct Renaming {
    QList<RenamedCell> cells;   // by class in classOrder, then day and lesson
    QList<SchoolClass> renamed; // each class with a cell to change, as a save would write it
};

// A cell that already holds `to` as it is written is no change.
Renaming planRenaming(const QList<SchoolClass> &classes, SchoolText text, const QString &from, const QString &to);

// The characters of a new text that a plan file cannot hold (its texts are
// Windows-1250, where they would turn into "?"), for a message: each by its
// code, shown as well where it can be seen, "З (U+0417), U+200B"; empty
// when the plans hold the text as it is.
QString unholdableInPlans(QStringView text);

// A cell the rename changes, as its preview shows it: "1A, Poniedziałek,
// lekcja 3: „Sala 12”", the texts as they are, controls made visible.
QString renamedCellText(const RenamedCell &cell);

// A plan a rename left as it was, and why.
struct SkippedPlan {
    QString fileName; // e.g. "3C.dat"
    QString reason;   // e.g. "usunięty w międzyczasie"
};

// What writing a rename did (SchoolModel::writeRenaming), by class.
struct RenamingWrite {
    QStringList written;       // the plans that now hold the new text
    QStringList leftOut;       // saved or removed by another editor meanwhile, left alone
    QList<SkippedPlan> failed; // those that could not be written, each with the error
};

// Why the writing of a rename left out the classes (SchoolModel::
// writeRenaming): a plan whose file stands in the working folder was saved
// by another editor meanwhile, one without it was removed.
QList<SkippedPlan> whyLeftOut(const QString &workingFolder, const QStringList &leftOut);

// The notice at the end of a rename: "Zamieniono w klasach: 1A, 2B." (the
// classes `changed`), that the class on screen among them is changed on
// screen alone, each plan skipped, by file and reason (first those that
// could not be read, then those left out), and each plan that could not be
// written, with the error.
QString renamingSummary(const QStringList &changed, const QString &onScreen, const QList<UnreadableFile> &unreadable,
                        const QList<SkippedPlan> &leftOut, const QList<SkippedPlan> &failed);
