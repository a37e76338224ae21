// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chooser/folderlisting.h"
#include "cli/commandrequest.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

namespace cli {

// What "zephrane-make sitemap" is asked to write.
struct SitemapRequest
{
    QString folder;     // a full path, cleaned
    QByteArray baseUrl; // encoded, ending in "/"
    QString mask = chooser::kDefaultMask;
    bool recursive = false;
    QString output; // a full path; empty: standard output
};

// The base address as the sitemap's addresses start: an absolute http or
// https address of a host, without query or fragment, ending in "/"; nothing
// for any other text.
std::optional<QByteArray> sitemapBaseAddress(const QString &given);

// The request of a "sitemap" command line (the program's name first, then
// "sitemap" among the options), or what to say and the exit status when
// there is nothing to write. Reads no file: the folder and the output are
// taken against the current directory.
std::variant<SitemapRequest, Finished> sitemapRequestOf(const QStringList &arguments);

} // namespace cli
