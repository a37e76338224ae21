// SPDX-License-Identifier: GPL-3.0-or-later
// The addresses the writers put into links, for page names that hold the
// characters a browser reads as something else than a name. Such a name used
// to give a link that reached no page ("#" began a fragment, "?" a query, "%"
// an escape, a double quote ended the attribute or the string, "&" began a
// character reference in HTML, a backslash was taken for a separator, and a
// colon in the first segment for a scheme).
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
        // Byte for byte what they always gave: spaces, angle brackets,
        // letters outside ASCII, and "+", "=" and ";" are left alone; "&" is
        // left alone in the address (the arrays) and written "&amp;" in HTML.
        QTest::newRow("plain") << "a.htm"
                               << "a.htm";
        QTest::newRow("space, ampersand, angle brackets") << "a & <b> c.htm"
                                                          << "a & <b> c.htm";
        QTest::newRow("ampersand") << "a&b.htm"
                                   << "a&b.htm";
        QTest::newRow("what reads as a reference") << "x&copy.htm"
                                                   << "x&copy.htm";
        QTest::newRow("a reference already") << "a&amp;b.htm"
                                             << "a&amp;b.htm";
        QTest::newRow("colon after the first segment") << "colon:page.htm"
                                                       << "colon:page.htm";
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
        // A backslash is part of a name on this system.
        QTest::newRow("backslash") << "back\\slash.htm"
                                   << "back%5Cslash.htm";
        QTest::newRow("backslash and percent") << "\\100%.htm"
                                               << "%5C100%25.htm";
        // A browser drops the blanks at the end of an address.
        QTest::newRow("blank at the end") << "a.htm "
                                          << "a.htm%20";
        QTest::newRow("blanks at the end and inside") << "a b.htm  "
                                                      << "a b.htm%20%20";
    }

    // The same address in the table of contents, both menus and the arrays;
    // in the HTML ones with "&" as "&amp;".
    void addresses()
    {
        QFETCH(QString, name);
        QFETCH(QString, address);
        const QString page = QStringLiteral("/site/sub/") + name;
        const QString base = QStringLiteral("/site/");
        QString inHtml = address;
        inHtml.replace(QLatin1String("&"), QLatin1String("&amp;"));

        const writers::ScratchList toc =
            writers::tocBody({page}, {QStringLiteral("D")}, base, PathStyle::Posix);
        QCOMPARE(toc.lines,
                 QStringList{QStringLiteral("<a href=\"sub/%1\">D</a><br>").arg(inHtml)});

        const writers::ScratchList menu = writers::menuBody(
            {page}, {QStringLiteral("D")}, [](const QString &p) { return p; }, PathStyle::Posix);
        QCOMPARE(
            menu.lines,
            QStringList{QStringLiteral("<OPTION VALUE=\"/site/sub/%1\">D</option>").arg(inHtml)});

        QCOMPARE(writers::arrayAddressBody({page}, base, PathStyle::Posix),
                 QStringList{QStringLiteral("\"sub/%1\"").arg(address)});

        // Under the Windows style too, after the slash conversion, for the
        // names that style can hold.
        if (name.contains(QLatin1Char('\\')) || name.contains(QLatin1Char(':')))
            return;
        QCOMPARE(writers::linkPath(QStringLiteral("D:\\site\\"),
                                   QStringLiteral("D:\\site\\sub\\") + name, PathStyle::Windows),
                 QStringLiteral("sub/") + address);
        QCOMPARE(writers::menuAddress(QStringLiteral("D:\\site\\") + name, PathStyle::Windows),
                 QStringLiteral("D:/site/") + address);
    }

    // A relative address whose first segment holds a colon would be read as
    // a scheme ("colon:" like "mailto:"): it starts with "./" instead. A
    // colon further on, or in a full path, changes nothing.
    void aColonInTheFirstSegment_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("link");
        QTest::newRow("page beside the base") << "/site/"
                                              << "/site/colon:page.htm"
                                              << "./colon:page.htm";
        QTest::newRow("folder beside the base") << "/site/"
                                                << "/site/a:b/c.htm"
                                                << "./a:b/c.htm";
        QTest::newRow("colon in a later segment") << "/site/"
                                                  << "/site/sub/a:b.htm"
                                                  << "sub/a:b.htm";
        QTest::newRow("up first") << "/site/sub/"
                                  << "/site/a:b.htm"
                                  << "../a:b.htm";
        QTest::newRow("full path") << ""
                                   << "/site/a:b.htm"
                                   << "/site/a:b.htm";
        QTest::newRow("relative entry") << "/site/"
                                        << "x:y.htm"
                                        << "./x:y.htm";
    }

    void aColonInTheFirstSegment()
    {
        QFETCH(QString, base);
        QFETCH(QString, target);
        QFETCH(QString, link);
        QCOMPARE(writers::linkPath(base, target, PathStyle::Posix), link);
    }

    // A browser drops the blanks at either end of an address before reading
    // it, so " a.htm" would open "a.htm": they are written "%20", under both
    // styles and in the menus' full paths too; the blanks inside stay.
    void blanksAtEitherEnd_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("link");
        QTest::newRow("first") << "/site/"
                               << "/site/ a.htm"
                               << "%20a.htm";
        QTest::newRow("two first, one inside") << "/site/"
                                               << "/site/  a b.htm"
                                               << "%20%20a b.htm";
        QTest::newRow("a folder's first") << "/site/"
                                          << "/site/ sub/a.htm"
                                          << "%20sub/a.htm";
        QTest::newRow("first, not first in the link") << "/site/sub/"
                                                      << "/site/ a.htm"
                                                      << "../ a.htm";
        QTest::newRow("first and last") << "/site/"
                                        << "/site/ a.htm "
                                        << "%20a.htm%20";
        QTest::newRow("only blanks") << "/site/"
                                     << "/site/  "
                                     << "%20%20";
        QTest::newRow("with a colon") << "/site/"
                                      << "/site/ a:b.htm"
                                      << "./%20a:b.htm";
        QTest::newRow("windows") << "D:\\site\\"
                                 << "D:\\site\\ a.htm"
                                 << "%20a.htm";
    }

    void blanksAtEitherEnd()
    {
        QFETCH(QString, base);
        QFETCH(QString, target);
        QFETCH(QString, link);
        const PathStyle style =
            base.startsWith(QLatin1Char('/')) ? PathStyle::Posix : PathStyle::Windows;
        QCOMPARE(writers::linkPath(base, target, style), link);
        QCOMPARE(writers::menuAddress(QStringLiteral("/site/a.htm "), PathStyle::Posix),
                 QStringLiteral("/site/a.htm%20"));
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
        // Not under the Posix style either: the published conversion does
        // what it always did, only the addresses keep the backslash.
        QCOMPARE(writers::removeTheBackSlash(QStringLiteral("/s/back\\slash.htm")),
                 QStringLiteral("/s/back/slash.htm"));
        const writers::ScratchList withMarkup =
            writers::tocBody({QStringLiteral("/s/a&b.htm")}, {QStringLiteral("A &amp; <b>B</b>")},
                             QStringLiteral("/s/"), PathStyle::Posix);
        QCOMPARE(withMarkup.lines, QStringList{"<a href=\"a&amp;b.htm\">A &amp; <b>B</b></a><br>"});
        // The Windows style keeps its own rule: a drive is no scheme to it.
        QCOMPARE(
            writers::linkPath(QString(), QStringLiteral("D:\\site\\a.htm"), PathStyle::Windows),
            QStringLiteral("D:/site/a.htm"));
    }
};

QTEST_GUILESS_MAIN(TestLinkAddresses)
#include "tst_linkaddresses.moc"
