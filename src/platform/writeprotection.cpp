// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/writeprotection.h"

#include <QFileInfo>

namespace platform {

bool isWriteProtected(const QString &path)
{
    const QFileInfo info(path);
    // A link is judged by its target, so a dangling one gives false.
    if (!info.exists())
        return false;
    constexpr QFileDevice::Permissions anyWriteBit =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return !info.isWritable() || !(info.permissions() & anyWriteBit);
}

} // namespace platform
