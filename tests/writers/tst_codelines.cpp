// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/errors.h"
#include "platform/textfile.h"
#include "textoracles.h"
#include "writers/codelines.h"
#include "writers/tempfile.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using writers::PathStyle;

namespace {

// A file that cannot be opened gives the same empty array as an empty one.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY returns from the function it stands in, so a failure here is recorded but the calling
// test goes on.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The message of the platform error `command` throws, or "" when it throws none.
template <typename Command> QString errorOf(Command &&command)
{
    // Other kinds of exception pass through. As the tests expect a message with text in it, a
    // command that throws nothing fails the comparison.
    try {
        command();
    } catch (const platform::PlatformError &error) {
        return error.message();
    }
    return {};
}

// The lines of a generated text, every one of which, the last included, ends
// with a line break.
QStringList linesOf(const QString &text)
{
    if (text.isEmpty())
        return {};
    if (!text.endsWith(QLatin1Char('\n')))
        return {QStringLiteral("(no line break at the end)")};
    return text.chopped(1).split(QLatin1Char('\n'));
}

// Ends with a line break, as the tail does, so that joining has a break to deal with at both joins
// and at the end.
QString head()
{
    return QStringLiteral("<HTML>\r\n<!--start-->\r\n");
}
QString tail()
{
    return QStringLiteral("<!--end-->\r\n</HTML>\r\n");
}

} // namespace

