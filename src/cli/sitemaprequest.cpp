// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/sitemaprequest.h"

#include "platform/currentdirectory.h"

#include <QCommandLineParser>
#include <QDir>
#include <QUrl>

namespace cli {

namespace {

const char kSitemapUsage[] =
    "Usage: zephrane-make sitemap FOLDER --url BASE-URL [OPTION]...\n"
    "Write a sitemap.xml of the pages of FOLDER by the sitemaps.org protocol 0.9:\n"
    "one <url> a page, its address BASE-URL (the address of FOLDER) followed by\n"
    "the page's path, its <lastmod> the file's modification time in UTC.\n"
    "\n"
    "  --url BASE-URL  the http or https address FOLDER is published at\n"
    "  --mask MASK     the pages to list, \";\"-separated wildcard patterns\n"
    "                  (default \"*.htm*;shtml;*.asp\", the directory chooser's)\n"
    "  --recursive     list every folder below FOLDER too\n"
    "  --output FILE   write FILE, whole or not at all (default, or FILE \"-\":\n"
    "                  standard output)\n"
    "  -h, --help      show this help and exit\n";

Finished usageError(const QString &text)
{
    return Finished{
        kBadCommandLine, {}, text + QStringLiteral(" (see zephrane-make sitemap --help)")};
}

} // namespace

std::optional<QByteArray> sitemapBaseAddress(const QString &given)
{
    const QUrl url(given, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        url.host().isEmpty() || url.hasQuery() || url.hasFragment())
        return std::nullopt;
    QByteArray encoded = url.toEncoded();
    if (!encoded.endsWith('/'))
        encoded += '/';
    return encoded;
}

std::variant<SitemapRequest, Finished> sitemapRequestOf(const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption url(QStringLiteral("url"), QString(), QStringLiteral("BASE-URL"));
    const QCommandLineOption mask(QStringLiteral("mask"), QString(), QStringLiteral("MASK"));
    const QCommandLineOption recursive(QStringLiteral("recursive"));
    const QCommandLineOption output(QStringLiteral("output"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    parser.addOptions({url, mask, recursive, output, help});
    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    if (parser.isSet(help))
        return Finished{0, QString::fromUtf8(kSitemapUsage), {}};
    const QStringList positional = parser.positionalArguments().mid(1); // past "sitemap"
    if (positional.isEmpty())
        return usageError(QStringLiteral("no FOLDER given"));
    if (positional.size() > 1)
        return usageError(QStringLiteral("more than one FOLDER given: '%1'")
                              .arg(positional.join(QStringLiteral("', '"))));
    if (positional.first().isEmpty())
        return usageError(QStringLiteral("the folder's name is empty"));
    if (!parser.isSet(url))
        return usageError(QStringLiteral("no --url given: the address the folder is published at"));
    const std::optional<QByteArray> base = sitemapBaseAddress(parser.value(url));
    if (!base)
        return usageError(QStringLiteral("'%1' is no http or https address of a host (without "
                                         "\"?\" or \"#\")")
                              .arg(parser.value(url)));
    SitemapRequest request;
    request.folder = QDir::cleanPath(platform::absoluteAgainstCurrent(positional.first()));
    request.baseUrl = *base;
    if (parser.isSet(mask))
        request.mask = parser.value(mask);
    request.recursive = parser.isSet(recursive);
    if (parser.isSet(output)) {
        const std::optional<QString> file = outputFileOf(parser.value(output));
        if (!file)
            return usageError(QStringLiteral("the output file's name is empty"));
        request.output = *file;
    }
    return request;
}

} // namespace cli
