// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/updaterequest.h"

#include <QSet>
#include <QString>
#include <QStringList>

// "zephrane-make update PAGE...": the generated code inside existing pages
// made again from their folder (or a saved project), written only where it
// changed; --check tells what would change, --watch keeps it current.
namespace cli {

struct RoundResult
{
    int updated = 0;
    int current = 0;
    int refused = 0;
    // The pages written, as given.
    QSet<QString> written;
    // The folders whose pages made up the projects.
    QStringList folders;
};

// One update of every page: stale pages written (or, with --check, their
// diff printed), refused ones named on standard error.
RoundResult updateRound(const UpdateRequest &request);

// The command: its exit status (0 done, 1 a page refused or, with --check,
// stale, 2 a command line that cannot be used).
int runUpdate(const QStringList &arguments);

} // namespace cli
