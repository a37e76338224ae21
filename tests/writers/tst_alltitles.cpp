// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/errors.h"
#include "platform/textencoding.h"
#include "platform/textfile.h"
#include "writers/alltitles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <thread>

namespace {

// A literal's bytes, NULs inside included.
template <size_t N> QByteArray bytesOf(const char (&literal)[N])
{
    // N counts the literal's closing NUL, hence N - 1. Passing the length keeps inner NULs;
    // without it the "utf-16" row would end after its first three bytes.
    return QByteArray(literal, N - 1);
}

// A page whose bytes hold something of every kind the title rule and the
// decoding tell apart.
const struct
{
    const char *name;
    // Rows with NULs go through bytesOf. A literal is split where a hex escape is followed by a
    // letter such as d or e, which would otherwise be read as part of the escape.
    QByteArray bytes;
} kPages[] = {
    {"lower", "<html><title> Home </title></html>"},
    {"upper", "<TITLE>\r\nAbout\r\n</TITLE>"},
    {"first letter capital", "<Title>B</Title>"},
    {"no title", "<p>nothing</p>"},
    {"blank", "<title> \r\n\t</title>"},
    {"empty", "<title></title>"},
    {"mixed tags", "<title>A</TITLE>"},
    {"closing before opening", "</title> x <title>y"},
    {"closing only", "<TITLE lang=\"en\">Attributed</TITLE>"},
    {"closing only, line breaks first", "\r\n\n\r<p></TITLE>"},
    {"lower tags after upper", "<TITLE>Up</TITLE><title>low</title>"},
    {"utf-8 title", "<title>Caf\xc3\xa9 \xe2\x80\x93 \xe6\x97\xa5</title>"},
    {"utf-8 with a BOM", "\xef\xbb\xbf<title>\xc3\x84pfel</title>"},
    {"a BOM inside the title", "<title>\xef\xbb\xbfx</title>"},
    {"windows-1252 title", "<title>Ol\xe9 \x93q\x94</title>"},
    {"utf-8 title, invalid elsewhere", "<title>Caf\xc3\xa9</title><p>\xff</p>"},
    {"BOM, invalid after", "\xef\xbb\xbf<title>\xc3\xa9</title>\xc3"},
    {"cut short at the end", "<title>x</title>\xe2\x82"},
    {"line breaks and NUL inside", bytesOf("<title>a\r\nb\nc\x00"
                                           "d\xe2\x80\xa8"
                                           "e</title>")},
    {"utf-16", bytesOf("\xff\xfe<\x00t\x00i\x00t\x00l\x00"
                       "e\x00>\x00")},
    {"empty file", ""},
};

// What the command gives when the pages are read one by one, in the list's
// order, on this thread.
writers::AllTitles oneByOne(const QStringList &pages, QStringList descriptions)
{
    writers::AllTitles result;
    result.descriptions = std::move(descriptions);
    for (qsizetype i = 0; i < pages.size(); ++i) {
        QByteArray bytes;
        try {
            bytes = platform::readFileBytes(pages[i], pages[i]);
        } catch (const platform::PlatformError &error) {
            // Returning here leaves lastRead at the page before, keeps the old descriptions from
            // this page on and skips the resize. With page 37 missing and 60 descriptions, 0 to 36
            // are new and 37 to 59 old.
            result.failure = error;
            return result;
        }
        result.lastRead = i;
        // Declared inside the loop so that a page without a title leaves the latest title found
        // earlier in place.
        std::optional<QString> title;
        const QString description = writers::descriptionOfPageBytes(bytes, &title);
        if (title)
            result.latestTitle = title;
        // Appending keeps description i with page i, because the list has exactly i entries when
        // this branch runs. With 3 old descriptions, pages 0 to 2 overwrite and page 3 is the
        // first appended.
        if (i < result.descriptions.size())
            result.descriptions[i] = description;
        else
            result.descriptions.append(description);
    }
    // Reached when all pages were read. Of 80 old descriptions, the 20 beyond the 60 pages are
    // dropped.
    result.descriptions.resize(std::min(result.descriptions.size(), pages.size()));
    return result;
}

} // namespace

