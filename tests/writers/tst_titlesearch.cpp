// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/textencoding.h"
#include "writers/alltitles.h"
#include "writers/titlesearch.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// The all-pages command finds titles in a page's bytes; it must give what
// decoding the whole page and searching its text gives, the title found
// included.
void expectSameFromBytes(const QByteArray &bytes)
{
    std::optional<QString> fromText;
    std::optional<QString> fromBytes;
    const QString expected =
        writers::descriptionOfPageText(platform::decodeText(bytes).text, &fromText);
    const QString actual = writers::descriptionOfPageBytes(bytes, &fromBytes);
    // Comparing the optionals tells a page with an empty title from one with no title, even if
    // both descriptions read the same.
    if (actual != expected || fromBytes != fromText)
        QFAIL(qPrintable(QStringLiteral("bytes %1: \"%2\" from the bytes, \"%3\" from the text")
                             .arg(QString::fromLatin1(bytes.toHex(' ')), actual, expected)));
}

// A text as each encoding a page may be in holds it.
QList<QByteArray> encodingsOf(const QString &text)
{
    QList<QByteArray> forms{text.toUtf8(), "\xEF\xBB\xBF" + text.toUtf8()};
    // The conversion can give nothing, and then only the two UTF-8 forms are tried.
    if (const auto windows1252 = platform::encodeText(text, platform::TextEncoding::Windows1252))
        forms << *windows1252;
    return forms;
}

} // namespace

using writers::TextRange;

