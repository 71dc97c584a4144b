#pragma once

#include "core/shared/fixed_record.h"

// The run-history file's record, 79 bytes: the date, the time and the
// counter of the last run as short strings of capacity 15 at 0, 16 and 32,
// then 31 reserved bytes that are kept as read.
class THistoryRecord : public FixedRecord<THistoryRecord, 79> {
public:
    static constexpr int TextCapacity = 15;

    QString date() const { return textAt(0, TextCapacity); }
    void setDate(QStringView text) { setTextAt(0, TextCapacity, text); }
    QString time() const { return textAt(16, TextCapacity); }
    void setTime(QStringView text) { setTextAt(16, TextCapacity, text); }
    QString counter() const { return textAt(32, TextCapacity); }
    void setCounter(QStringView text) { setTextAt(32, TextCapacity, text); }
};

// The data-location file's record, 403 bytes: the mode byte (1 local,
// 2 network) and the local and network folders as short strings of
// capacity 200 at 1 and 202.
class TLocationRecord : public FixedRecord<TLocationRecord, 403> {
public:
    static constexpr int PathCapacity = 200;
    enum Mode : quint8 { Local = 1, Network = 2 };

    quint8 mode() const { return byteAt(0); }
    void setMode(quint8 mode) { setByteAt(0, mode); }
    QString localPath() const { return textAt(1, PathCapacity); }
    void setLocalPath(QStringView path) { setTextAt(1, PathCapacity, path); }
    QString networkPath() const { return textAt(202, PathCapacity); }
    void setNetworkPath(QStringView path) { setTextAt(202, PathCapacity, path); }
};
