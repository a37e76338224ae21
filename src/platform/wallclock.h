// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <functional>

namespace platform {

// The time now in whole seconds since the epoch, as the file system stamps
// its changes. Rules that compare a file's time with the time now take the
// clock as it is handed to them, so that tests can move it.
using WallClock = std::function<qint64()>;

// The real one.
qint64 secondsSinceEpoch();

} // namespace platform
