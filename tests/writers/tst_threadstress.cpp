// SPDX-License-Identifier: GPL-3.0-or-later
// The titles, the code lines and the listing run on many threads at once, on
// many small pages and a few large ones, and give what doing each page in
// turn gives. Run under ThreadSanitizer too, where any race fails it.
#include "chooser/folderlisting.h"
#include "platform/offthread.h"
#include "platform/textfile.h"
#include "project/pagelisting.h"
#include "writers/alltitles.h"
#include "writers/codelines.h"
#include "writers/linkpaths.h"

#include "testsite.h"

#include <QtTest>

#include <vector>

namespace {

// Pages of every kind the titles meet: UTF-8 with and without a mark,
// Windows-1252, titles missing, empty, in capitals, across lines; each
// hundred-and-first page large, its title at its end.
QByteArray pageBytes(int i)
{
    QByteArray title = "Page " + QByteArray::number(i);
    switch (i % 7) {
    case 0:
        return "<html><head><title>" + title + "</title></head><body>x</body></html>\n";
    case 1:
        return "\xEF\xBB\xBF<HTML><TITLE>" + title + " \xC3\xBC</TITLE>\r\n</HTML>";
    case 2:
        return "<title>" + title + " caf\xE9</title>"; // Windows-1252
    case 3:
        return "<p>no title at all " + title + "</p>";
    case 4:
        return "<title>   </title>";
    case 5:
        return "<Title>\r\n" + title + "\r\n</Title>";
    default:
        return "</TITLE>" + title;
    }
}

QByteArray largePage(int i)
{
    return QByteArray(3 * 1024 * 1024, 'a') + "<title>large " + QByteArray::number(i) + "</title>";
}

// What reading the pages one after another gives: the oracle.
QStringList oneByOne(const QStringList &pages)
{
    QStringList descriptions;
    for (const QString &page : pages)
        descriptions << writers::descriptionOfPageBytes(platform::readFileBytes(page));
    return descriptions;
}

} // namespace

class TestThreadStress : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QDir(site_.path()).mkpath(QStringLiteral("sub/deeper"));
        for (int i = 0; i < kPages; ++i) {
            const QString folder = i % 5 == 0    ? QStringLiteral("sub/")
                                   : i % 11 == 0 ? QStringLiteral("sub/deeper/")
                                                 : QString();
            const QString name =
                folder + QStringLiteral("page%1.htm").arg(i, 5, 10, QLatin1Char('0'));
            pages_ << site_.write(name, i % 101 == 100 ? largePage(i) : pageBytes(i));
        }
        site_.write(QStringLiteral("style.css"), "body {}");
        expected_ = oneByOne(pages_);
    }

    void titlesOnManyThreadsAreTheOneByOneTitles()
    {
        // Several commands at once, each on its own threads, as the window,
        // the wizard and a test of them could be.
        constexpr int runs = 6;
        std::vector<QStringList> results(runs);
        std::vector<qsizetype> progressSeen(runs, 0);
        platform::inOrder(
            runs,
            [&](qsizetype run) {
                qsizetype last = 0;
                bool inOrder = true;
                const writers::AllTitles all = writers::takeAllTitles(
                    pages_, {}, [&](qsizetype done, const writers::AllTitles &) {
                        inOrder = inOrder && done == last + 1;
                        last = done;
                    });
                progressSeen[size_t(run)] = inOrder ? last : -1;
                return all.descriptions;
            },
            [&](qsizetype run, QStringList &&descriptions) {
                results[size_t(run)] = std::move(descriptions);
            },
            {.items = runs, .bytes = 0, .chunk = 1, .threads = runs});
        for (int run = 0; run < runs; ++run) {
            QCOMPARE(results[size_t(run)], expected_);
            QCOMPARE(progressSeen[size_t(run)], qsizetype(kPages));
        }
    }

    void codeLinesOnManyThreadsAreTheOneByOneLines()
    {
        const writers::ScratchList body =
            writers::tocBody(pages_, expected_, site_.path(), writers::PathStyle::Posix);
        QVERIFY(body.complete());
        QCOMPARE(body.lines.size(), pages_.size());
        for (qsizetype i = 0; i < pages_.size(); ++i)
            QCOMPARE(body.lines[i],
                     writers::tocLinkLine(
                         writers::linkPath(site_.path(), pages_[i], writers::PathStyle::Posix),
                         expected_[i]));
    }

    void listingsAsideAreTheListingsDoneHere()
    {
        const QString mask = QStringLiteral("*.htm*;*.css");
        const chooser::FolderFiles files = chooser::listFolder(site_.path(), mask);
        const project::FolderPages tree = project::folderTreePages(site_.path(), mask);
        QVERIFY(files.names.size() > 100);
        QVERIFY(tree.pages.size() > files.names.size());
        // Many listings at once, each started aside and taken later, while
        // the titles of the site are taken here.
        std::vector<std::unique_ptr<platform::Aside<chooser::FolderFiles>>> listings;
        std::vector<std::unique_ptr<platform::Aside<project::FolderPages>>> trees;
        for (int i = 0; i < 8; ++i) {
            listings.push_back(std::make_unique<platform::Aside<chooser::FolderFiles>>(
                [&] { return chooser::listFolder(site_.path(), mask); }));
            trees.push_back(std::make_unique<platform::Aside<project::FolderPages>>(
                [&] { return project::folderTreePages(site_.path(), mask); }));
        }
        QCOMPARE(writers::takeAllTitles(pages_, {}).descriptions, expected_);
        for (auto &listing : listings)
            QCOMPARE(listing->take().names, files.names);
        for (auto &listed : trees)
            QCOMPARE(listed->take().pages, tree.pages);
    }

private:
    static constexpr int kPages = 2500;
    TestSite site_;
    QStringList pages_;
    QStringList expected_;
};

QTEST_GUILESS_MAIN(TestThreadStress)
#include "tst_threadstress.moc"
