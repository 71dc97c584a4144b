#pragma once

#include "core/shared/clock.h"

// A clock that shows whatever the test sets.
class PinnedClock : public Clock {
public:
    explicit PinnedClock(const QDateTime &now = QDateTime(QDate(2024, 3, 5), QTime(9, 5, 7)))
        : pinned(now)
    {
    }
    QDateTime now() const override { return pinned; }

    QDateTime pinned;
};
