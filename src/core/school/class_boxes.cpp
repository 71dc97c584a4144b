#include "core/school/class_boxes.h"

namespace {

// Whether a save of the boxes would write the record's level and section,
// each cut as the record cuts it.
bool agreesWithRecord(const ClassBoxes &boxes, const TPlanRecord &plan)
{
    TPlanRecord saved;
    saved.setLevel(boxes.level);
    saved.setSection(boxes.section);
    return saved.level() == plan.level() && saved.section() == plan.section();
}

} // namespace

ClassBoxes classBoxes(const SchoolClass &schoolClass)
{
    const QString &name = schoolClass.name;
    for (qsizetype split = 1; split < name.size(); ++split) {
        const ClassBoxes boxes{name.first(split), name.sliced(split)};
        if (agreesWithRecord(boxes, schoolClass.plan))
            return boxes;
    }
    qsizetype split = leadingDigits(name);
    if (split == 0 || split == name.size())
        split = std::min<qsizetype>(1, name.size());
    return {name.first(split), name.sliced(split)};
}
