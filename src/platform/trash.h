// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace platform {

// Where deleted files go to be brought back later.
class Trash
{
public:
    virtual ~Trash() = default;
    // Moves the file there. An empty text when it was moved, else the error
    // to show: then the file is where it was, or the text says where it is.
    virtual QString moveToTrash(const QString &path) = 0;
};

// The real one: the desktop's trash.
Trash &desktopTrash();

} // namespace platform