// Taking every page's title: the bytes tell the same as the decoded text,
// and reading on several threads gives what reading one by one gives.
class TestAllTitles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void bytesAndTextAgree_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        for (const auto &page : kPages)
            QTest::newRow(page.name) << page.bytes;
    }

    void bytesAndTextAgree()
    {
        QFETCH(QByteArray, bytes);
        std::optional<QString> fromText;
        std::optional<QString> fromBytes;
        // The expected value is computed through the decoder, so a new row in kPages needs no
        // expected title.
        const QString expected =
            writers::descriptionOfPageText(platform::decodeText(bytes).text, &fromText);
        QCOMPARE(writers::descriptionOfPageBytes(bytes, &fromBytes), expected);
        // Comparing the optionals also tells a page with no title from one whose title is empty.
        QCOMPARE(fromBytes, fromText);
    }

    void inParallelAsOneByOne_data()
    {
        QTest::addColumn<int>("missing");      // the page that is not there, or -1
        QTest::addColumn<int>("descriptions"); // how many there are before
        QTest::newRow("every page") << -1 << 60;
        QTest::newRow("fewer descriptions") << -1 << 3;
        QTest::newRow("more descriptions") << -1 << 80;
        QTest::newRow("first page missing") << 0 << 60;
        QTest::newRow("a page missing") << 37 << 60;
        QTest::newRow("last page missing") << 59 << 60;
    }

    void inParallelAsOneByOne()
    {
        QFETCH(int, missing);
        QFETCH(int, descriptions);
        QTemporaryDir dir;
        QStringList pages;
        QStringList before;
        for (int i = 0; i < 60; ++i) {
            // The 21 entries repeat over the 60 files, so page 37 holds entry 16 and each entry
            // occurs at least twice.
            const auto &page = kPages[size_t(i) % std::size(kPages)];
            pages << dir.filePath(QStringLiteral("page%1.htm").arg(i));
            // The missing page keeps its place in the list; just its file is not made.
            if (i != missing) {
                QFile file(pages.constLast());
                QVERIFY(file.open(QIODevice::WriteOnly));
                // The file is closed, and its bytes flushed, when it goes out of scope here,
                // before the pages are read.
                file.write(page.bytes);
            }
        }
        for (int i = 0; i < descriptions; ++i)
            before << QStringLiteral("old %1").arg(i);

        const writers::AllTitles one = oneByOne(pages, before);
        // Progress is told on this thread, page by page in order.
        QList<qsizetype> told;
        bool elsewhere = false;
        const std::thread::id here = std::this_thread::get_id();
        const writers::AllTitles parallel =
            writers::takeAllTitles(pages, before, [&](qsizetype done, const writers::AllTitles &) {
                told << done;
                // The callback records instead of checking, since a failed QVERIFY inside it would
                // return from the lambda and not from the test.
                elsewhere = elsewhere || std::this_thread::get_id() != here;
            });
        QVERIFY(!elsewhere);
        QList<qsizetype> inOrder;
        // Progress is a count of pages read, so it runs to lastRead + 1. With page 37 missing that
        // is 1 to 37, and with page 0 missing nothing is told.
        for (qsizetype done = 1; done <= one.lastRead + 1; ++done)
            inOrder << done;
        QCOMPARE(told, inOrder);
        QCOMPARE(parallel.descriptions, one.descriptions);
        QCOMPARE(parallel.lastRead, one.lastRead);
        QCOMPARE(parallel.latestTitle, one.latestTitle);
        QCOMPARE(bool(parallel.failure), missing >= 0);
        QCOMPARE(bool(one.failure), missing >= 0);
        // The failures hold a value just in these rows; the two comparisons above have ended the
        // test if either lacks one.
        if (missing >= 0) {
            QCOMPARE(parallel.failure->message(), one.failure->message());
            QCOMPARE(parallel.failure->message(), "Cannot open file " + pages[missing]);
        }
    }

    void noPages()
    {
        // No progress callback is given, and with no pages even the existing description has to
        // go.
        const writers::AllTitles parallel = writers::takeAllTitles({}, QStringList{"kept?"});
        QCOMPARE(parallel.descriptions, QStringList());
        QCOMPARE(parallel.lastRead, -1);
    }
};

QTEST_MAIN(TestAllTitles)
#include "tst_alltitles.moc"
