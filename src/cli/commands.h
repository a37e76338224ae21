// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <optional>

namespace cli {

enum class Command { Writer, Update, Sitemap };

// The command a command line (the program's name first) names: its first
// word that is neither an option nor an option's value, as the command's own
// reading of it finds that word.
Command commandOf(const QStringList &arguments);

// Runs "update" or "sitemap" when the command line names one of them, and
// gives its exit status; nothing for the writers' commands.
std::optional<int> runOtherCommand(const QStringList &arguments);

} // namespace cli
