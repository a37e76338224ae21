// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/siteproject.h"

#include "chooser/folderpaths.h"
#include "cli/complain.h"
#include "platform/currentdirectory.h"
#include "platform/errors.h"
#include "project/pagelisting.h"
#include "project/projectfiles.h"
#include "writers/alltitles.h"

#include <QDir>
#include <QFileInfo>

namespace cli {

namespace {

SiteProject withTitles(SiteProject project, bool titles)
{
    if (!titles)
        return project;
    writers::AllTitles all = writers::takeAllTitles(project.pages, project.descriptions);
    if (all.failure)
        throw *all.failure;
    project.descriptions = std::move(all.descriptions);
    return project;
}

} // namespace

void enterFolder(const QString &folder)
{
    try {
        platform::changeCurrentDirectory(folder);
    } catch (const platform::PlatformError &error) {
        throw platform::PlatformError(folder + QStringLiteral(": ") + error.message(),
                                      error.reason());
    }
}

QStringList projectFile(const QString &folder, const QString &name)
{
    const QString path = chooser::fileInFolder(folder, name);
    if (!project::projectFileExists(name))
        throw platform::PlatformError(path +
                                      QStringLiteral(": A previous saved project does not exist."));
    try {
        return project::readProjectFile(name);
    } catch (const platform::PlatformError &error) {
        // Named in the folder, with what the message says more than the
        // plain words (that it is a link, say) and the system's reason.
        const QString asNamed = platform::cannotOpenFile(name).message();
        const QString more =
            error.message().startsWith(asNamed) ? error.message().mid(asNamed.size()) : QString();
        throw platform::PlatformError(platform::cannotOpenFile(path).message() + more,
                                      error.reason());
    }
}

// A base path as typed in the base path box takes the text as it is. A
// relative one is meant from where the script runs; its folder is taken as
// the chooser would open it (a link on the way resolved, as for FOLDER), and
// it keeps its final separator, without which it names a file.
QString basePathFromCommandLine(const QString &given)
{
    if (given.isEmpty() || given.startsWith(QLatin1Char('/')))
        return given;
    const QString full = platform::absoluteAgainstCurrent(given);
    const qsizetype slash = full.lastIndexOf(QLatin1Char('/'));
    const QString name = full.mid(slash + 1);
    QString folder = QFileInfo(full.left(slash + 1)).canonicalFilePath();
    if (folder.isEmpty()) // no such folder: the text made absolute is all there is
        folder = QDir::cleanPath(full.left(slash + 1));
    return chooser::withTrailingSeparator(folder) + name;
}

FolderProjects::FolderProjects(ListingOptions options)
    : options_(std::move(options))
{}

const SiteProject &FolderProjects::of(const QString &folder)
{
    if (const auto found = listed_.constFind(folder); found != listed_.constEnd())
        return *found;
    const project::FolderPages taken =
        project::folderPages(folder, options_.mask, options_.recursive);
    if (taken.leftOut.any())
        complainLine(project::leftOutMessage(taken.leftOut));
    SiteProject project{taken.pages, taken.pages};
    return *listed_.insert(folder, withTitles(std::move(project), options_.titles));
}

SiteProject savedProject(const QString &folder, bool titles)
{
    enterFolder(folder);
    const QString current = platform::currentDirectory();
    SiteProject project{projectFile(current, project::pageListFile),
                        projectFile(current, project::descriptionListFile)};
    return withTitles(std::move(project), titles);
}

} // namespace cli
