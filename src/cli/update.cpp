// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/update.h"

#include "chooser/folderlisting.h"
#include "chooser/folderpaths.h"
#include "cli/complain.h"
#include "cli/unifieddiff.h"
#include "cli/watch.h"
#include "platform/currentdirectory.h"
#include "platform/errors.h"
#include "writers/pageupdate.h"
#include "writers/projectcode.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>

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

constexpr int kFailed = 1;
constexpr int kBadCommandLine = 2;

int usageError(const QString &text)
{
    complainLine(text + QStringLiteral(" (see zephrane-make update --help)"));
    return kBadCommandLine;
}

// The page's full path, cleaned, as the listing names the page.
QString fullPagePath(const QString &given)
{
    const QString full = QDir::cleanPath(platform::absoluteAgainstCurrent(given));
    const QString resolved = QFileInfo(full).canonicalFilePath();
    return resolved.isEmpty() ? full : resolved;
}

QString refusalLine(const QString &page, const writers::PageUpdate &update)
{
    if (update.fileError)
        return errorLine(platform::PlatformError(update.reason, update.systemReason));
    if (update.line > 0)
        return QStringLiteral("%1:%2: %3").arg(page).arg(update.line).arg(update.reason);
    return page + QStringLiteral(": ") + update.reason;
}

void printOut(const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

// The folders of a saved project's pages, with its own, for a watch.
QStringList foldersOfProject(const QString &folder, const SiteProject &project)
{
    QStringList folders{folder};
    for (const QString &page : project.pages) {
        const QString pageFolder = QFileInfo(writers::fullPathOfEntry(page)).absolutePath();
        if (!folders.contains(pageFolder))
            folders.append(pageFolder);
    }
    return folders;
}

} // namespace

RoundResult updateRound(const UpdateRequest &request)
{
    RoundResult result;
    std::optional<SiteProject> saved;
    if (request.project) {
        try {
            saved = savedProject(*request.project, request.listing.titles);
            const QString folder = platform::currentDirectory();
            result.folders = foldersOfProject(folder, *saved);
            if (saved->descriptions.size() < saved->pages.size())
                throw platform::PlatformError(
                    QStringLiteral("%1: fewer descriptions (%2) than l1 has pages (%3)")
                        .arg(chooser::fileInFolder(folder, QStringLiteral("l2")))
                        .arg(saved->descriptions.size())
                        .arg(saved->pages.size()));
        } catch (const platform::PlatformError &error) {
            complainLine(error);
            result.refused = int(request.pages.size());
            return result;
        }
    }
    FolderProjects folders(request.listing);
    for (const QString &page : request.pages) {
        const QFileInfo info(page);
        if (!info.isFile()) {
            const QString why = info.isDir()     ? platform::systemReason(EISDIR)
                                : !info.exists() ? platform::systemReason(ENOENT)
                                                 : QStringLiteral("not a regular file");
            complainLine(platform::cannotOpenFile(page, why));
            ++result.refused;
            continue;
        }
        const QString folder = info.absolutePath();
        if (!result.folders.contains(folder))
            result.folders.append(folder);
        writers::UpdateProject project;
        try {
            const SiteProject &source = saved ? *saved : folders.of(folder);
            project.pages = source.pages;
            project.descriptions = source.descriptions;
        } catch (const platform::PlatformError &error) {
            complainLine(page + QStringLiteral(": ") + errorLine(error));
            ++result.refused;
            continue;
        }
        project.basePath = request.base ? *request.base : chooser::withTrailingSeparator(folder);
        const writers::PageUpdate update = writers::updatePageFile(page, project, request.check);
        switch (update.outcome) {
        case writers::PageOutcome::Updated:
            ++result.updated;
            if (request.check) {
                printOut(unifiedDiff(page, update.before, update.after));
            } else {
                result.written.insert(page);
                if (!request.watch)
                    printOut("updated " + page.toUtf8() + '\n');
            }
            break;
        case writers::PageOutcome::Current:
            ++result.current;
            break;
        case writers::PageOutcome::Refused:
            complainLine(refusalLine(page, update));
            ++result.refused;
            break;
        }
    }
    std::fflush(stdout);
    return result;
}

int runUpdate(const QStringList &arguments)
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
    if (parser.isSet(help)) {
        std::fputs(kUpdateUsage, stdout);
        return 0;
    }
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
        request.project =
            QDir::cleanPath(platform::absoluteAgainstCurrent(parser.value(projectDir)));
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
        const QString full = fullPagePath(page);
        if (!given.contains(full)) {
            given.insert(full);
            request.pages.append(full);
        }
    }
    if (request.watch)
        return watchAndUpdate(request);
    const RoundResult result = updateRound(request);
    return result.refused > 0 || (request.check && result.updated > 0) ? kFailed : 0;
}

} // namespace cli
