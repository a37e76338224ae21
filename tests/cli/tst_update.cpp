// SPDX-License-Identifier: GPL-3.0-or-later
#include "codemarkers.h"
#include "filesizelimit.h"
#include "makerun.h"
#include "testsite.h"

#include <QDateTime>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <sys/stat.h>
#include <utime.h>

namespace {

// The pages of the site besides the one updated, which sorts after them.
void writeSite(const TestSite &site)
{
    site.write(QStringLiteral("a.htm"), "<title>Alpha</title>");
    site.write(QStringLiteral("b.htm"), "<title>Beta & \"quoted\"</title>");
    site.write(QStringLiteral("c.htm"), "<title>Caf\xc3\xa9</title>");
}

QByteArray between(const QByteArray &code, const QByteArray &startLine, const QByteArray &endLine)
{
    const qsizetype start = code.indexOf(startLine + "\r\n") + startLine.size() + 2;
    return code.mid(start, code.indexOf(endLine, start) - start);
}

// The lines of a page, region tokens ("@toc", "@head", "@body",
// "@body-nobutton", "@arrays") standing for the code with its markers: stale
// before, or as `code` (the companion's own code of the other pages) has it.
QByteArray pageOf(const QList<QByteArray> &parts, const QByteArray &lineBreak,
                  const std::function<QByteArray(const char *)> &code)
{
    const auto lines = [&](const QList<QByteArray> &each) {
        QByteArray out;
        for (const QByteArray &line : each)
            out += line + lineBreak;
        return out;
    };
    const auto inside = [&](const char *writer, const QByteArray &start, const QByteArray &end,
                            const QList<QByteArray> &stale) {
        return code ? QByteArray(between(code(writer), start, end)).replace("\r\n", lineBreak)
                    : lines(stale);
    };
    QByteArray out;
    for (const QByteArray &part : parts) {
        if (part == "@toc") {
            out += lines({kTocStart}) +
                   inside("toc", kTocStart, kTocEnd, {"<a href=\"gone.htm\">Gone</a><br>"}) +
                   lines({kTocEnd});
        } else if (part == "@head") {
            out += lines({kHeadStart}) +
                   inside("menu", kHeadStart, kHeadEnd, {"<SCRIPT>x</SCRIPT>"}) + lines({kHeadEnd});
        } else if (part == "@body" || part == "@body-nobutton") {
            const bool button = part == "@body";
            out += lines({kBodyStart}) +
                   inside(button ? "menu" : "menu-nobutton", kBodyStart, kBodyEnd,
                          {button ? "<SELECT>" : "<SELECT onChange=\"goToPage763()\">",
                           "<OPTION VALUE=\"gone.htm\">Gone</option>", "</SELECT>",
                           button ? "<INPUT TYPE=\"BUTTON\" ONCLICK=\"goToPage763()\">" : ""}) +
                   lines({kBodyEnd});
        } else if (part == "@arrays") {
            if (!code) {
                out += lines({"MyURLs=new Array(\"gone.htm\")", "MyTitles=new Array(\"Gone\")"});
                continue;
            }
            QByteArray arrays = code("arrays");
            arrays.replace("\r\n", lineBreak);
            out += arrays.left(arrays.indexOf(")" + lineBreak + "MyTitles") + 1) + lineBreak;
            const qsizetype titles = arrays.indexOf("MyTitles");
            out += arrays.mid(titles, arrays.indexOf(lineBreak + ")", titles) + lineBreak.size() +
                                          1 - titles) +
                   lineBreak;
        } else {
            out += part + lineBreak;
        }
    }
    return out;
}

void setModified(const QString &path, const QDateTime &when)
{
    utimbuf times{when.toSecsSinceEpoch(), when.toSecsSinceEpoch()};
    utime(QFile::encodeName(path).constData(), &times);
}

// `cmp` of the first `length` bytes of two files, or from two offsets on.
bool cmpEqual(const QStringList &arguments)
{
    return QProcess::execute(QStringLiteral("cmp"),
                             QStringList{QStringLiteral("-s")} + arguments) == 0;
}

} // namespace

// zephrane-make update: the code inside existing pages made again in place,
// every byte around it as it was, written only when it changed.
class TestUpdate : public QObject
{
    Q_OBJECT

