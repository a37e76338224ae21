// SPDX-License-Identifier: GPL-3.0-or-later
#include "codemarkers.h"
#include "writers/coderegions.h"
#include "writers/pageupdate.h"
#include "writers/projectcode.h"
#include "writers/templates.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using writers::CodeKind;
using writers::PageOutcome;
using writers::RegionKind;

namespace {

// A page's lines joined with the break.
QByteArray page(const QList<QByteArray> &lines, const QByteArray &lineBreak = "\n")
{
    QByteArray out;
    for (const QByteArray &line : lines)
        out += line + lineBreak;
    return out;
}

QString kindName(RegionKind kind)
{
    switch (kind) {
    case RegionKind::TocLinks:
        return QStringLiteral("toc");
    case RegionKind::MenuHead:
        return QStringLiteral("head");
    case RegionKind::MenuBody:
        return QStringLiteral("body");
    case RegionKind::ArrayAddresses:
        return QStringLiteral("urls");
    case RegionKind::ArrayTitles:
        return QStringLiteral("titles");
    }
    return {};
}

// Each region as "kind@line:bytes", a body without a button as "body-nobutton".
QStringList described(const QByteArray &bytes, const writers::RegionScan &scan)
{
    QStringList out;
    for (const writers::CodeRegion &region : scan.regions)
        out << QStringLiteral("%1%2@%3:%4")
                   .arg(kindName(region.kind),
                        region.withoutButton ? QStringLiteral("-nobutton") : QString())
                   .arg(region.line)
                   .arg(QString::fromLatin1(bytes.sliced(region.begin, region.end - region.begin)));
    return out;
}

// A small project's code, as the windows write it.
writers::CodeOfKind codeOfProject(const QStringList &pages, const QStringList &descriptions)
{
    return [=](CodeKind kind) {
        writers::CodeInput input;
        input.pages = pages;
        input.descriptions = descriptions;
        input.basePath = QStringLiteral("/site/");
        input.style = writers::PathStyle::Posix;
        input.head = writers::standardHead(kind);
        input.tail = writers::standardTail(kind);
        input.withoutTemporaryFile = true;
        QStringList scratch;
        return writers::writeProjectCode(kind, input, scratch);
    };
}

const QStringList kPages{QStringLiteral("/site/a.htm"), QStringLiteral("/site/sub/b.htm")};
const QStringList kTitles{QStringLiteral("A"), QStringLiteral("B \u00e9")};

// The lines of a writer's pane text between two of its lines.
QByteArray codeBetween(CodeKind kind, const QByteArray &after, const QByteArray &before,
                       const QByteArray &lineBreak)
{
    const QByteArray code = codeOfProject(kPages, kTitles)(kind).toUtf8();
    const qsizetype start = code.indexOf(after) + after.size() + 1;
    QByteArray lines = code.mid(start, code.indexOf(before, start) - start);
    return lines.replace("\n", lineBreak);
}

} // namespace

