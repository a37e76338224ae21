// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// "zephrane-make sitemap FOLDER --url BASE-URL": a sitemap.xml of a folder's
// pages by the sitemaps.org protocol 0.9.
namespace cli {

struct SitemapPage
{
    QString path; // from the folder, "/"-separated ("sub/page.htm")
    QDateTime modified;
};

// The sitemap's bytes: one <url> a page, its <loc> the base address (ending
// in "/") followed by the page's path with every byte but the unreserved
// ones percent-encoded, XML-escaped; its <lastmod> the time in UTC.
QByteArray sitemapXml(const QByteArray &baseUrl, const QList<SitemapPage> &pages);

int runSitemap(const QStringList &arguments);

} // namespace cli
