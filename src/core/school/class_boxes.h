#pragma once

#include "core/school/school.h"

#include <QString>

// A class as the main window's two boxes name it: the texts whose joining is
// the plan file's name.
struct ClassBoxes {
    QString level;
    QString section;
};

// The boxes that name the class's plan file again. The file's name is the
// two texts joined, and its record keeps their first characters (two of the
// level, one of the section), so the split is the first that agrees with
// the record: "123A" with the record's "12" and "A" is "123" and "A". A
// name that agrees with no split (a file renamed by hand) is split after
// its leading digits, or after its first character when it has none or is
// all digits.
ClassBoxes classBoxes(const SchoolClass &schoolClass);
