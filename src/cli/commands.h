// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <optional>

namespace cli {

// Runs "update" or "sitemap" when the command line names one of them, and
// gives its exit status; nothing for the writers' commands.
std::optional<int> runOtherCommand(const QStringList &arguments);

} // namespace cli