    // The companion's code of the site's other pages, as the windows write it.
    static std::function<QByteArray(const char *)> codeOfOthers(const TestSite &site)
    {
        return [&site](const char *writer) {
            const MakeRun made =
                runMake({QString::fromLatin1(writer), site.path(), QStringLiteral("--titles"),
                         QStringLiteral("--mask"), QStringLiteral("a.htm;b.htm;c.htm")},
                        site.path());
            return made.out;
        };
    }

private Q_SLOTS:
    void updatesEveryKindOfRegion_data()
    {
        QTest::addColumn<QList<QByteArray>>("parts");
        QTest::addColumn<QByteArray>("lineBreak");
        QTest::addColumn<QByteArray>("first");
        QTest::newRow("toc, CR LF") << QList<QByteArray>{"<html><body>", "@toc", "</body></html>"}
                                    << QByteArray("\r\n") << QByteArray();
        QTest::newRow("toc, LF, text on the markers' neighbours")
            << QList<QByteArray>{"<p>before", "  <b>x</b>", "@toc", "<i>y</i>", "after</p>"}
            << QByteArray("\n") << QByteArray();
        QTest::newRow("toc, a byte order mark") << QList<QByteArray>{"<html>", "@toc", "</html>"}
                                                << QByteArray("\r\n") << QByteArray("\xef\xbb\xbf");
        QTest::newRow("toc, Windows-1252")
            << QList<QByteArray>{"<p>Caf\xe9 \x93quoted\x94</p>", "@toc", "<p>\xe9t\xe9</p>"}
            << QByteArray("\r\n") << QByteArray();
        QTest::newRow("menu with a button")
            << QList<QByteArray>{"<HTML><HEAD>", "@head", "</HEAD><BODY>", "@body", "</BODY>"}
            << QByteArray("\r\n") << QByteArray();
        QTest::newRow("menu without a button, LF")
            << QList<QByteArray>{"<HEAD>", "@head", "</HEAD>", "@body-nobutton"} << QByteArray("\n")
            << QByteArray();
        QTest::newRow("arrays") << QList<QByteArray>{"<script>", "@arrays", "</script>"}
                                << QByteArray("\r\n") << QByteArray();
        QTest::newRow("several regions, Windows-1252, LF")
            << QList<QByteArray>{"\xe9", "@head", "@toc", "mid", "@arrays", "@body", "@toc", "end"}
            << QByteArray("\n") << QByteArray();
    }

    void updatesEveryKindOfRegion()
    {
        QFETCH(QList<QByteArray>, parts);
        QFETCH(QByteArray, lineBreak);
        QFETCH(QByteArray, first);
        TestSite site;
        writeSite(site);
        const QByteArray before = first + pageOf(parts, lineBreak, {});
        // A Windows-1252 page holds the new titles in Windows-1252.
        const bool windows1252 = before.contains('\xe9');
        const auto others = codeOfOthers(site);
        const QByteArray expected =
            first + pageOf(parts, lineBreak, [&](const char *writer) {
                QByteArray code = others(writer);
                return windows1252 ? code.replace("\xc3\xa9", "\xe9") : code;
            });
        QVERIFY(expected != before);
        const QString page = site.write(QStringLiteral("index.htm"), before);
        const QString original = site.write(QStringLiteral(".original"), before);

        const MakeRun run = runMake({"update", "index.htm", "--titles"}, site.path());
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, "updated " + page.toUtf8() + "\n");
        const QByteArray after = TestSite::read(page);
        QCOMPARE(after, expected);
        // The bytes before the first region and after the last, by cmp.
        const auto firstRegion = [&](const QByteArray &bytes) {
            qsizetype at = bytes.size();
            for (const QByteArray &marker :
                 {kTocStart, kHeadStart, kBodyStart, QByteArray("MyURLs")})
                if (const qsizetype found = bytes.indexOf(marker); found >= 0)
                    at = std::min(at, found);
            return at;
        };
        const auto pastLastRegion = [&](const QByteArray &bytes) {
            qsizetype at = 0;
            for (const QByteArray &marker : {kTocEnd, kHeadEnd, kBodyEnd})
                if (const qsizetype found = bytes.lastIndexOf(marker); found >= 0)
                    at = std::max(at, found + marker.size());
            if (const qsizetype titles = bytes.lastIndexOf("MyTitles"); titles >= 0)
                at = std::max(at, bytes.indexOf(')', titles) + 1);
            return at;
        };
        const qsizetype head = firstRegion(before);
        QCOMPARE(firstRegion(after), head);
        QVERIFY(cmpEqual({QStringLiteral("-n"), QString::number(head), original, page}));
        const qsizetype tailBefore = pastLastRegion(before);
        const qsizetype tailAfter = pastLastRegion(after);
        QCOMPARE(before.size() - tailBefore, after.size() - tailAfter);
        QVERIFY(cmpEqual({QStringLiteral("-i"),
                          QStringLiteral("%1:%2").arg(tailBefore).arg(tailAfter), original, page}));

