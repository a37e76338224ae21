// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace cli {

// What would change in a file, as a unified diff with three lines of context
// that `patch` applies: `name` on the "---" and "+++" lines, each line with
// its own bytes and line break, a last line without a break marked as
// "\ No newline at end of file". Empty when the two are the same.
QByteArray unifiedDiff(const QString &name, const QByteArray &before, const QByteArray &after);

} // namespace cli
