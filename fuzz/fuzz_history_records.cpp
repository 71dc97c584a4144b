#include "fuzz_support.h"

#include "core/history/history_records.h"

namespace {

void checkHistory(const THistoryRecord &record)
{
    static const std::vector<fuzz::TextField<THistoryRecord>> fields{
        {THistoryRecord::TextCapacity, &THistoryRecord::date, &THistoryRecord::setDate},
        {THistoryRecord::TextCapacity, &THistoryRecord::time, &THistoryRecord::setTime},
        {THistoryRecord::TextCapacity, &THistoryRecord::counter, &THistoryRecord::setCounter},
    };
    // The reserved bytes after the counter are written back as read.
    fuzz::require(fuzz::storedBack(record, fields).bytes().mid(48) == record.bytes().mid(48));
}

void checkLocation(const TLocationRecord &record)
{
    static const std::vector<fuzz::TextField<TLocationRecord>> fields{
        {TLocationRecord::PathCapacity, &TLocationRecord::localPath, &TLocationRecord::setLocalPath},
        {TLocationRecord::PathCapacity, &TLocationRecord::networkPath, &TLocationRecord::setNetworkPath},
    };
    auto stored = fuzz::storedBack(record, fields);
    stored.setMode(record.mode());
    fuzz::require(stored.mode() == record.mode());
}

} // namespace

// One input feeds both records: its first 79 bytes the history, its first
// 403 the location.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    checkHistory(fuzz::recordFrom<THistoryRecord>(data, size));
    checkLocation(fuzz::recordFrom<TLocationRecord>(data, size));
    return 0;
}
