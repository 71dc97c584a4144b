/*
 * Builds a plan record from any input and stores its level, section and every cell back into a
 * copy, each checked against its capacity and read again; the copy's bytes must keep the record's
 * full size.
 */
#include "fuzz_support.h"

#include "core/timetable/plan_record.h"

namespace {

std::vector<fuzz::TextField<TPlanRecord>> planFields()
{
    std::vector<fuzz::TextField<TPlanRecord>> fields{
        {2, &TPlanRecord::level, &TPlanRecord::setLevel},
        {1, &TPlanRecord::section, &TPlanRecord::setSection},
    };
    for (int column = 0; column < TPlanRecord::Columns; ++column) {
        // Rows count from 1, as samplePlan fills them; each lambda captures its own column and row
        // by value.
        for (int row = 1; row <= TPlanRecord::Rows; ++row) {
            fields.push_back({TPlanRecord::CellCapacity,
                              [=](const TPlanRecord &record) { return record.cell(column, row); },
                              [=](TPlanRecord &record, QStringView text) { record.setCell(column, row, text); }});
        }
    }
    return fields;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Built on the first input and reused for every later one.
    static const auto fields = planFields();
    const auto record = fuzz::recordFrom<TPlanRecord>(data, size);
    fuzz::require(fuzz::storedBack(record, fields).bytes().size() == TPlanRecord::Size);
    return 0;
}
