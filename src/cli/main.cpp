// zephrane-make: the table of contents, the menus or the arrays of a folder
// or a saved project, written without a window, byte for byte as the main
// window writes them, for the scripts that rebuild a site.
#include "chooser/folderlisting.h"
#include "chooser/folderpaths.h"
#include "cli/commandrequest.h"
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

#include <cstdio>
#include <new>
#include <optional>
#include <variant>

namespace {

using cli::Request;

// One line on standard error: a name with a line break in it must not make
// two of it.
void complain(const QString &message)
{
    const QByteArray line = platform::flattenedToOneLine(message).toLocal8Bit();
    std::fprintf(stderr, "zephrane-make: %s\n", line.constData());
}

// A path given on the command line, as a full path against the folder the
// program was started in. Cleaned, as the chooser holds its folder.
QString fullPath(const QString &path)
{
    return QDir::cleanPath(platform::absoluteAgainstCurrent(path));
}

// Makes the folder current, as the chooser does when it reads its files and
// as loading a project needs; the error names the folder.
void enterFolder(const QString &folder)
{
    try {
        platform::changeCurrentDirectory(folder);
    } catch (const platform::PlatformError &error) {
        const QFileInfo info(folder);
        const QString why =
            info.exists() && !info.isDir() ? QStringLiteral(" (not a folder)") : QString();
        throw platform::PlatformError(folder + QStringLiteral(": ") + error.message() + why);
    }
}

// A project file of the current directory, its errors naming it in `folder`.
QStringList projectFile(const QString &folder, const QString &name)
{
    const QString path = chooser::fileInFolder(folder, name);
    if (!project::projectFileExists(name))
        throw platform::PlatformError(path +
                                      QStringLiteral(": A previous saved project does not exist."));
    try {
        return project::readProjectFile(name);
    } catch (const platform::PlatformError &) {
        throw platform::cannotOpenFile(path);
    }
}

// The output pane's text of the writer.
QString codeOf(const Request &request)
{
    enterFolder(fullPath(request.folder));
    // The folder as the chooser holds it once it is opened: the current
    // directory, a link on the way resolved, so that the pages' full paths
    // are those the windows write.
    const QString folder = platform::currentDirectory();
    QStringList pages;
    QStringList descriptions;
    if (request.project) {
        // The entries that are no full paths are the project folder's pages,
        // as they are to the window with that folder current.
        pages = projectFile(folder, project::pageListFile);
        descriptions = projectFile(folder, project::descriptionListFile);
    } else {
        const project::FolderPages taken =
            project::folderPages(folder, request.mask, request.recursive);
        // What the windows' load leaves out, it leaves out too, and says so.
        if (taken.leftOut.any())
            complain(project::leftOutMessage(taken.leftOut));
        pages = taken.pages;
        descriptions = pages;
    }
    if (request.titles) {
        writers::AllTitles all = writers::takeAllTitles(pages, descriptions);
        if (all.failure)
            throw *all.failure;
        descriptions = std::move(all.descriptions);
    }

    writers::CodeInput input;
    input.pages = pages;
    input.descriptions = descriptions;
    input.basePath = request.base ? *request.base : chooser::withTrailingSeparator(folder);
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

// The code as the editor saves the output pane's text: UTF-8 with CR LF line
// breaks, the last line without one.
void writeOut(const Request &request, const QString &code)
{
    const platform::TextEncoding encoding = platform::TextEncoding::Utf8;
    if (!request.output.isEmpty()) {
        platform::writePaneTextFile(request.output, code, encoding);
        return;
    }
    const QByteArray bytes =
        platform::paneTextFileBytes(QStringLiteral("standard output"), code, encoding);
    if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) != size_t(bytes.size()) ||
        std::fflush(stdout) != 0)
        throw platform::PlatformError(QStringLiteral("Cannot write to standard output"));
}

} // namespace

int main(int argc, char *argv[])
{
    // The application object takes the system's locale, by which the chooser
    // sorts the names of a folder.
    QCoreApplication application(argc, argv);
    try {
        const auto parsed = cli::requestOf(QCoreApplication::arguments());
        if (const auto *finished = std::get_if<cli::Finished>(&parsed)) {
            std::fputs(finished->output.toLocal8Bit().constData(), stdout);
            if (!finished->error.isEmpty())
                complain(finished->error);
            return finished->status;
        }
        const Request &request = std::get<Request>(parsed);
        writeOut(request, codeOf(request));
        return 0;
    } catch (const platform::PlatformError &error) {
        complain(error.message());
    } catch (const std::bad_alloc &) {
        complain(QStringLiteral("out of memory"));
    }
    return cli::kFailed;
}
