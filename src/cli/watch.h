// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace cli {

struct UpdateRequest;

// Updates the pages, then again after every burst of changes in the folders
// their projects come from, until Ctrl-C (or SIGTERM) ends it: exit status 0.
// One line per update on standard output; the program's own writes start no
// other update, and nothing runs while nothing changes.
int watchAndUpdate(const UpdateRequest &request);

} // namespace cli
