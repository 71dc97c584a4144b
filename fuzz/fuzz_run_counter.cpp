#include "fuzz_support.h"

#include "core/history/run_history.h"

#include <limits>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString stored = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QString next = nextRunCounter(stored);

    // A plain decimal number: digits only, no leading zero, within 1 and the
    // largest 32-bit number.
    fuzz::require(!next.isEmpty() && next.size() <= 10 && next[0] != u'0');
    for (const QChar digit : next)
        fuzz::require(digit >= u'0' && digit <= u'9');
    bool ok = false;
    const qint64 value = next.toLongLong(&ok);
    fuzz::require(ok && value >= 1 && value <= std::numeric_limits<qint32>::max());
    return 0;
}
