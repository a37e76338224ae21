// The addresses the writers put into links, for page names that hold the
// characters a browser reads as something else than a name. Such a name used
// to give a link that reached no page ("#" began a fragment, "?" a query, "%"
// an escape, a double quote ended the attribute or the string).
#include "writers/codelines.h"
#include "writers/linkpaths.h"

#include <QTest>

using writers::PathStyle;

class TestLinkAddresses : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void addresses_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        // Byte for byte what they always gave: spaces, "&", angle brackets,
        // letters outside ASCII, and "+", "=" and ";" are left alone.
        QTest::newRow("plain") << "a.htm"
                               << "a.htm";
        QTest::newRow("space, ampersand, angle brackets") << "a & <b> c.htm"
                                                          << "a & <b> c.htm";
        QTest::newRow("outside ASCII") << "Café ü–.htm"
                                       << "Café ü–.htm";
        QTest::newRow("other punctuation") << "a+b=c;d'e,f!(g)@h$~.htm"
                                           << "a+b=c;d'e,f!(g)@h$~.htm";
        // Encoded.
        QTest::newRow("percent") << "100%.htm"
                                 << "100%25.htm";
        QTest::newRow("percent that looks like an escape") << "a%20b.htm"
                                                           << "a%2520b.htm";
        QTest::newRow("number sign") << "#1.htm"
                                     << "%231.htm";
        QTest::newRow("question mark") << "why?.htm"
                                       << "why%3F.htm";
        QTest::newRow("double quote") << "say \"hi\".htm"
                                      << "say %22hi%22.htm";
        QTest::newRow("tab and other C0 controls") << "a\tb\x01\x1f.htm"
                                                   << "a%09b%01%1F.htm";
        QTest::newRow("delete and C1 control")
            << QStringLiteral("a\x7f\u0085.htm") << "a%7F%C2%85.htm";
        QTest::newRow("all at once") << "%#?\".htm"
                                     << "%25%23%3F%22.htm";
    }

    // The same address in the table of contents, both menus and the arrays.
    void addresses()
    {
        QFETCH(QString, name);
        QFETCH(QString, address);
        const QString page = QStringLiteral("/site/sub/") + name;
        const QString base = QStringLiteral("/site/");

        const writers::ScratchList toc =
            writers::tocBody({page}, {QStringLiteral("D")}, base, PathStyle::Posix);
        QCOMPARE(toc.lines,
                 QStringList{QStringLiteral("<a href=\"sub/%1\">D</a><br>").arg(address)});

        const writers::ScratchList menu =
            writers::menuBody({page}, {QStringLiteral("D")}, [](const QString &p) { return p; });
        QCOMPARE(
            menu.lines,
            QStringList{QStringLiteral("<OPTION VALUE=\"/site/sub/%1\">D</option>").arg(address)});

        QCOMPARE(writers::arrayAddressBody({page}, base, PathStyle::Posix),
                 QStringList{QStringLiteral("\"sub/%1\"").arg(address)});

        // Under the Windows style too, after the slash conversion.
        QCOMPARE(writers::linkPath(QStringLiteral("D:\\site\\"),
                                   QStringLiteral("D:\\site\\sub\\") + name, PathStyle::Windows),
                 QStringLiteral("sub/") + address);
        QCOMPARE(writers::menuAddress(QStringLiteral("D:\\site\\") + name),
                 QStringLiteral("D:/site/") + address);
    }

    // The description is never encoded, and the slash conversion stays what
    // it was.
    void descriptionsAndSlashesAreUntouched()
    {
        const writers::ScratchList toc =
            writers::tocBody({QStringLiteral("/s/a#.htm")}, {QStringLiteral("100% \"#1\"?")},
                             QStringLiteral("/s/"), PathStyle::Posix);
        QCOMPARE(toc.lines, QStringList{"<a href=\"a%23.htm\">100% \"#1\"?</a><br>"});
        QCOMPARE(writers::removeTheBackSlash(QStringLiteral("D:\\a#?%\".htm")),
                 QStringLiteral("D:/a#?%\".htm"));
    }
};

QTEST_GUILESS_MAIN(TestLinkAddresses)
#include "tst_linkaddresses.moc"
