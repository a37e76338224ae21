// SPDX-License-Identifier: GPL-3.0-or-later
#include "makerun.h"
#include "testsite.h"

#include <QDateTime>
#include <QTest>
#include <QXmlStreamReader>

#include <utime.h>

namespace {

void setModified(const QString &path, qint64 secondsSinceEpoch)
{
    utimbuf times{secondsSinceEpoch, secondsSinceEpoch};
    utime(QFile::encodeName(path).constData(), &times);
}

using Urls = QList<QPair<QString, QString>>; // loc, lastmod

// The sitemap read by an XML parser: every <url>'s <loc> and <lastmod>, or
// the parser's error.
Urls parsedSitemap(const QByteArray &xml, QString &error)
{
    const QString ns = QStringLiteral("http://www.sitemaps.org/schemas/sitemap/0.9");
    QXmlStreamReader reader(xml);
    Urls urls;
    if (!reader.readNextStartElement() || reader.name() != QLatin1String("urlset") ||
        reader.namespaceUri() != ns) {
        error = QStringLiteral("no urlset of the sitemap namespace");
        return urls;
    }
    while (reader.readNextStartElement()) {
        if (reader.name() != QLatin1String("url") || reader.namespaceUri() != ns) {
            error = QStringLiteral("unexpected element ") + reader.name().toString();
            return urls;
        }
        QPair<QString, QString> url;
        while (reader.readNextStartElement()) {
            if (reader.name() == QLatin1String("loc"))
                url.first = reader.readElementText();
            else if (reader.name() == QLatin1String("lastmod"))
                url.second = reader.readElementText();
            else
                reader.skipCurrentElement();
        }
        urls.append(url);
    }
    reader.readNext();
    if (reader.hasError())
        error = reader.errorString();
    return urls;
}

} // namespace

// zephrane-make sitemap: a sitemap.xml of a folder by the sitemaps.org
// protocol, read back with an XML parser.
class TestSitemap : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listsEveryPage()
    {
        TestSite site;
        const qint64 when =
            QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7), Qt::UTC).toSecsSinceEpoch();
        const QStringList names{"index.htm",     "a b.htm",       "R&D \"x\" <1>.htm",
                                "caf\u00e9.htm", "sub/deep.html", "sub/#frag?.htm"};
        for (qsizetype i = 0; i < names.size(); ++i)
            setModified(site.write(names[i], "<title>x</title>"), when + i);
        site.write(QStringLiteral(".hidden.htm"), "x");
        site.write(QStringLiteral("notes.txt"), "x");

        const MakeRun run = runMake(
            {"sitemap", site.path(), "--url", "https://example.org/R&D/site", "--recursive"},
            site.path());
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.status, 0);
        QVERIFY(run.out.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"));
        QString error;
        const Urls urls = parsedSitemap(run.out, error);
        QCOMPARE(error, QString());
        const QString base = QStringLiteral("https://example.org/R&D/site/");
        const auto stamp = [&](int i) {
            return QDateTime::fromSecsSinceEpoch(when + i, Qt::UTC)
                .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ"));
        };
        // In the listing's order: the folder's own pages, then the folder below.
        QCOMPARE(urls, (Urls{
                           {base + "a%20b.htm", stamp(1)},
                           {base + "caf%C3%A9.htm", stamp(3)},
                           {base + "index.htm", stamp(0)},
                           {base + "R%26D%20%22x%22%20%3C1%3E.htm", stamp(2)},
                           {base + "sub/%23frag%3F.htm", stamp(5)},
                           {base + "sub/deep.html", stamp(4)},
                       }));
        QVERIFY(run.out.contains("<loc>https://example.org/R&amp;D/site/a%20b.htm</loc>"));
        QCOMPARE(stamp(0), QStringLiteral("2026-03-04T05:06:07Z"));

        // To a file, whole; "-" is standard output.
        const MakeRun toFile = runMake({"sitemap", ".", "--url", "https://example.org/R&D/site/",
                                        "--recursive", "--output", "sitemap.xml"},
                                       site.path());
        QCOMPARE(toFile.status, 0);
        QCOMPARE(toFile.out, QByteArray());
        QCOMPARE(TestSite::read(site.file(QStringLiteral("sitemap.xml"))), run.out);
        const MakeRun dash = runMake({"sitemap", ".", "--url", "https://example.org/R&D/site",
                                      "--recursive", "--output", "-"},
                                     site.path());
        QCOMPARE(dash.out, run.out);
    }

    void emptyFolder()
    {
        TestSite site;
        const MakeRun run = runMake({"sitemap", ".", "--url", "http://example.org"}, site.path());
        QCOMPARE(run.status, 0);
        QString error;
        QCOMPARE(parsedSitemap(run.out, error), Urls());
        QCOMPARE(error, QString());
    }

    void refusesWhatItCannotUse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("error");
        const QByteArray see = " (see zephrane-make sitemap --help)";
        QTest::newRow("no --url") << QStringList{"sitemap", "."} << 2
                                  << "no --url given: the address the folder is published at" + see;
        QTest::newRow("not http")
            << QStringList{"sitemap", ".", "--url", "ftp://example.org/"} << 2
            << "'ftp://example.org/' is no http or https address of a host (without \"?\" or "
               "\"#\")" +
                   see;
        QTest::newRow("a relative address")
            << QStringList{"sitemap", ".", "--url", "/site/"} << 2
            << "'/site/' is no http or https address of a host (without \"?\" or \"#\")" + see;
        QTest::newRow("a query") << QStringList{"sitemap", ".", "--url", "https://example.org/?a"}
                                 << 2
                                 << "'https://example.org/?a' is no http or https address of a "
                                    "host (without \"?\" or \"#\")" +
                                        see;
        QTest::newRow("no folder") << QStringList{"sitemap", "--url", "https://example.org/"} << 2
                                   << "no FOLDER given" + see;
        QTest::newRow("a folder that is not there")
            << QStringList{"sitemap", "gone", "--url", "https://example.org/"} << 1
            << QByteArray("@SITE/gone: File not found");
    }

    void refusesWhatItCannotUse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QByteArray, error);
        TestSite site;
        const MakeRun run = runMake(arguments, site.path());
        QCOMPARE(run.status, status);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(run.err, "zephrane-make: " + error.replace("@SITE", site.path().toUtf8()) + "\n");
        QCOMPARE(TestSite::entries(site.path()), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestSitemap)
#include "tst_sitemap.moc"
