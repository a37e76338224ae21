// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wallclock.h"

#include <ctime>

namespace platform {

qint64 secondsSinceEpoch()
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return qint64(now.tv_sec);
}

} // namespace platform
