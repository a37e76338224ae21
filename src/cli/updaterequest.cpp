// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/updaterequest.h"

#include "chooser/folderlisting.h"
#include "platform/currentdirectory.h"

#include <QCommandLineParser>
#include <QDir>
#include <QSet>

namespace cli {

namespace {

const char kUpdateUsage[] =
    "Usage: zephrane-make update PAGE... [OPTION]...\n"
    "Make the generated code inside each PAGE again, between the marker lines it\n"
    "was pasted with: the table of contents' links, a menu's head and body code,\n"
    "the two arrays. Each region is made for the pages of PAGE's own folder (a\n"
    "page never lists itself), exactly as the Zephrane main window writes it;\n"
    "every byte outside the regions stays as it was, and a page whose code is\n"
    "current is not written at all.\n"
    "\n"
    "  --mask MASK     the pages to list, \";\"-separated wildcard patterns\n"
    "                  (default \"*.htm*;shtml;*.asp\", the directory chooser's)\n"
    "  --recursive     list every folder below the page's folder too\n"
    "  --project DIR   take the pages and descriptions from the project files\n"
    "                  l1 and l2 of DIR instead of listing the page's folder\n"
    "  --base PATH     make links relative to PATH (default the page's own\n"
    "                  folder); a folder needs its final \"/\"\n"
    "  --titles        describe every page by its title; otherwise a description\n"
    "                  is its path (or, with --project, the one saved in l2)\n"
    "  --check         write nothing: print what would change as a unified diff,\n"
    "                  and exit 1 when any page is stale\n"
    "  --watch         after the first update, update the pages again whenever a\n"
    "                  page of their folders is added, removed, renamed or\n"
    "                  changed; one line per update; Ctrl-C ends it\n"
    "  -h, --help      show this help and exit\n"
    "\n"
    "A page whose markers are broken (a start without its end, an end first,\n"
    "one region inside another) or that has none is named on standard error\n"
    "with the line, and left untouched; the others are still updated, and the\n"
    "exit status is 1 (2 for a command line that cannot be used).\n";

Finished usageError(const QString &text)
{
    return Finished{
        kBadCommandLine, {}, text + QStringLiteral(" (see zephrane-make update --help)")};
}

QString fullCleanPath(const QString &given)
{
    return QDir::cleanPath(platform::absoluteAgainstCurrent(given));
}

} // namespace

std::variant<UpdateRequest, Finished> updateRequestOf(const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption mask(QStringLiteral("mask"), QString(), QStringLiteral("MASK"));
    const QCommandLineOption base(QStringLiteral("base"), QString(), QStringLiteral("PATH"));
    const QCommandLineOption titles(QStringLiteral("titles"));
    const QCommandLineOption recursive(QStringLiteral("recursive"));
    const QCommandLineOption projectDir(QStringLiteral("project"), QString(),
                                        QStringLiteral("DIR"));
    const QCommandLineOption check(QStringLiteral("check"));
    const QCommandLineOption watch(QStringLiteral("watch"));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    parser.addOptions({mask, recursive, base, titles, projectDir, check, watch, help});
    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    if (parser.isSet(help))
        return Finished{0, QString::fromUtf8(kUpdateUsage), {}};
    UpdateRequest request;
    request.listing.mask = parser.isSet(mask) ? parser.value(mask) : chooser::kDefaultMask;
    request.listing.recursive = parser.isSet(recursive);
    request.listing.titles = parser.isSet(titles);
    request.check = parser.isSet(check);
    request.watch = parser.isSet(watch);
    if (request.check && request.watch)
        return usageError(QStringLiteral("--check writes nothing, and --watch keeps writing: "
                                         "take one of them"));
    if (parser.isSet(projectDir)) {
        if (parser.isSet(mask))
            return usageError(QStringLiteral("--mask lists a folder, and --project lists none"));
        if (parser.isSet(recursive))
            return usageError(
                QStringLiteral("--recursive lists a folder, and --project lists none"));
        if (parser.value(projectDir).isEmpty())
            return usageError(QStringLiteral("the project folder's name is empty"));
        request.project = fullCleanPath(parser.value(projectDir));
    }
    if (parser.isSet(base))
        request.base = basePathFromCommandLine(parser.value(base));
    const QStringList positional = parser.positionalArguments().mid(1); // past "update"
    if (positional.isEmpty())
        return usageError(QStringLiteral("no PAGE given"));
    QSet<QString> given;
    for (const QString &page : positional) {
        if (page.isEmpty())
            return usageError(QStringLiteral("a page's name is empty"));
        const QString full = fullCleanPath(page);
        if (!given.contains(full)) {
            given.insert(full);
            request.pages.append(full);
        }
    }
    return request;
}

} // namespace cli
