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

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>

namespace cli {

namespace {

// The pages as the listing names them, a link on the way resolved; a page
// reached two ways is updated once.
QStringList resolvedPages(const QStringList &fullPaths)
{
    QStringList pages;
    QSet<QString> seen;
    for (const QString &full : fullPaths) {
        const QString resolved = QFileInfo(full).canonicalFilePath();
        const QString page = resolved.isEmpty() ? full : resolved;
        if (!seen.contains(page)) {
            seen.insert(page);
            pages.append(page);
        }
    }
    return pages;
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
    auto parsed = updateRequestOf(arguments);
    if (const auto *finished = std::get_if<Finished>(&parsed))
        return toldAndDone(*finished);
    UpdateRequest &request = std::get<UpdateRequest>(parsed);
    request.pages = resolvedPages(request.pages);
    if (request.watch)
        return watchAndUpdate(request);
    const RoundResult result = updateRound(request);
    return result.refused > 0 || (request.check && result.updated > 0) ? kFailed : 0;
}

} // namespace cli
