// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/commandrequest.h"
#include "cli/siteproject.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

namespace cli {

// What "zephrane-make update" is asked to do.
struct UpdateRequest
{
    QStringList pages; // full paths, each once
    ListingOptions listing;
    std::optional<QString> base;
    std::optional<QString> project; // the saved project's folder
    bool check = false;
    bool watch = false;
};

// The request of an "update" command line (the program's name first, then
// "update" among the options), or what to say and the exit status when there
// is nothing to update. Reads no file: the pages and the project folder are
// taken against the current directory and cleaned, each page once as given;
// the links on their way are resolved when the pages are read.
std::variant<UpdateRequest, Finished> updateRequestOf(const QStringList &arguments);

} // namespace cli