class TestCodeLines : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lines()
    {
        QCOMPARE(writers::tocLinkLine(QStringLiteral("sub/my page.htm"),
                                      QStringLiteral("News & <b>\"x\"</b>")),
                 QStringLiteral("<a href=\"sub/my page.htm\">News & <b>\"x\"</b></a><br>"));
        QCOMPARE(
            writers::menuEntryLine(QStringLiteral("/site/a b.htm"), QStringLiteral("A & \"B\"")),
            QStringLiteral("<OPTION VALUE=\"/site/a b.htm\">A & \"B\"</option>"));
        QCOMPARE(writers::arrayElement(QStringLiteral("say \"hi\"\\"), false),
                 QStringLiteral("\"say \\\"hi\\\"\\\\\","));
        QCOMPARE(writers::arrayElement(QString(), true), QStringLiteral("\"\""));
        // An address in HTML, with "&" as "&amp;"; the description as it is.
        QCOMPARE(writers::tocLinkLine(QStringLiteral("a&b.htm"), QStringLiteral("A &amp; B")),
                 QStringLiteral("<a href=\"a&amp;b.htm\">A &amp; B</a><br>"));
        QCOMPARE(writers::menuEntryLine(QStringLiteral("/s/x&copy.htm"), QStringLiteral("&")),
                 QStringLiteral("<OPTION VALUE=\"/s/x&amp;copy.htm\">&</option>"));
    }

    // What stands between the double quotes of an array's element reads back,
    // as JavaScript, as the text.
    void jsStringContent_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("content");
        QTest::newRow("plain, markup and other signs") << "Caf\u00e9 & <b>'x'</b> 100%"
                                                       << "Caf\u00e9 & <b>'x'</b> 100%";
        QTest::newRow("double quote") << "say \"hi\""
                                      << "say \\\"hi\\\"";
        QTest::newRow("backslash") << "C:\\dir\\"
                                   << "C:\\\\dir\\\\";
        QTest::newRow("backslash before a quote") << "\\\""
                                                  << "\\\\\\\"";
        QTest::newRow("line and paragraph separators")
            << QStringLiteral("a\u2028b\u2029c") << "a\\u2028b\\u2029c";
        QTest::newRow("empty") << ""
                               << "";
    }

    void jsStringContent()
    {
        QFETCH(QString, text);
        QFETCH(QString, content);
        QCOMPARE(writers::jsStringContent(text), content);
    }

    void tocBody()
    {
        const QStringList pages{"/site/index.htm", "/site/news/may.htm"};
        // The base is cut from the front of each page, so "/site/news/may.htm" becomes
        // "news/may.htm". The third description has no page and adds no line.
        const auto body = writers::tocBody(pages, {"Home", "News & events", "ignored"},
                                           QStringLiteral("/site/"), PathStyle::Posix);
        QVERIFY(body.complete());
        QCOMPARE(body.lines, QStringList({"<a href=\"index.htm\">Home</a><br>",
                                          "<a href=\"news/may.htm\">News & events</a><br>"}));
        QVERIFY(writers::tocBody({}, {}, QString(), PathStyle::Posix).lines.isEmpty());
    }

    // A page without a description stops the writer there: the lines made so
    // far, then the page entries not reached.
    void bodyStopsAtFirstPageWithoutDescription_data()
    {
        QTest::addColumn<QStringList>("descriptions");
        // Index of the first page without a description, which equals the number of descriptions
        // given.
        QTest::addColumn<int>("missing");
        QTest::newRow("no descriptions") << QStringList() << 0;
        QTest::newRow("one of three") << QStringList{"A"} << 1;
        QTest::newRow("two of three") << QStringList{"A", "B"} << 2;
    }

    void bodyStopsAtFirstPageWithoutDescription()
    {
        QFETCH(QStringList, descriptions);
        QFETCH(int, missing);
        const QStringList pages{"/s/a.htm", "/s/b.htm", "/s/c.htm"};
        const auto toc =
            writers::tocBody(pages, descriptions, QStringLiteral("/s/"), PathStyle::Posix);
        const auto menu =
            writers::menuBody(pages, descriptions, [](const QString &p) { return p; });
        for (const auto &body : {toc, menu}) {
            QCOMPARE(body.missingDescription, missing);
            QCOMPARE(body.lines.size(), pages.size());
            QCOMPARE(body.lines.mid(missing), pages.mid(missing));
            // One loop serves both bodies, so either the menu's ending or the table of contents'
            // ending is accepted.
            for (int i = 0; i < missing; ++i)
                QVERIFY(body.lines[i].endsWith(descriptions[i] + QStringLiteral("</option>")) ||
                        body.lines[i].endsWith(descriptions[i] + QStringLiteral("</a><br>")));
        }
    }

    void menuBodyUsesFullPaths()
    {
        const auto body = writers::menuBody(
            {"/site/news/a b.htm", "rel\\x.htm"}, {"A", "X"},
            [](const QString &entry) {
                return entry.startsWith(QLatin1Char('/')) ? entry : QStringLiteral("/cwd/") + entry;
            },
            PathStyle::Posix);
        // The backslash is part of the name there.
        QCOMPARE(body.lines, QStringList({"<OPTION VALUE=\"/site/news/a b.htm\">A</option>",
                                          "<OPTION VALUE=\"/cwd/rel%5Cx.htm\">X</option>"}));
    }

    void joining_data()
    {
        QTest::addColumn<QStringList>("body");
        QTest::newRow("empty") << QStringList();
        QTest::newRow("one") << QStringList{"line"};
        // A blank line that belongs to the body has to survive, unlike one that a join would
        // create.
        QTest::newRow("with a blank line") << QStringList{"a", "", "b"};
    }

    // Whole lines: no blank line at either join, none at the end, and a line
    // break after the last.
    void joining()
    {
        QFETCH(QStringList, body);
        const QString text =
            writers::joinedPaneTextOfListText(head(), platform::joinListText(body), tail());
        QVERIFY(text.endsWith(QLatin1String("</HTML>\n")));
        QCOMPARE(linesOf(text), QStringList({"<HTML>", "<!--start-->"}) + body +
                                    QStringList({"<!--end-->", "</HTML>"}));
    }

    // The joins are made in one pass over the text; they must give what
    // splitting the whole text into lines and joining them gives, for any
    // mix of line breaks and NULs in the head, the body and the tail.
    void joiningInOnePassMatchesSplittingTheWholeText()
    {
        QRandomGenerator random(20261224);
        const QChar alphabet[] = {QLatin1Char('a'), QLatin1Char('b'), QLatin1Char('\r'),
                                  QLatin1Char('\n'), QChar(u'\0')};
        const auto someText = [&] {
            QString text;
            for (int n = random.bounded(7); n > 0; --n)
                text += alphabet[random.bounded(int(std::size(alphabet)))];
            return text;
        };
        const auto splitAndJoin = [](const QString &text) {
            QString joined;
            for (const QString &line : platform::splitListText(text))
                joined += line + QLatin1Char('\n');
            return joined;
        };
        for (int round = 0; round < 20000; ++round) {
            const QString head = someText(), tail = someText(), bodyText = someText();
            // The body as a list file's text: its lines are what splitting it gives.
            const QString fromText = writers::joinedPaneTextOfListText(head, bodyText, tail);
            QCOMPARE(fromText,
                     splitAndJoin(head + platform::joinListText(platform::splitListText(bodyText)) +
                                  tail));
        }
    }

    void arrays_data()
    {
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<QStringList>("descriptions");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty") << QStringList() << QStringList()
                               << QStringList{"MyURLs=new Array()", "MyTitles=new Array(", ")"};
        QTest::newRow("one page") << QStringList{"/site/a.htm"} << QStringList{"A"}
                                  << QStringList{"MyURLs=new Array(\"a.htm\"", ")",
                                                 "MyTitles=new Array(", "\"A\"", ")"};
        QTest::newRow("two pages")
            << QStringList{"/site/a.htm", "/site/sub/b c.htm"} << QStringList{"A", "say \"B\""}
            << QStringList{"MyURLs=new Array(\"a.htm\",",
                           "\"sub/b c.htm\"",
                           ")",
                           "MyTitles=new Array(",
                           "\"A\",",
                           "\"say \\\"B\\\"\"",
                           ")"};
        QTest::newRow("more titles than pages")
            << QStringList{"/site/a.htm"} << QStringList{"A", "B"}
            << QStringList{"MyURLs=new Array(\"a.htm\"",
                           ")",
                           "MyTitles=new Array(",
                           "\"A\",",
                           "\"B\"",
                           ")"};
    }

    void arrays()
    {
        QFETCH(QStringList, pages);
        QFETCH(QStringList, descriptions);
        QFETCH(QStringList, lines);
        const QStringList addresses =
            writers::arrayAddressBody(pages, QStringLiteral("/site/"), PathStyle::Posix);
        QCOMPARE(linesOf(writers::arrayPaneTextOfListText(platform::joinListText(addresses),
                                                          descriptions)),
                 lines);
    }

    void temporaryFileRoundTrip_data()
    {
        QTest::addColumn<QStringList>("lines");
        // The expected bytes are UTF-8 with a CR LF after every line, the last included; no lines
        // give an empty file.
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("no lines") << QStringList() << QByteArray();
        QTest::newRow("two lines")
            << QStringList{"a b", "c & é"} << QByteArray("a b\r\nc & \xc3\xa9\r\n");
        QTest::newRow("blank line") << QStringList{"", "x"} << QByteArray("\r\nx\r\n");
    }

    void temporaryFileRoundTrip()
    {
        QFETCH(QStringList, lines);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString name = writers::tempFileName(dir.path(), PathStyle::Posix);
        writeBytes(name, "older and longer content\r\n");
        writers::writeTempFile(name, lines);
        QCOMPARE(readBytes(name), bytes);
        QCOMPARE(oracles::tempFileLines(name), lines);
    }

    void temporaryFileReadsEveryLineBreak()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("1.tmp"));
        writeBytes(name, "a\r\nb\nc\rd\r\n");
        QCOMPARE(oracles::tempFileLines(name), QStringList({"a", "b", "c", "d"}));
    }

    void temporaryFileFailures()
    {
        QTemporaryDir dir;
        // A project directory that is a regular file, and one that is gone.
        const QString file = dir.filePath(QStringLiteral("file.txt"));
        writeBytes(file, "x");
        for (const QString &project : {file, dir.filePath(QStringLiteral("gone"))}) {
            const QString name = writers::tempFileName(project, PathStyle::Posix);
            QCOMPARE(errorOf([&] { writers::writeTempFile(name, {"a"}); }),
                     QStringLiteral("Cannot create file ") + name);
            QCOMPARE(errorOf([&] { writers::readTempFileText(name); }),
                     QStringLiteral("Cannot open file ") + name);
        }
        // 1.tmp itself a folder.
        const QString folder = writers::tempFileName(dir.path(), PathStyle::Posix);
        QVERIFY(QDir().mkpath(folder));
        QCOMPARE(errorOf([&] { writers::writeTempFile(folder, {"a"}); }),
                 QStringLiteral("Cannot create file ") + folder);
        QCOMPARE(errorOf([&] { writers::readTempFileText(folder); }),
                 QStringLiteral("Cannot open file ") + folder);
    }
};

// Runs the slots without creating an application object. The .moc include below is needed because
// a class with Q_OBJECT is defined in a .cpp file.
QTEST_APPLESS_MAIN(TestCodeLines)
#include "tst_codelines.moc"
