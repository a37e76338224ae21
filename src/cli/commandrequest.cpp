// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commandrequest.h"

#include "cli/siteproject.h"
#include "help/version.h"
#include "platform/currentdirectory.h"

#include <QCommandLineParser>

namespace cli {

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

} // namespace

std::optional<QString> outputFileOf(const QString &value)
{
    if (value.isEmpty())
        return std::nullopt;
    if (value == QLatin1String("-"))
        return QString();
    return platform::absoluteAgainstCurrent(value);
}

std::variant<Request, Finished> requestOf(const QStringList &arguments)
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
        return Finished{kBadCommandLine, {}, text + QStringLiteral(" (see zephrane-make --help)")};
    };
    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    if (parser.isSet(help))
        return Finished{0, QString::fromUtf8(kUsage), {}};
    if (parser.isSet(version))
        return Finished{0, QStringLiteral("zephrane-make %1\n").arg(help::programVersion()), {}};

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
        request.base = basePathFromCommandLine(parser.value(base));
    request.recursive = parser.isSet(recursive);
    request.titles = parser.isSet(titles);
    if (parser.isSet(output)) {
        const std::optional<QString> file = outputFileOf(parser.value(output));
        if (!file)
            return usageError(QStringLiteral("the output file's name is empty"));
        request.output = *file;
    }
    return request;
}

} // namespace cli
