// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace help {

// The program's version, as the build names it ("1.05").
QString programVersion();

} // namespace help
