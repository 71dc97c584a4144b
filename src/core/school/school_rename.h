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

Renaming planRenaming(const QList<SchoolClass> &classes, SchoolText text, const QString &from, const QString &to);
