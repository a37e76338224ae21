// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace platform {

// A file or folder the program must not write: not writable for this user,
// or without any write permission at all (which the superuser would
// otherwise pass by). A name that does not exist is not protected.
bool isWriteProtected(const QString &path);

} // namespace platform