// Finding a page's title in its text, and the description it gives.
class TestTitleSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void search_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("openingTag"); // -1: none
        // Separate from openingTag, because an opening tag can be there without a usable title, as
        // in the rows with tags of mixed case.
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("title"); // the description it gives

        // Only fills the column: search() does not compare the title of a row where nothing is
        // found.
        const QString none;
        QTest::newRow("lower-case tags, blanks around")
            << "<html><head><title>  My Page \t</title></head>" << 12 << true << "My Page";
        QTest::newRow("upper-case tags, line breaks around")
            << "<HTML><TITLE>\n My Page\n</TITLE>" << 6 << true << "My Page";
        QTest::newRow("capitalised tags are no tags")
            << "<Title>My Page</Title>" << -1 << false << none;
        // An opening tag with attributes does not count as one, and "</Title>" closes nothing, so
        // the start at the eighth character does not help either.
        QTest::newRow("opening with attributes, nothing closes")
            << "<title lang=en>My Page</Title>" << -1 << false << none;
        QTest::newRow("<title> closed by </TITLE>") << "<title>x</TITLE>" << 0 << false << none;
        QTest::newRow("<TITLE> closed by </title>") << "<TITLE>x</title>" << 0 << false << none;
        // "<TITLE>Up</TITLE>" takes 7 + 2 + 8 = 17 characters, which is where the lower-case tag
        // starts.
        QTest::newRow("lower case wins over an earlier upper case")
            << "<TITLE>Up</TITLE><title>low</title>" << 17 << true << "low";
        QTest::newRow("empty title") << "<title></title>" << 0 << true << "";
        QTest::newRow("blank title") << "<title> \t\r\n \x01</title>" << 0 << true << "";
        QTest::newRow("control characters trimmed, inner tab kept")
            << "<title>\x1f A\tB \x01</title>" << 0 << true << "A\tB";
        QTest::newRow("character 127 is kept") << "<title>A\x7f</title>" << 0 << true << "A\x7f";
        QTest::newRow("title over several lines")
            << "<title>\r\n  First\r\nSecond\nThird\rFourth\n</title>" << 0 << true
            << "First Second Third Fourth";
        // Each line break becomes one blank and runs are not collapsed; CR LF counts as a single
        // break, as the row above shows.
        QTest::newRow("two line breaks, two blanks")
            << "<title>A\n\nB</title>" << 0 << true << "A  B";
        QTest::newRow("line and paragraph separators")
            << QStringLiteral("<title>\u2029 One\u2028Two\u2029Three \u2028</title>") << 0 << true
            << "One Two Three";
        // The NUL goes in through arg() because a plain C string would end at it. Inside the title
        // it becomes a blank, at the end it is trimmed.
        QTest::newRow("NUL inside a title")
            << QStringLiteral("<title>A%1B%1</title>").arg(QChar(u'\0')) << 0 << true << "A B";
        // "<html>" and the "<" after it are the seven characters skipped, so the title starts at
        // the "T".
        QTest::newRow("no opening tag: from the eighth character")
            << "<html><TITLE lang=en>Foo</TITLE>" << -1 << true << "TITLE lang=en>Foo";
        // Three line breaks count as six characters and "a" is the seventh, so the title starts at
        // "b". The next two rows give the same result with the other line breaks.
        QTest::newRow("eighth character counts LF as CR LF")
            << "\n\n\nabcdefg</TITLE>" << -1 << true << "bcdefg";
        QTest::newRow("eighth character with CR LF")
            << "\r\n\r\n\r\nabcdefg</TITLE>" << -1 << true << "bcdefg";
        QTest::newRow("eighth character with CR")
            << "\r\r\rabcdefg</TITLE>" << -1 << true << "bcdefg";
        QTest::newRow("closing tag within the first seven")
            << "</TITLE> text" << -1 << false << none;
        // The first closing tag decides: as it stands before the opening tag at 9, the later one
        // is not used.
        QTest::newRow("closing tag before the opening one")
            << "</title> <title>Real</title>" << 9 << false << none;
        QTest::newRow("no tags at all") << "just text" << -1 << false << none;
        QTest::newRow("empty text") << "" << -1 << false << none;
        QTest::newRow("other scripts") << QStringLiteral("<title>Café – Ünïcode 日本</title>") << 0
                                       << true << QStringLiteral("Café – Ünïcode 日本");
    }

    void search()
    {
        QFETCH(QString, text);
        QFETCH(int, openingTag);
        QFETCH(bool, found);
        QFETCH(QString, title);
        const writers::TitleSearch search = writers::searchTitle(text);
        QCOMPARE(search.openingTag, openingTag);
        QCOMPARE(search.title.has_value(), found);
        // The range holds positions in the text as passed in, with blanks and line breaks still
        // there; cleanTitle() makes the description from it.
        if (found)
            QCOMPARE(writers::cleanTitle(
                         QStringView(text).sliced(search.title->start, search.title->length())),
                     title);
        for (const QByteArray &bytes : encodingsOf(text))
            expectSameFromBytes(bytes);
    }

    // Pages pieced together at random from what trips a search over bytes
    // up: tags of both cases, line breaks of every kind, characters of two to
    // four bytes (a start of a title between the halves of one among them),
    // byte order marks, bytes that are no UTF-8 and sequences cut short.
    void bytesGiveWhatTheTextGives()
    {
        // Neighbouring pieces can join into a valid character, as "\xE2\x80" and "\x93" do. The
        // NUL needs its explicit length, or the array would be empty.
        const QList<QByteArray> pieces = {"<title>",
                                          "<TITLE>",
                                          "</title>",
                                          "</TITLE>",
                                          "<title",
                                          "title>",
                                          "\r\n",
                                          "\n",
                                          "\r",
                                          " ",
                                          "\t",
                                          "a",
                                          "Title",
                                          "\xC3\xA9",
                                          "\xE2\x80\x93",
                                          "\xF0\x9F\x98\x80",
                                          "\xE2\x80\xA8",
                                          "\xEF\xBB\xBF",
                                          QByteArray("\0", 1),
                                          "\x80",
                                          "\x93",
                                          "\xC3",
                                          "\xE2\x80",
                                          "\xFF",
                                          "\xED\xA0\x80",
                                          "\xC0\xAF"};
        // A fixed seed gives the same pages on each run, so a failure can be repeated.
        QRandomGenerator random(14);
        for (int page = 0; page < 40000; ++page) {
            QByteArray bytes;
            // From 0 to 23 pieces, so the empty page is tried too.
            const int count = random.bounded(24);
            // Most pages valid UTF-8, so that the UTF-8 forms are tried as
            // often as Windows-1252.
            const bool validOnly = random.bounded(2) == 0;
            for (int i = 0; i < count; ++i) {
                const QByteArray &piece = pieces[random.bounded(int(pieces.size()))];
                // Pieces that are valid by themselves stay valid when joined, so checking each one
                // alone is enough. Skipped pieces are not replaced, which makes such pages
                // shorter.
                if (validOnly && piece.size() <= 3 && (piece.at(0) & 0x80) &&
                    platform::encodingOf(piece) == platform::TextEncoding::Windows1252)
                    continue;
                bytes += piece;
            }
            expectSameFromBytes(bytes);
            // QFAIL only leaves the helper, so without this check the loop would go on through the
            // remaining pages.
            if (QTest::currentTestFailed())
                return;
        }
        // Long pages: the encoding is told over pieces of the whole, and an
        // invalid byte anywhere makes the page Windows-1252.
        const QByteArray body = QByteArray("\xC3\xA9").repeated(20000);
        expectSameFromBytes("<title>\xC3\xA9t\xC3\xA9</title>" + body);
        expectSameFromBytes("<title>\xC3\xA9t\xC3\xA9</title>" + body + "\xC3");
        // The byte 0xFF, which UTF-8 never uses, comes 40000 bytes after the title and still
        // changes how the title reads: each "\xC3\xA9" becomes two characters instead of one.
        expectSameFromBytes("<title>\xC3\xA9t\xC3\xA9</title>" + body + "\xFF" + body);
        // Each of the four characters takes two QChars, so the eighth QChar is the second half of
        // the fourth character and the title starts there.
        expectSameFromBytes("\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F"
                            "\x98\x80 x</title>" +
                            body);
        // Moves a four-byte character across byte 16384: with cut at 16382, two of its bytes lie
        // on either side.
        for (qsizetype cut = 16 * 1024 - 4; cut < 16 * 1024 + 4; ++cut) {
            QByteArray page = QByteArray(cut, 'a') +
                              "\xF0\x9F\x98\x80<title>\xF0\x9F\x98\x80"
                              "</title>" +
                              body;
            expectSameFromBytes(page);
            // Ends the page after two of the character's four bytes, before any tag.
            expectSameFromBytes(page.left(cut + 2));
        }
    }

    // The range runs from just after the opening tag up to the closing one,
    // which is where the commands select and replace.
    void rangeLiesBetweenTheTags()
    {
        const QString text = QStringLiteral("<head>\n<title>\n Old \n</title>");
        const auto search = writers::searchTitle(text);
        QVERIFY(search.title);
        // "<head>", the line break and "<title>" take 6 + 1 + 7 = 14 characters, and the seven up
        // to the closing tag include the blanks and line breaks around "Old".
        QCOMPARE(*search.title, (TextRange{14, 21}));
        // An empty title is an empty range, not a missing one.
        QCOMPARE(writers::searchTitle(u"<title></title>").title, (TextRange{7, 7}));
    }
};

// No application object is created, so the code tested here must work without one.
QTEST_APPLESS_MAIN(TestTitleSearch)
#include "tst_titlesearch.moc"
