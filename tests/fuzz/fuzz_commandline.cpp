// SPDX-License-Identifier: GPL-3.0-or-later
// zephrane-make's command lines: each is read, by the command it names, into
// a request or refused with one line, never anything in between. The first
// byte chooses the form of the input: any arguments, separated by NULs; or
// an update or sitemap command line put together from pages and options, so
// that what the request must hold is known.
#include "fuzzinput.h"

#include "cli/commandrequest.h"
#include "cli/commands.h"
#include "cli/sitemaprequest.h"
#include "cli/updaterequest.h"
#include "platform/currentdirectory.h"
#include "platform/textfile.h"

#include <QCommandLineParser>
#include <QDir>
#include <QSet>
#include <QUrl>
#include <algorithm>
#include <variant>

namespace {

const QString kProgram = QStringLiteral("zephrane-make");

QString fullCleanPath(const QString &given)
{
    return QDir::cleanPath(platform::absoluteAgainstCurrent(given));
}

void checkFinished(const cli::Finished &finished, const QStringList &arguments)
{
    if (finished.status == 0) {
        fuzz::check(!finished.output.isEmpty() && finished.error.isEmpty(),
                    "help says something on standard output", fuzz::shown(arguments));
        return;
    }
    fuzz::check(finished.status == cli::kBadCommandLine && !finished.error.isEmpty() &&
                    finished.output.isEmpty(),
                "a command line that cannot be used is told why", fuzz::shown(arguments));
    const QString line = platform::flattenedToOneLine(finished.error);
    fuzz::check(!line.contains(QLatin1Char('\n')) && !line.contains(QLatin1Char('\r')),
                "the reason is one line", fuzz::shown(arguments));
}

// What a sitemap's base address must be when it is taken.
void checkBaseAddress(const QString &given, const QByteArray &base)
{
    fuzz::check(!given.contains(QLatin1Char('?')) && !given.contains(QLatin1Char('#')),
                "a base address has no query or fragment", fuzz::shown(given));
    fuzz::check(base.startsWith("http://") || base.startsWith("https://"),
                "a base address is http or https", fuzz::shown(given));
    fuzz::check(base.endsWith('/'), "a base address ends in a slash", fuzz::shown(given));
    const QUrl again = QUrl::fromEncoded(base, QUrl::StrictMode);
    fuzz::check(again.isValid() && !again.host().isEmpty() && !again.hasQuery() &&
                    !again.hasFragment(),
                "a base address is an address of a host", fuzz::shown(given));
    const bool encoded = std::all_of(base.begin(), base.end(), [](char byte) {
        return byte > ' ' && byte < 0x7F && byte != '"' && byte != '<' && byte != '>';
    });
    fuzz::check(encoded, "a base address is encoded", fuzz::shown(given));
}

void checkWriterRequest(const cli::Request &request, const QStringList &arguments)
{
    fuzz::check(!request.folder.isEmpty(), "a request names its folder", fuzz::shown(arguments));
    fuzz::check(request.output.isEmpty() || QDir::isAbsolutePath(request.output),
                "the output file is a full path", fuzz::shown(arguments));
    fuzz::check(!request.project || (!request.recursive && request.mask == chooser::kDefaultMask),
                "a project lists no folder", fuzz::shown(arguments));
}

void checkUpdateRequest(const cli::UpdateRequest &request, const QStringList &arguments)
{
    fuzz::check(!(request.check && request.watch), "--check and --watch are not both taken",
                fuzz::shown(arguments));
    fuzz::check(!request.pages.isEmpty(), "an update names its pages", fuzz::shown(arguments));
    fuzz::check(QSet<QString>(request.pages.begin(), request.pages.end()).size() ==
                    request.pages.size(),
                "each page once", fuzz::shown(arguments));
    for (const QString &page : request.pages)
        fuzz::check(QDir::isAbsolutePath(page) && page == QDir::cleanPath(page),
                    "a page is a full path", fuzz::shown(arguments));
    fuzz::check(!request.project ||
                    (QDir::isAbsolutePath(*request.project) && !request.listing.recursive &&
                     request.listing.mask == chooser::kDefaultMask),
                "a project is a full path and lists no folder", fuzz::shown(arguments));
}

void checkSitemapRequest(const cli::SitemapRequest &request, const QStringList &arguments)
{
    fuzz::check(QDir::isAbsolutePath(request.folder), "the folder is a full path",
                fuzz::shown(arguments));
    fuzz::check(request.output.isEmpty() || QDir::isAbsolutePath(request.output),
                "the output file is a full path", fuzz::shown(arguments));
    fuzz::check(request.baseUrl.endsWith('/'), "the base address ends in a slash",
                fuzz::shown(arguments));
}

// The command word as the commands' own reading finds it: the first
// positional argument to a parser that knows every option; nothing when that
// parser refuses the line.
std::optional<QString> firstWordAsParsed(const QStringList &arguments)
{
    QCommandLineParser parser;
    for (const char *name : {"mask", "base", "project", "output", "url"})
        parser.addOption(
            QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("VALUE")));
    for (const char *name : {"titles", "recursive", "check", "watch", "help", "h", "version"})
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));
    if (!parser.parse(arguments))
        return std::nullopt;
    return parser.positionalArguments().value(0);
}

