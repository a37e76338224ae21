// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace platform {

QString currentDirectory();
// Throws the input/output error of errno ("File not found", "I/O error 20").
void changeCurrentDirectory(const QString &path);
// A name made absolute against the current directory, as it stands now.
QString absoluteAgainstCurrent(const QString &name);

} // namespace platform
