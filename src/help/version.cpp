// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/version.h"

#include "programversionnumber.h"

namespace help {

QString programVersion()
{
    return QStringLiteral(ZEPHRANE_VERSION);
}

} // namespace help
