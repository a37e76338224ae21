// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/sitemap.h"

#include "chooser/folderlisting.h"
#include "chooser/folderpaths.h"
#include "cli/complain.h"
#include "cli/sitemaprequest.h"
#include "platform/currentdirectory.h"
#include "platform/errors.h"
#include "platform/textfile.h"
#include "project/pagelisting.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QUrl>

namespace cli {

namespace {

// The protocol's limits of one sitemap file.
constexpr qsizetype kMostUrls = 50000;
constexpr qsizetype kMostBytes = 52428800;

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
    const auto parsed = sitemapRequestOf(arguments);
    if (const auto *finished = std::get_if<Finished>(&parsed))
        return toldAndDone(*finished);
    const SitemapRequest &request = std::get<SitemapRequest>(parsed);
    try {
        const QString &given = request.folder;
        const QString folder = QFileInfo(given).canonicalFilePath();
        if (folder.isEmpty() || !QFileInfo(folder).isDir())
            throw platform::PlatformError(
                given + QStringLiteral(": File not found") +
                (QFileInfo(given).exists() ? QStringLiteral(" (not a folder)") : QString()));
        const project::FolderPages taken =
            project::folderPages(folder, request.mask, request.recursive);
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
        const QByteArray xml = sitemapXml(request.baseUrl, pages);
        if (xml.size() > kMostBytes)
            throw platform::PlatformError(
                QStringLiteral("%1: the sitemap would be larger than the 50 MB a sitemap may be")
                    .arg(folder));
        writeOutput(request.output, xml);
        return 0;
    } catch (const platform::PlatformError &error) {
        complainLine(error);
    }
    return kFailed;
}

} // namespace cli