// Any arguments, read by the command that they name, as the program does.
void anyArguments(fuzz::Input &input)
{
    QStringList arguments{kProgram};
    while (!input.atEnd() && arguments.size() < 16)
        arguments << input.text();
    const cli::Command command = cli::commandOf(arguments);
    if (const std::optional<QString> word = firstWordAsParsed(arguments))
        fuzz::check((command == cli::Command::Update) == (*word == QLatin1String("update")) &&
                        (command == cli::Command::Sitemap) == (*word == QLatin1String("sitemap")),
                    "the command is the first word the command's reading finds",
                    fuzz::shown(arguments));
    switch (command) {
    case cli::Command::Writer: {
        const auto parsed = cli::requestOf(arguments);
        if (const auto *finished = std::get_if<cli::Finished>(&parsed))
            checkFinished(*finished, arguments);
        else
            checkWriterRequest(std::get<cli::Request>(parsed), arguments);
        break;
    }
    case cli::Command::Update: {
        const auto parsed = cli::updateRequestOf(arguments);
        if (const auto *finished = std::get_if<cli::Finished>(&parsed))
            checkFinished(*finished, arguments);
        else
            checkUpdateRequest(std::get<cli::UpdateRequest>(parsed), arguments);
        break;
    }
    case cli::Command::Sitemap: {
        const auto parsed = cli::sitemapRequestOf(arguments);
        if (const auto *finished = std::get_if<cli::Finished>(&parsed))
            checkFinished(*finished, arguments);
        else
            checkSitemapRequest(std::get<cli::SitemapRequest>(parsed), arguments);
        break;
    }
    }
}

// A command line put together: the command word, the options (each either
// as "--name VALUE" or as "--name=VALUE"), and the pages among them; pages
// that look like options come after "--". The first option may come before
// the command word. The pages are kept in the order of the command line.
struct Built
{
    QStringList arguments{kProgram};
    QStringList pages;
    QHash<QString, QString> values; // the options given, with their values
};

Built builtCommandLine(fuzz::Input &input, const QString &command, const QStringList &flags,
                       const QStringList &withValue)
{
    Built built;
    QList<QStringList> options; // each option with its value, if it is apart
    const uint8_t chosen = input.byte();
    for (qsizetype i = 0; i < flags.size(); ++i)
        if (chosen & (1u << i)) {
            options.append({QStringLiteral("--") + flags[i]});
            built.values.insert(flags[i], QString());
        }
    const uint8_t valued = input.byte();
    const uint8_t joined = input.byte();
    for (qsizetype i = 0; i < withValue.size(); ++i)
        if (valued & (1u << i)) {
            const QString value = input.text();
            built.values.insert(withValue[i], value);
            if (joined & (1u << i))
                options.append({QStringLiteral("--%1=%2").arg(withValue[i], value)});
            else
                options.append({QStringLiteral("--") + withValue[i], value});
        }
    const uint8_t order = input.byte();
    if ((order & 1) && !options.isEmpty())
        built.arguments << options.takeFirst();
    built.arguments << command;
    QStringList afterDashes;
    int place = 0;
    for (int given = 0; !input.atEnd() && given < 8; ++given) {
        const QString page = input.text();
        if (page.startsWith(QLatin1Char('-')) || (order & 2)) {
            afterDashes << page;
            continue;
        }
        if (++place % 2 == 0 && !options.isEmpty())
            built.arguments << options.takeFirst();
        built.arguments << page;
        built.pages << page;
    }
    for (const QStringList &option : options)
        built.arguments << option;
    if (!afterDashes.isEmpty())
        built.arguments << QStringLiteral("--") << afterDashes;
    built.pages << afterDashes; // in the order of the command line
    return built;
}