        // A second run finds every region current: nothing written, the
        // modification time kept, nothing said.
        const QDateTime past = QDateTime::currentDateTime().addDays(-3);
        setModified(page, past);
        const MakeRun again = runMake({"update", page, "--titles"}, site.path());
        QCOMPARE(again.err, QByteArray());
        QCOMPARE(again.out, QByteArray());
        QCOMPARE(again.status, 0);
        QCOMPARE(QFileInfo(page).lastModified().toSecsSinceEpoch(), past.toSecsSinceEpoch());
        QCOMPARE(TestSite::read(page), expected);
        const MakeRun check = runMake({"update", page, "--titles", "--check"}, site.path());
        QCOMPARE(check.status, 0);
        QCOMPARE(check.out, QByteArray());
    }

    // --check writes nothing, exits 1 and prints a diff that patch applies
    // to give what update writes.
    void checkPrintsADiffThatApplies()
    {
        TestSite site;
        writeSite(site);
        const QByteArray before =
            pageOf({"<html>", "@toc", "<hr>", "@arrays", "</html>"}, "\r\n", {});
        const QString page = site.write(QStringLiteral("index.htm"), before);
        const QDateTime past = QDateTime::currentDateTime().addDays(-1);
        setModified(page, past);

        const MakeRun check = runMake({"update", "index.htm", "--check"}, site.path());
        QCOMPARE(check.err, QByteArray());
        QCOMPARE(check.status, 1);
        QVERIFY(check.out.startsWith("--- " + page.toUtf8() + "\n+++ " + page.toUtf8() + "\n@@ "));
        QVERIFY(check.out.contains("-<a href=\"gone.htm\">Gone</a><br>\r\n"));
        QVERIFY(check.out.contains("+<a href=\"a.htm\">" + site.file("a.htm").toUtf8()));
        QCOMPARE(TestSite::read(page), before);
        QCOMPARE(QFileInfo(page).lastModified().toSecsSinceEpoch(), past.toSecsSinceEpoch());

        const QString copy = site.write(QStringLiteral("copy/index.htm"), before);
        const QString diff = site.write(QStringLiteral("change.diff"), check.out);
        QCOMPARE(QProcess::execute(QStringLiteral("patch"),
                                   {QStringLiteral("-s"), QStringLiteral("--binary"), copy, diff}),
                 0);
        QCOMPARE(runMake({"update", "index.htm"}, site.path()).status, 0);
        QCOMPARE(TestSite::read(copy), TestSite::read(page));
        QCOMPARE(runMake({"update", "index.htm", "--check"}, site.path()).status, 0);
    }

    // A broken page is named with its line and left as it was; the others are
    // still updated, and the status tells of it.
    void brokenPagesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QByteArray>("error");
        const QByteArray start = "\"" + kTocStart + "\"";
        QTest::newRow("start without end")
            << "x\r\n" + kTocStart + "\r\n<a>1</a>\r\n"
            << ":2: " + start + " without its end marker \"" + kTocEnd + "\"";
        QTest::newRow("end first") << "x\n" + kTocEnd + "\n" + kTocStart + "\n" + kTocEnd + "\n"
                                   << ":2: \"" + kTocEnd + "\" without its start marker " + start;
        QTest::newRow("inside each other")
            << kBodyStart + "\n\n" + kTocStart + "\n" + kTocEnd + "\n" + kBodyEnd + "\n"
            << ":3: " + start + " inside the code begun by \"" + kBodyStart + "\" on line 1";
        QTest::newRow("no region") << QByteArray("<html></html>\n")
                                   << QByteArray(": no generated code's marker lines found");
        QTest::newRow("a title Windows-1252 cannot hold")
            << "\xe9\n" + kTocStart + "\n" + kTocEnd + "\n"
            << QByteArray(":2: the page is Windows-1252, which cannot hold \"\xc5\x91\" of the "
                          "new code; the page is left as it was");
    }

    void brokenPagesAreRefused()
    {
        QFETCH(QByteArray, page);
        QFETCH(QByteArray, error);
        TestSite site;
        writeSite(site);
        site.write(QStringLiteral("d.htm"), "<title>Gr\xc5\x91\xc3\x9f</title>");
        const QString broken = site.write(QStringLiteral("broken.htm"), page);
        const QString good = site.write(QStringLiteral("index.htm"), kTocStart + "\n" + kTocEnd);
        const MakeRun run = runMake({"update", "broken.htm", "index.htm", "--titles"}, site.path());
        QCOMPARE(run.status, 1);
        QCOMPARE(run.err, "zephrane-make: " + broken.toUtf8() + error + "\n");
        QCOMPARE(run.out, "updated " + good.toUtf8() + "\n");
        QCOMPARE(TestSite::read(broken), page);
        QVERIFY(TestSite::read(good).contains("<a href=\"d.htm\">Gr\xc5\x91\xc3\x9f</a><br>\n"));
    }

    // A write that fails halfway keeps the old page whole, and says so.
    void fullDiskKeepsTheOldPage()
    {
        TestSite site;
        for (int i = 0; i < 200; ++i)
            site.write(QStringLiteral("page%1.htm").arg(i, 3, 10, QLatin1Char('0')),
                       "<title>A rather long title for a page of the site</title>");
        const QByteArray before = kTocStart + "\r\n" + kTocEnd + "\r\n";
        const QString page = site.write(QStringLiteral("index.htm"), before);
        const QStringList entries = TestSite::entries(site.path());
        const MakeRun run = runMake({"update", "index.htm", "--titles"}, site.path(),
                                    [] { static FileSizeLimit limit(4096); });
        QCOMPARE(run.status, 1);
        QCOMPARE(run.err,
                 "zephrane-make: Cannot create file " + page.toUtf8() + ": File too large\n");
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(TestSite::read(page), before);
        QCOMPARE(TestSite::entries(site.path()), entries);
    }

    // A saved project's pages and descriptions, the links relative to the
    // page's own folder, the page itself left out.
    void fromASavedProject()
    {
        TestSite site;
        writeSite(site);
        const QString page =
            site.write(QStringLiteral("www/index.htm"), kTocStart + "\n" + kTocEnd + "\n");
        site.write(QStringLiteral("project/l1"), (site.file("a.htm") + "\r\n" + site.file("c.htm") +
                                                  "\r\n" + site.file("www/index.htm") + "\r\n")
                                                     .toUtf8());
        site.write(QStringLiteral("project/l2"), "First\r\nThird\r\nHome\r\n");
        const MakeRun run =
            runMake({"update", "www/index.htm", "--project", "project"}, site.path());
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.status, 0);
        QCOMPARE(TestSite::read(page), kTocStart +
                                           "\n<a href=\"../a.htm\">First</a><br>\n"
                                           "<a href=\"../c.htm\">Third</a><br>\n" +
                                           kTocEnd + "\n");
        // --base says otherwise.
        QCOMPARE(runMake({"update", "www/index.htm", "--project", "project", "--base", "./"},
                         site.path())
                     .status,
                 0);
        QVERIFY(TestSite::read(page).contains("<a href=\"a.htm\">First</a><br>\n"));
        // Fewer descriptions than pages: said once, nothing written.
        site.write(QStringLiteral("project/l2"), "First\r\n");
        const QByteArray kept = TestSite::read(page);
        const MakeRun short_ =
            runMake({"update", "www/index.htm", "--project", "project"}, site.path());
        QCOMPARE(short_.status, 1);
        QCOMPARE(short_.err, "zephrane-make: " + site.file("project/l2").toUtf8() +
                                 ": fewer descriptions (1) than l1 has pages (3)\n");
        QCOMPARE(TestSite::read(page), kept);
    }

    void commandLineErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("error");
        QTest::newRow("no page") << QStringList{"update"} << QByteArray("no PAGE given");
        QTest::newRow("check and watch")
            << QStringList{"update", "x.htm", "--check", "--watch"}
            << QByteArray("--check writes nothing, and --watch keeps writing: take one of them");
        QTest::newRow("mask with a project")
            << QStringList{"update", "x.htm", "--project", ".", "--mask", "*"}
            << QByteArray("--mask lists a folder, and --project lists none");
        QTest::newRow("unknown option") << QStringList{"update", "x.htm", "--output", "y"}
                                        << QByteArray("Unknown option 'output'.");
    }

    void commandLineErrors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, error);
        TestSite site;
        const MakeRun run = runMake(arguments, site.path());
        QCOMPARE(run.status, 2);
        QCOMPARE(run.err, "zephrane-make: " + error + " (see zephrane-make update --help)\n");
        QCOMPARE(TestSite::entries(site.path()), QStringList());
    }

    // A lone "-" before the command is a word, as the writers' commands read
    // it: the line names no update, so a page that happens to be called
    // "update" is not rewritten.
    void dashBeforeTheCommandNamesNoUpdate()
    {
        TestSite site;
        writeSite(site);
        const QByteArray stale = pageOf({"<p>Mine</p>", "@toc"}, "\r\n", {});
        const QString named = site.write(QStringLiteral("update"), stale);
        site.write(QStringLiteral("x.htm"), stale);
        const MakeRun run = runMake({"-", "update", "x.htm"}, site.path());
        QCOMPARE(run.status, 2);
        QCOMPARE(run.err, QByteArray("zephrane-make: unknown writer '-': toc, menu, menu-nobutton "
                                     "or arrays (see zephrane-make --help)\n"));
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(TestSite::read(named), stale);
    }

    void missingPageIsAFailure()
    {
        TestSite site;
        const MakeRun run = runMake({"update", "gone.htm"}, site.path());
        QCOMPARE(run.status, 1);
        QCOMPARE(run.err, "zephrane-make: Cannot open file " + site.file("gone.htm").toUtf8() +
                              ": No such file or directory\n");
    }
};

QTEST_GUILESS_MAIN(TestUpdate)
#include "tst_update.moc"
