// SPDX-License-Identifier: GPL-3.0-or-later
// zephrane-make: the table of contents, the menus or the arrays of a folder
// or a saved project, written without a window, byte for byte as the main
// window writes them, for the scripts that rebuild a site.
#include "chooser/folderlisting.h"
#include "chooser/folderpaths.h"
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

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <new>
#include <optional>
#include <variant>

namespace {

const char kUsage[] =
    "Usage: zephrane-make toc|menu|menu-nobutton|arrays FOLDER [OPTION]...\n"
    "  or:  zephrane-make toc|menu|menu-nobutton|arrays --project DIR [OPTION]...\n"
    "  or:  zephrane-make update PAGE... [OPTION]...   (see update --help)\n"
    "  or:  zephrane-make sitemap FOLDER --url BASE-URL [OPTION]...\n"
    "Write the table of contents, the drop-down menu with or without a Go button,\n"
    "or the arrays of addresses and titles of the pages of FOLDER, exactly as the\n"
    "Zephrane main window writes them (UTF-8, every line ending in CR LF).\n"
    "\n"
    "  --mask MASK     the pages to list, \";\"-separated wildcard patterns\n"
    "                  (default \"*.htm*;shtml;*.asp\", the directory chooser's)\n"
    "  --recursive     list every folder below FOLDER too, folder by folder, as\n"
    "                  the directory chooser's \"Include subfolders\" does\n"
    "  --project DIR   take the pages and descriptions from the project files\n"
    "                  l1 and l2 of DIR instead of listing a folder\n"
    "  --base PATH     make links relative to PATH (default the folder of the\n"
    "                  --output FILE, else FOLDER or DIR); a folder needs its\n"
    "                  final \"/\"\n"
    "  --titles        describe every page by its title, as \"Add Titles to All\n"
    "                  Descriptions\" does; otherwise a description is its path\n"
    "                  (or, with --project, the one saved in l2)\n"
    "  --output FILE   write FILE, whole or not at all, and leave it out of the\n"
    "                  pages (default, or FILE \"-\": standard output)\n"
    "  -h, --help      show this help and exit\n"
    "  --version       show the version and exit\n"
    "\n"
    "On an error, one line on standard error names the file and the reason, in\n"
    "the words of Zephrane's error box followed by the system's, and the exit\n"
    "status is 1 (2 for a command line that cannot be used); no output file is\n"
    "touched then.\n";

constexpr int kFailed = 1;
constexpr int kBadCommandLine = 2;

struct Request
{
    writers::CodeKind kind = writers::CodeKind::Toc;
    QString folder; // the folder to list, or the project's folder
    bool project = false;
    QString mask = chooser::kDefaultMask;
    bool recursive = false;
    std::optional<QString> base;
    bool titles = false;
    QString output; // a full path; empty: standard output
};

std::optional<writers::CodeKind> kindNamed(const QString &name)
{
    if (name == QLatin1String("toc"))
        return writers::CodeKind::Toc;
    if (name == QLatin1String("menu"))
        return writers::CodeKind::MenuWithButton;
    if (name == QLatin1String("menu-nobutton"))
        return writers::CodeKind::MenuWithoutButton;
    if (name == QLatin1String("arrays"))
        return writers::CodeKind::Arrays;
    return std::nullopt;
}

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
    const platform::TextEncoding encoding = platform::TextEncoding::Utf8;
    if (!request.output.isEmpty()) {
        platform::writePaneTextFile(request.output, code, encoding);
        return;
    }
    const QByteArray bytes =
        platform::paneTextFileBytes(QStringLiteral("standard output"), code, encoding);
    errno = 0;
    if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) != size_t(bytes.size()) ||
        std::fflush(stdout) != 0)
        throw platform::PlatformError(QStringLiteral("Cannot write to standard output"),
                                      platform::systemReason(errno));
}

// The request of a command line, or the exit status when there is nothing
// more to do.
std::variant<Request, int> requestOf(const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption mask(QStringLiteral("mask"), QString(), QStringLiteral("MASK"));
    const QCommandLineOption base(QStringLiteral("base"), QString(), QStringLiteral("PATH"));
    const QCommandLineOption titles(QStringLiteral("titles"));
    const QCommandLineOption recursive(QStringLiteral("recursive"));
    const QCommandLineOption output(QStringLiteral("output"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption projectDir(QStringLiteral("project"), QString(),
                                        QStringLiteral("DIR"));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOptions({mask, recursive, base, titles, output, projectDir, help, version});
    const auto usageError = [](const QString &text) {
        cli::complainLine(text + QStringLiteral(" (see zephrane-make --help)"));
        return kBadCommandLine;
    };
    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    if (parser.isSet(help)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::fputs("zephrane-make " ZEPHRANE_VERSION "\n", stdout);
        return 0;
    }

    Request request;
    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        return usageError(QStringLiteral("no writer given: toc, menu, menu-nobutton or arrays"));
    const std::optional<writers::CodeKind> kind = kindNamed(positional.first());
    if (!kind)
        return usageError(QStringLiteral("unknown writer '%1': toc, menu, menu-nobutton or arrays")
                              .arg(positional.first()));
    request.kind = *kind;
    request.project = parser.isSet(projectDir);
    if (request.project) {
        if (positional.size() > 1)
            return usageError(QStringLiteral("a FOLDER and --project DIR given: take one of them"));
        if (parser.isSet(mask))
            return usageError(QStringLiteral("--mask lists a folder, and --project lists none"));
        if (parser.isSet(recursive))
            return usageError(
                QStringLiteral("--recursive lists a folder, and --project lists none"));
        request.folder = parser.value(projectDir);
    } else {
        if (positional.size() < 2)
            return usageError(QStringLiteral("no FOLDER given"));
        if (positional.size() > 2)
            return usageError(QStringLiteral("more than one FOLDER given: '%1'")
                                  .arg(positional.mid(1).join(QStringLiteral("', '"))));
        request.folder = positional[1];
    }
    if (request.folder.isEmpty())
        return usageError(QStringLiteral("the folder's name is empty"));
    if (parser.isSet(mask))
        request.mask = parser.value(mask);
    if (parser.isSet(base))
        request.base = cli::basePathFromCommandLine(parser.value(base));
    request.recursive = parser.isSet(recursive);
    request.titles = parser.isSet(titles);
    if (parser.isSet(output)) {
        if (parser.value(output).isEmpty())
            return usageError(QStringLiteral("the output file's name is empty"));
        // "-" is standard output, as build tools take it.
        if (parser.value(output) != QLatin1String("-"))
            request.output = platform::absoluteAgainstCurrent(parser.value(output));
    }
    return request;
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
        const auto parsed = requestOf(QCoreApplication::arguments());
        if (const int *status = std::get_if<int>(&parsed))
            return *status;
        const Request &request = std::get<Request>(parsed);
        writeOut(request, codeOf(request));
        return 0;
    } catch (const platform::PlatformError &error) {
        cli::complainLine(error);
    } catch (const std::bad_alloc &) {
        cli::complainLine(QStringLiteral("out of memory"));
    }
    return kFailed;
}
