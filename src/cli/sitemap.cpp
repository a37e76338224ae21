// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/sitemap.h"

#include "chooser/folderlisting.h"
#include "chooser/folderpaths.h"
#include "cli/complain.h"
#include "platform/currentdirectory.h"
#include "platform/errors.h"
#include "platform/textfile.h"
#include "project/pagelisting.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QUrl>

#include <cerrno>
#include <cstdio>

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

constexpr int kFailed = 1;
constexpr int kBadCommandLine = 2;
// The protocol's limits of one sitemap file.
constexpr qsizetype kMostUrls = 50000;
constexpr qsizetype kMostBytes = 52428800;

int usageError(const QString &text)
{
    complainLine(text + QStringLiteral(" (see zephrane-make sitemap --help)"));
    return kBadCommandLine;
}

QByteArray xmlEscaped(const QByteArray &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (const char byte : text) {
        switch (byte) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        default:
            out += byte;
        }
    }
    return out;
}

QByteArray encodedPath(const QString &path)
{
    QByteArray out;
    const QStringList segments = path.split(QLatin1Char('/'));
    for (qsizetype i = 0; i < segments.size(); ++i) {
        if (i > 0)
            out += '/';
        out += QUrl::toPercentEncoding(segments[i]);
    }
    return out;
}

// The base address as the sitemap's addresses start: an absolute http or
// https address of a host, without query or fragment, ending in "/".
std::optional<QByteArray> baseAddress(const QString &given)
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

void writeOut(const QString &output, const QByteArray &bytes)
{
    if (!output.isEmpty()) {
        platform::writeFileBytes(output, bytes);
        return;
    }
    errno = 0;
    if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) != size_t(bytes.size()) ||
        std::fflush(stdout) != 0)
        throw platform::PlatformError(QStringLiteral("Cannot write to standard output"),
                                      platform::systemReason(errno));
}

} // namespace

QByteArray sitemapXml(const QByteArray &baseUrl, const QList<SitemapPage> &pages)
{
    QByteArray out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<urlset xmlns=\"http://www.sitemaps.org/schemas/sitemap/0.9\">\n";
    for (const SitemapPage &page : pages) {
        out += "  <url>\n    <loc>" + xmlEscaped(baseUrl + encodedPath(page.path)) + "</loc>\n";
        if (page.modified.isValid())
            out +=
                "    <lastmod>" +
                page.modified.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ")).toLatin1() +
                "</lastmod>\n";
        out += "  </url>\n";
    }
    out += "</urlset>\n";
    return out;
}

int runSitemap(const QStringList &arguments)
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
    if (parser.isSet(help)) {
        std::fputs(kSitemapUsage, stdout);
        return 0;
    }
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
    const std::optional<QByteArray> base = baseAddress(parser.value(url));
    if (!base)
        return usageError(QStringLiteral("'%1' is no http or https address of a host (without "
                                         "\"?\" or \"#\")")
                              .arg(parser.value(url)));
    QString outputFile;
    if (parser.isSet(output)) {
        if (parser.value(output).isEmpty())
            return usageError(QStringLiteral("the output file's name is empty"));
        // "-" is standard output, as build tools take it.
        if (parser.value(output) != QLatin1String("-"))
            outputFile = platform::absoluteAgainstCurrent(parser.value(output));
    }

    try {
        const QString given = QDir::cleanPath(platform::absoluteAgainstCurrent(positional.first()));
        const QString folder = QFileInfo(given).canonicalFilePath();
        if (folder.isEmpty() || !QFileInfo(folder).isDir())
            throw platform::PlatformError(
                given + QStringLiteral(": File not found") +
                (QFileInfo(given).exists() ? QStringLiteral(" (not a folder)") : QString()));
        const project::FolderPages taken = project::folderPages(
            folder, parser.isSet(mask) ? parser.value(mask) : chooser::kDefaultMask,
            parser.isSet(recursive));
        if (taken.leftOut.any())
            complainLine(project::leftOutMessage(taken.leftOut));
        const QString prefix = chooser::withTrailingSeparator(folder);
        QList<SitemapPage> pages;
        QSet<QString> seen; // a page two patterns match is one address
        for (const QString &page : taken.pages) {
            if (seen.contains(page))
                continue;
            seen.insert(page);
            pages.append({page.mid(prefix.size()), QFileInfo(page).lastModified()});
        }
        if (pages.size() > kMostUrls)
            throw platform::PlatformError(
                QStringLiteral("%1: %2 pages, and a sitemap holds at most %3 addresses")
                    .arg(folder)
                    .arg(pages.size())
                    .arg(kMostUrls));
        const QByteArray xml = sitemapXml(*base, pages);
        if (xml.size() > kMostBytes)
            throw platform::PlatformError(
                QStringLiteral("%1: the sitemap would be larger than the 50 MB a sitemap may be")
                    .arg(folder));
        writeOut(outputFile, xml);
        return 0;
    } catch (const platform::PlatformError &error) {
        complainLine(error);
    }
    return kFailed;
}

} // namespace cli
