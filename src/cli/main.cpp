// SPDX-License-Identifier: GPL-3.0-or-later
// zephrane-make: the table of contents, the menus or the arrays of a folder
// or a saved project, written without a window, byte for byte as the main
// window writes them, for the scripts that rebuild a site.
#include "chooser/folderlisting.h"
#include "chooser/folderpaths.h"
#include "cli/commandrequest.h"
#include "cli/commands.h"
#include "cli/complain.h"
#include "cli/siteproject.h"
#include "platform/currentdirectory.h"
#include "platform/errors.h"
#include "platform/textfile.h"
#include "project/pagelisting.h"
#include "project/projectfiles.h"
#include "writers/alltitles.h"
#include "writers/projectcode.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <new>
#include <optional>
#include <variant>

namespace {

using cli::Request;

// A path given on the command line, as a full path against the folder the
// program was started in. Cleaned, as the chooser holds its folder.
QString fullPath(const QString &path)
{
    return QDir::cleanPath(platform::absoluteAgainstCurrent(path));
}

// Whether the two full paths name one file: the same path, or a file reached
// both ways (a link on the way).
bool sameFile(const QString &a, const QString &b)
{
    if (QDir::cleanPath(a) == QDir::cleanPath(b))
        return true;
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

// The file being written is no page of its own code: a rerun that writes
// toc.htm into the site does not list the toc.htm of the run before. Its
// description goes with it.
void leaveOutTheOutput(const QString &output, QStringList &pages, QStringList &descriptions)
{
    for (qsizetype i = pages.size() - 1; i >= 0; --i) {
        if (!sameFile(platform::absoluteAgainstCurrent(pages[i]), output))
            continue;
        pages.removeAt(i);
        if (i < descriptions.size())
            descriptions.removeAt(i);
    }
}

// Links are made from where the code is read: the folder of the output
// file (as the chooser would open it, a link on the way resolved), or, on
// standard output, the listed folder.
QString defaultBase(const Request &request, const QString &folder)
{
    if (request.output.isEmpty())
        return chooser::withTrailingSeparator(folder);
    const QString outputFolder = QFileInfo(request.output).absolutePath();
    const QString canonical = QFileInfo(outputFolder).canonicalFilePath();
    return chooser::withTrailingSeparator(canonical.isEmpty() ? QDir::cleanPath(outputFolder)
                                                              : canonical);
}

// The output pane's text of the writer.
QString codeOf(const Request &request)
{
    cli::enterFolder(fullPath(request.folder));
    // The folder as the chooser holds it once it is opened: the current
    // directory, a link on the way resolved, so that the pages' full paths
    // are those the windows write.
    const QString folder = platform::currentDirectory();
    QStringList pages;
    QStringList descriptions;
    if (request.project) {
        // The entries that are no full paths are the project folder's pages,
        // as they are to the window with that folder current.
        pages = cli::projectFile(folder, project::pageListFile);
        descriptions = cli::projectFile(folder, project::descriptionListFile);
    } else {
        const project::FolderPages taken =
            project::folderPages(folder, request.mask, request.recursive);
        // What the windows' load leaves out, it leaves out too, and says so.
        if (taken.leftOut.any())
            cli::complainLine(project::leftOutMessage(taken.leftOut));
        pages = taken.pages;
        descriptions = pages;
    }
    if (!request.output.isEmpty())
        leaveOutTheOutput(request.output, pages, descriptions);
    if (request.titles) {
        writers::AllTitles all = writers::takeAllTitles(pages, descriptions);
        if (all.failure)
            throw *all.failure;
        descriptions = std::move(all.descriptions);
    }

    writers::CodeInput input;
    input.pages = pages;
    input.descriptions = descriptions;
    input.basePath = request.base ? *request.base : defaultBase(request, folder);
    input.projectDirectory = chooser::projectDirectoryOf(folder);
    input.head = writers::standardHead(request.kind);
    input.tail = writers::standardTail(request.kind);
    input.withoutTemporaryFile = true; // a script's run leaves no file behind
    QStringList scratch;
    QString code;
    try {
        code = writers::writeProjectCode(request.kind, input, scratch);
    } catch (const platform::PlatformError &error) {
        // Only a page without a description can stop the writer here.
        if (!request.project)
            throw;
        throw platform::PlatformError(chooser::fileInFolder(folder, project::descriptionListFile) +
                                      QStringLiteral(": ") + error.message() +
                                      QStringLiteral(" (fewer descriptions than pages)"));
    }
    return code;
}

// The code as the editor saves the output pane's text: UTF-8, every line
// ending in CR LF, the last included.
void writeOut(const Request &request, const QString &code)
{
    const QString name =
        request.output.isEmpty() ? QStringLiteral("standard output") : request.output;
    cli::writeOutput(request.output,
                     platform::paneTextFileBytes(name, code, platform::TextEncoding::Utf8));
}

} // namespace

int main(int argc, char *argv[])
{
    // The application object takes the system's locale, by which the chooser
    // sorts the names of a folder.
    QCoreApplication application(argc, argv);
    try {
        if (const std::optional<int> status = cli::runOtherCommand(QCoreApplication::arguments()))
            return *status;
        const auto parsed = cli::requestOf(QCoreApplication::arguments());
        if (const auto *finished = std::get_if<cli::Finished>(&parsed))
            return cli::toldAndDone(*finished);
        const Request &request = std::get<Request>(parsed);
        writeOut(request, codeOf(request));
        return 0;
    } catch (const platform::PlatformError &error) {
        cli::complainLine(error);
    } catch (const std::bad_alloc &) {
        cli::complainLine(QStringLiteral("out of memory"));
    }
    return cli::kFailed;
}