void builtUpdate(fuzz::Input &input)
{
    const Built built = builtCommandLine(
        input, QStringLiteral("update"),
        {QStringLiteral("check"), QStringLiteral("watch"), QStringLiteral("recursive"),
         QStringLiteral("titles")},
        {QStringLiteral("mask"), QStringLiteral("base"), QStringLiteral("project")});
    const QStringList &arguments = built.arguments;
    fuzz::check(cli::commandOf(arguments) == cli::Command::Update, "update is the command",
                fuzz::shown(arguments));
    const auto parsed = cli::updateRequestOf(arguments);
    const bool usable = !built.pages.isEmpty() && !built.pages.contains(QString()) &&
                        !(built.values.contains(QStringLiteral("check")) &&
                          built.values.contains(QStringLiteral("watch"))) &&
                        !(built.values.contains(QStringLiteral("project")) &&
                          (built.values.value(QStringLiteral("project")).isEmpty() ||
                           built.values.contains(QStringLiteral("mask")) ||
                           built.values.contains(QStringLiteral("recursive"))));
    if (const auto *finished = std::get_if<cli::Finished>(&parsed)) {
        fuzz::check(!usable, "a usable update command line is taken", fuzz::shown(arguments));
        checkFinished(*finished, arguments);
        return;
    }
    fuzz::check(usable, "an unusable update command line is refused", fuzz::shown(arguments));
    const cli::UpdateRequest &request = std::get<cli::UpdateRequest>(parsed);
    checkUpdateRequest(request, arguments);
    QStringList expected;
    for (const QString &page : built.pages)
        if (!expected.contains(fullCleanPath(page)))
            expected << fullCleanPath(page);
    fuzz::check(request.pages == expected, "the pages are those given, each once",
                fuzz::shown(arguments) + QStringLiteral(" gave ") + fuzz::shown(request.pages));
    fuzz::check(request.check == built.values.contains(QStringLiteral("check")) &&
                    request.watch == built.values.contains(QStringLiteral("watch")) &&
                    request.listing.recursive ==
                        built.values.contains(QStringLiteral("recursive")) &&
                    request.listing.titles == built.values.contains(QStringLiteral("titles")),
                "the flags are those given", fuzz::shown(arguments));
    fuzz::check(request.listing.mask ==
                    built.values.value(QStringLiteral("mask"), chooser::kDefaultMask),
                "the mask is the one given", fuzz::shown(arguments));
    fuzz::check(request.base.has_value() == built.values.contains(QStringLiteral("base")),
                "a base path is the one given", fuzz::shown(arguments));
    fuzz::check(request.project.has_value() == built.values.contains(QStringLiteral("project")) &&
                    (!request.project || *request.project == fullCleanPath(built.values.value(
                                                                 QStringLiteral("project")))),
                "the project is the one given", fuzz::shown(arguments));
}

void builtSitemap(fuzz::Input &input)
{
    const Built built =
        builtCommandLine(input, QStringLiteral("sitemap"), {QStringLiteral("recursive")},
                         {QStringLiteral("url"), QStringLiteral("mask"), QStringLiteral("output")});
    const QStringList &arguments = built.arguments;
    fuzz::check(cli::commandOf(arguments) == cli::Command::Sitemap, "sitemap is the command",
                fuzz::shown(arguments));
    const QString url = built.values.value(QStringLiteral("url"));
    const std::optional<QByteArray> base = cli::sitemapBaseAddress(url);
    if (base)
        checkBaseAddress(url, *base);
    const auto parsed = cli::sitemapRequestOf(arguments);
    const bool usable = built.pages.size() == 1 && !built.pages.first().isEmpty() &&
                        built.values.contains(QStringLiteral("url")) && base &&
                        !(built.values.contains(QStringLiteral("output")) &&
                          built.values.value(QStringLiteral("output")).isEmpty());
    if (const auto *finished = std::get_if<cli::Finished>(&parsed)) {
        fuzz::check(!usable, "a usable sitemap command line is taken", fuzz::shown(arguments));
        checkFinished(*finished, arguments);
        return;
    }
    fuzz::check(usable, "an unusable sitemap command line is refused", fuzz::shown(arguments));
    const cli::SitemapRequest &request = std::get<cli::SitemapRequest>(parsed);
    checkSitemapRequest(request, arguments);
    fuzz::check(request.folder == fullCleanPath(built.pages.first()), "the folder is the one given",
                fuzz::shown(arguments));
    fuzz::check(request.baseUrl == *base, "the base address is the one given",
                fuzz::shown(arguments));
    fuzz::check(request.recursive == built.values.contains(QStringLiteral("recursive")) &&
                    request.mask ==
                        built.values.value(QStringLiteral("mask"), chooser::kDefaultMask),
                "the listing is the one given", fuzz::shown(arguments));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Input input(data, size);
    switch (input.byte() % 4) {
    case 0:
    case 1:
        anyArguments(input);
        break;
    case 2:
        builtUpdate(input);
        break;
    case 3:
        builtSitemap(input);
        break;
    }
    return 0;
}
