// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/wallclock.h"

#include <atomic>

// The system clock put forward by as much as the test says, so that a rule
// about time gone by is met without waiting. Read from any thread.
class MovableClock
{
public:
    platform::WallClock clock()
    {
        return [this] { return platform::secondsSinceEpoch() + ahead_.load(); };
    }
    void moveOn(qint64 seconds) { ahead_ += seconds; }
    // Back to the system's time.
    void reset() { ahead_ = 0; }

private:
    std::atomic<qint64> ahead_{0};
};