class TestCodeRegions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findsTheRegions_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QStringList>("regions");
        QTest::newRow("toc, LF") << page({"<p>x", kTocStart, "<a>old</a>", kTocEnd, "y"})
                                 << QStringList{"toc@2:<a>old</a>\n"};
        QTest::newRow("toc, CR LF")
            << page({"<p>x", kTocStart, "<a>1</a>", "<a>2</a>", kTocEnd}, "\r\n")
            << QStringList{"toc@2:<a>1</a>\r\n<a>2</a>\r\n"};
        QTest::newRow("toc, lone CR")
            << page({kTocStart, "a", kTocEnd}, "\r") << QStringList{"toc@1:a\r"};
        QTest::newRow("empty toc, markers indented and with text around")
            << page({"  " + kTocStart + " <!-- mine -->", "\t" + kTocEnd + "</div>"})
            << QStringList{"toc@1:"};
        QTest::newRow("head and body with a button")
            << page({kHeadStart, "<SCRIPT>", kHeadEnd, "<BODY>", kBodyStart, "",
                     "<INPUT TYPE=\"BUTTON\" ONCLICK=\"goToPage763()\">", kBodyEnd})
            << QStringList{"head@1:<SCRIPT>\n",
                           "body@5:\n<INPUT TYPE=\"BUTTON\" ONCLICK=\"goToPage763()\">\n"};
        QTest::newRow("body without a button")
            << page({kBodyStart, "<SELECT onChange=\"goToPage763()\">", kBodyEnd})
            << QStringList{"body-nobutton@1:<SELECT onChange=\"goToPage763()\">\n"};
        QTest::newRow("arrays over lines, a \")\" and a quote in a title")
            << page({"<script>var x;", "MyURLs=new Array(\"a.htm\",", "\"b.htm\"", ")",
                     "MyTitles=new Array(", "\"A (1)\",", "\"B \\\" )\"", ")", "</script>"})
            << QStringList{"urls@2:MyURLs=new Array(\"a.htm\",\n\"b.htm\"\n)",
                           "titles@5:MyTitles=new Array(\n\"A (1)\",\n\"B \\\" )\"\n)"};
        QTest::newRow("arrays on one line, a semicolon between")
            << QByteArray("x MyURLs=new Array('a'); MyTitles=new Array('A');")
            << QStringList{"urls@1:MyURLs=new Array('a')", "titles@1:MyTitles=new Array('A')"};
        QTest::newRow("every kind, markers inside the arrays' strings ignored")
            << page({kTocStart, "t", kTocEnd, kHeadStart, "h", kHeadEnd,
                     "MyURLs=new Array(\"" + kTocEnd + "\")", "MyTitles=new Array()", kBodyStart,
                     "b", kBodyEnd, kTocStart, kTocEnd})
            << QStringList{"toc@1:t\n",
                           "head@4:h\n",
                           "urls@7:MyURLs=new Array(\"" + QString::fromLatin1(kTocEnd) + "\")",
                           "titles@8:MyTitles=new Array()",
                           "body@9:b\n",
                           "toc@12:"};
    }

    void findsTheRegions()
    {
        QFETCH(QByteArray, page);
        QFETCH(QStringList, regions);
        const writers::RegionScan scan = writers::findCodeRegions(page);
        QCOMPARE(scan.error, QString());
        QCOMPARE(described(page, scan), regions);
    }

    void refusesBrokenMarkers_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<qsizetype>("line");
        QTest::addColumn<QString>("error");
        QTest::newRow("start without end")
            << page({"a", kTocStart, "b"}) << qsizetype(2)
            << QStringLiteral("\"%1\" without its end marker \"%2\"")
                   .arg(QString::fromLatin1(kTocStart), QString::fromLatin1(kTocEnd));
        QTest::newRow("start on the last line, no break")
            << QByteArray("a\n" + kHeadStart) << qsizetype(2)
            << QStringLiteral("\"%1\" without its end marker \"%2\"")
                   .arg(QString::fromLatin1(kHeadStart), QString::fromLatin1(kHeadEnd));
        QTest::newRow("end first")
            << page({"a", kBodyEnd, kBodyStart, "b", kBodyEnd}) << qsizetype(2)
            << QStringLiteral("\"%1\" without its start marker \"%2\"")
                   .arg(QString::fromLatin1(kBodyEnd), QString::fromLatin1(kBodyStart));
        QTest::newRow("toc inside the body")
            << page({kBodyStart, kTocStart, kTocEnd, kBodyEnd}) << qsizetype(2)
            << QStringLiteral("\"%1\" inside the code begun by \"%2\" on line 1")
                   .arg(QString::fromLatin1(kTocStart), QString::fromLatin1(kBodyStart));
        QTest::newRow("arrays inside the toc")
            << page({kTocStart, "MyURLs=new Array()", kTocEnd}) << qsizetype(2)
            << QStringLiteral("\"MyURLs=new Array(\" inside the code begun by \"%1\" on line 1")
                   .arg(QString::fromLatin1(kTocStart));
        QTest::newRow("the other region's end inside")
            << page({kTocStart, kHeadEnd, kTocEnd}) << qsizetype(2)
            << QStringLiteral("\"%1\" inside the code begun by \"%2\" on line 1")
                   .arg(QString::fromLatin1(kHeadEnd), QString::fromLatin1(kTocStart));
        QTest::newRow("both markers on one line")
            << page({"x", kTocStart + "<a>1</a>" + kTocEnd}) << qsizetype(2)
            << QStringLiteral("\"%1\" and its end marker on one line: the code needs lines of "
                              "its own")
                   .arg(QString::fromLatin1(kTocStart));
        QTest::newRow("no region") << page({"<html>", "</html>"}) << qsizetype(0)
                                   << QStringLiteral("no generated code's marker lines found");
        QTest::newRow("empty page") << QByteArray() << qsizetype(0)
                                    << QStringLiteral("no generated code's marker lines found");
        QTest::newRow("addresses never closed")
            << page({"x", "MyURLs=new Array(\"a\",", "\"b\""}) << qsizetype(2)
            << QStringLiteral("\"MyURLs=new Array(\" without its closing \")\"");
        QTest::newRow("a string cut off by the line's end")
            << page({"MyURLs=new Array(\"a)", "\")", "MyTitles=new Array()"}) << qsizetype(1)
            << QStringLiteral("\"MyURLs=new Array(\" without its closing \")\"");
        QTest::newRow("titles never closed")
            << page({"MyURLs=new Array()", "MyTitles=new Array(", "\"A\""}) << qsizetype(2)
            << QStringLiteral("\"MyTitles=new Array(\" without its closing \")\"");
        QTest::newRow("addresses without titles")
            << page({"MyURLs=new Array()", "var y = 1;", "MyTitles=new Array()"}) << qsizetype(1)
            << QStringLiteral("\"MyURLs=new Array(\" not followed by \"MyTitles=new Array(\"");
        QTest::newRow("titles alone")
            << page({"a", "b", "MyTitles=new Array()"}) << qsizetype(3)
            << QStringLiteral("\"MyTitles=new Array(\" without its start marker "
                              "\"MyURLs=new Array(\"");
    }

    void refusesBrokenMarkers()
    {
        QFETCH(QByteArray, page);
        QFETCH(qsizetype, line);
        QFETCH(QString, error);
        const writers::RegionScan scan = writers::findCodeRegions(page);
        QCOMPARE(scan.error, error);
        QCOMPARE(scan.errorLine, line);
        QVERIFY(scan.regions.isEmpty());
        // Refused as a whole, the page's bytes as they were.
        const writers::PageUpdate update =
            writers::regeneratedPage(page, codeOfProject(kPages, kTitles));
        QCOMPARE(update.outcome, PageOutcome::Refused);
        QCOMPARE(update.reason, error);
        QCOMPARE(update.line, line);
        QCOMPARE(update.before, page);
        QCOMPARE(update.after, QByteArray());
    }

    // Each region made again from the writers' own code, the bytes around it
    // untouched, its line breaks the page's, and a second run finds nothing.
    void makesTheRegionsAgain_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        const QByteArray tocLf = codeBetween(CodeKind::Toc, kTocStart, kTocEnd, "\n");
        const QByteArray tocCrLf = codeBetween(CodeKind::Toc, kTocStart, kTocEnd, "\r\n");
        QTest::newRow("toc, LF, text on the markers' lines and their neighbours")
            << page({"<p>before", " " + kTocStart + " x", "old", kTocEnd + " y", "after</p>"})
            << page({"<p>before", " " + kTocStart + " x"}) + tocLf +
                   page({kTocEnd + " y", "after</p>"});
        QTest::newRow("toc, CR LF, no break at the end")
            << page({kTocStart, "old"}, "\r\n") + kTocEnd
            << page({kTocStart}, "\r\n") + tocCrLf + kTocEnd;
        QTest::newRow("toc, a byte order mark")
            << "\xef\xbb\xbf" + page({kTocStart, kTocEnd})
            << "\xef\xbb\xbf" + page({kTocStart}) + tocLf + kTocEnd + "\n";
        QTest::newRow("toc, Windows-1252 around it")
            << page({"caf\xe9", kTocStart, kTocEnd, "\x93q\x94"})
            << page({"caf\xe9", kTocStart}) + QByteArray(tocLf).replace("\xc3\xa9", "\xe9") +
                   page({kTocEnd, "\x93q\x94"});
        const QByteArray headWith =
            codeBetween(CodeKind::MenuWithButton, kHeadStart, kHeadEnd, "\r\n");
        const QByteArray bodyWith =
            codeBetween(CodeKind::MenuWithButton, kBodyStart, kBodyEnd, "\r\n");
        QTest::newRow("menu with a button, head and body")
            << page({"<HTML>", kHeadStart, "old", kHeadEnd, "<BODY>", kBodyStart, "old", kBodyEnd,
                     "</HTML>"},
                    "\r\n")
            << page({"<HTML>", kHeadStart}, "\r\n") + headWith +
                   page({kHeadEnd, "<BODY>", kBodyStart}, "\r\n") + bodyWith +
                   page({kBodyEnd, "</HTML>"}, "\r\n");
        const QByteArray bodyWithout =
            codeBetween(CodeKind::MenuWithoutButton, kBodyStart, kBodyEnd, "\n");
        QTest::newRow("menu without a button")
            << page({kBodyStart, "<SELECT onchange=\"goToPage763()\">", kBodyEnd})
            << page({kBodyStart}) + bodyWithout + page({kBodyEnd});
        const QByteArray arrays = codeOfProject(kPages, kTitles)(CodeKind::Arrays).toUtf8();
        const qsizetype titlesAt = arrays.indexOf("MyTitles");
        QByteArray urls = arrays.left(arrays.indexOf(')') + 1);
        QByteArray titles = arrays.mid(titlesAt, arrays.indexOf(')', titlesAt) + 1 - titlesAt);
        QTest::newRow("arrays, CR LF, a semicolon and text kept around them")
            << page({"<script>var a = 1; MyURLs=new Array(\"x\");",
                     "MyTitles=new Array(\"X\"); f()", "</script>"},
                    "\r\n")
            << "<script>var a = 1; " + urls.replace("\n", "\r\n") + ";\r\n" +
                   titles.replace("\n", "\r\n") + "; f()\r\n</script>\r\n";
        QTest::newRow("several regions")
            << page({kTocStart, kTocEnd, "mid", kTocStart, "x", kTocEnd})
            << page({kTocStart}) + tocLf + page({kTocEnd, "mid", kTocStart}) + tocLf +
                   page({kTocEnd});
    }

    void makesTheRegionsAgain()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        const writers::CodeOfKind codeOf = codeOfProject(kPages, kTitles);
        const writers::PageUpdate update = writers::regeneratedPage(before, codeOf);
        QCOMPARE(update.reason, QString());
        QCOMPARE(update.outcome, PageOutcome::Updated);
        QCOMPARE(update.after, after);
        const writers::PageUpdate again = writers::regeneratedPage(update.after, codeOf);
        QCOMPARE(again.outcome, PageOutcome::Current);
        QCOMPARE(again.after, QByteArray());
    }

    void refusesWhatThePageCannotHold_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QString>("reason");
        QTest::newRow("Windows-1252, a title outside it")
            << page({"caf\xe9", kTocStart, kTocEnd})
            << QStringList{QStringLiteral("A"), QStringLiteral("Gr\u0151\u00df")}
            << QStringLiteral("the page is Windows-1252, which cannot hold \"\u0151\" of the new "
                              "code; the page is left as it was");
        QTest::newRow("a title holding an end marker")
            << page({kTocStart, kTocEnd})
            << QStringList{QStringLiteral("A"), QString::fromLatin1(kTocEnd)}
            << QStringLiteral("the new code cannot be told apart from the page: a description "
                              "holds the code's own marker text");
        QTest::newRow("a title holding the arrays' start")
            << page({kTocStart, kTocEnd})
            << QStringList{QStringLiteral("A"), QStringLiteral("MyURLs=new Array( explained")}
            << QStringLiteral("the new code cannot be told apart from the page: a description "
                              "holds the code's own marker text");
    }

    void refusesWhatThePageCannotHold()
    {
        QFETCH(QByteArray, page);
        QFETCH(QStringList, titles);
        QFETCH(QString, reason);
        const writers::PageUpdate update =
            writers::regeneratedPage(page, codeOfProject(kPages, titles));
        QCOMPARE(update.outcome, PageOutcome::Refused);
        QCOMPARE(update.reason, reason);
        QCOMPARE(update.before, page);
    }

    // A page is no entry of its own code, however it is named.
    void leavesThePageOutOfItsOwnCode()
    {
        writers::UpdateProject project;
        project.pages = QStringList{"/site/a.htm", "/site/./index.htm", "/site/b.htm"};
        project.descriptions = QStringList{"A", "Home", "B", "past the pages"};
        project.basePath = QStringLiteral("/site/");
        const writers::UpdateProject without = writers::withoutPage(project, "/site/index.htm");
        QCOMPARE(without.pages, (QStringList{"/site/a.htm", "/site/b.htm"}));
        QCOMPARE(without.descriptions, (QStringList{"A", "B", "past the pages"}));
        QCOMPARE(without.basePath, project.basePath);
    }

    // A page saved by someone else after it was read keeps that save; one
    // that still holds what was read gets the new code.
    void writesOnlyAPageThatHoldsWhatWasRead_data()
    {
        QTest::addColumn<QByteArray>("onDisk");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("unchanged since read") << QByteArray("read") << QByteArray("updated");
        QTest::newRow("saved meanwhile") << QByteArray("saved") << QByteArray("saved");
    }
    void writesOnlyAPageThatHoldsWhatWasRead()
    {
        QFETCH(QByteArray, onDisk);
        QFETCH(QByteArray, expected);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("index.htm"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(onDisk);
        file.close();
        writers::PageUpdate update;
        update.outcome = PageOutcome::Updated;
        update.before = "read";
        update.after = "updated";
        const writers::PageUpdate written = writers::writeUpdatedPage(path, update);
        QCOMPARE(written.outcome,
                 expected == "updated" ? PageOutcome::Updated : PageOutcome::Refused);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), expected);
    }
};

QTEST_GUILESS_MAIN(TestCodeRegions)
#include "tst_coderegions.moc"
