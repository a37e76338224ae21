// SPDX-License-Identifier: GPL-3.0-or-later
#include "codemarkers.h"
#include "makerun.h"
#include "testsite.h"
#include "writers/coderegions.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <csignal>
#include <sys/types.h>

namespace {

// What a person at the desk sees: the lines the watch has printed so far.
class Watch
{
public:
    Watch(const QStringList &arguments, const QString &folder)
    {
        setUpMakeProcess(process_, arguments, folder);
        process_.start();
    }
    ~Watch()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }

    QStringList lines()
    {
        output_ += process_.readAllStandardOutput();
        QStringList out = QString::fromUtf8(output_).split(QLatin1Char('\n'));
        out.removeLast(); // after the last line break
        return out;
    }
    // Waits until the watch has printed `count` lines (or gives up).
    bool waitForLines(qsizetype count)
    {
        QElapsedTimer waited;
        waited.start();
        while (lines().size() < count && waited.elapsed() < 20000)
            process_.waitForReadyRead(100);
        return lines().size() >= count;
    }
    // Ctrl-C, and the watch's exit status (-1 when it did not end cleanly).
    int interrupt()
    {
        ::kill(pid_t(process_.processId()), SIGINT);
        if (!process_.waitForFinished(20000) || process_.exitStatus() != QProcess::NormalExit)
            return -1;
        return process_.exitCode();
    }
    QByteArray errors() { return process_.readAllStandardError(); }

private:
    QProcess process_;
    QByteArray output_;
};

// Waits until the page holds `text`; the time it took is printed, not checked.
bool waitUntilHolds(const QString &page, const QByteArray &text, const char *what)
{
    QElapsedTimer waited;
    waited.start();
    while (!TestSite::read(page).contains(text) && waited.elapsed() < 20000)
        QTest::qWait(10);
    qInfo("%s in the page after %lld ms", what, waited.elapsed());
    return TestSite::read(page).contains(text);
}

const QRegularExpression kRoundLine(
    QStringLiteral("^\\[\\d\\d:\\d\\d:\\d\\d\\] (\\d+) updated, (\\d+) current, (\\d+) refused$"));

} // namespace

// zephrane-make update --watch: pages kept current while the user works.
class TestWatch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keepsTheTableCurrent()
    {
        TestSite site;
        site.write(QStringLiteral("a.htm"), "<title>Alpha</title>");
        const QString index =
            site.write(QStringLiteral("index.htm"), kTocStart + "\r\n" + kTocEnd + "\r\n");
        Watch watch({"update", "index.htm", "--watch", "--titles"}, site.path());
        QVERIFY(watch.waitForLines(1));
        QVERIFY2(kRoundLine.match(watch.lines()[0]).hasMatch(), qPrintable(watch.lines()[0]));
        QCOMPARE(watch.lines()[0].mid(11), QStringLiteral("1 updated, 0 current, 0 refused"));
        QVERIFY(TestSite::read(index).contains("<a href=\"a.htm\">Alpha</a><br>"));

        // A page added, and one retitled: one update each, and the update's
        // own write of the index starts no other.
        site.write(QStringLiteral("b.htm"), "<title>Beta</title>");
        QVERIFY(waitUntilHolds(index, "<a href=\"b.htm\">Beta</a><br>", "a page added"));
        QVERIFY(watch.waitForLines(2));
        site.write(QStringLiteral("a.htm"), "<title>Alpha, again</title>");
        QVERIFY(waitUntilHolds(index, "<a href=\"a.htm\">Alpha, again</a><br>", "a new title"));
        QVERIFY(watch.waitForLines(3));
        QTest::qWait(1500);
        QCOMPARE(watch.lines().size(), 3);
        QCOMPARE(watch.lines()[2].mid(11), QStringLiteral("1 updated, 0 current, 0 refused"));

        // A burst of changes is one update; a page removed leaves the table.
        for (int i = 0; i < 5; ++i)
            site.write(QStringLiteral("c%1.htm").arg(i), "<title>C</title>");
        QFile::remove(site.file(QStringLiteral("b.htm")));
        QVERIFY(waitUntilHolds(index, "<a href=\"c4.htm\">C</a><br>", "a burst"));
        QTest::qWait(1500);
        QCOMPARE(watch.lines().size(), 4);
        QVERIFY(!TestSite::read(index).contains("b.htm"));
        // A page renamed is listed by its new name.
        QVERIFY(
            QFile::rename(site.file(QStringLiteral("c0.htm")), site.file(QStringLiteral("d.htm"))));
        QVERIFY(waitUntilHolds(index, "<a href=\"d.htm\">C</a><br>", "a page renamed"));
        QVERIFY(watch.waitForLines(5));
        QVERIFY(!TestSite::read(index).contains("c0.htm"));
        // Files the mask leaves out change nothing.
        site.write(QStringLiteral("notes.txt"), "x");
        QTest::qWait(1000);
        QCOMPARE(watch.lines().size(), 5);

        QCOMPARE(watch.interrupt(), 0);
        QCOMPARE(watch.errors(), QByteArray());
    }

    // With --recursive a page in a new folder below counts too.
    void watchesTheFoldersBelow()
    {
        TestSite site;
        const QString index =
            site.write(QStringLiteral("index.htm"), kTocStart + "\n" + kTocEnd + "\n");
        Watch watch({"update", "index.htm", "--watch", "--recursive"}, site.path());
        QVERIFY(watch.waitForLines(1));
        site.write(QStringLiteral("new/deeper/page.htm"), "x");
        QVERIFY(waitUntilHolds(index, "new/deeper/page.htm", "a page in a new folder"));
        QCOMPARE(watch.interrupt(), 0);
    }

    // Ctrl-C in the middle of an update ends it once the page is written:
    // the page is the old one or the new one, whole, and nothing else is
    // left in the folder.
    void ctrlCLeavesNoHalfWrittenPage()
    {
        TestSite site;
        for (int i = 0; i < 3000; ++i)
            site.write(QStringLiteral("p%1.htm").arg(i, 4, 10, QLatin1Char('0')),
                       "<title>A page with a title of some length</title>");
        const QString index =
            site.write(QStringLiteral("index.htm"), kTocStart + "\n" + kTocEnd + "\n");
        Watch watch({"update", "index.htm", "--watch", "--titles"}, site.path());
        QVERIFY(watch.waitForLines(1));
        const QByteArray before = TestSite::read(index);
        const QStringList entries = TestSite::entries(site.path()) << QStringLiteral("zz.htm");
        site.write(QStringLiteral("zz.htm"), "<title>Last</title>");
        QTest::qWait(330); // about when the update starts
        QCOMPARE(watch.interrupt(), 0);
        const QByteArray after = TestSite::read(index);
        QVERIFY(after == before || after.contains("<a href=\"zz.htm\">Last</a><br>\n" + kTocEnd));
        QVERIFY(writers::findCodeRegions(after).ok());
        QStringList left = TestSite::entries(site.path());
        left.sort();
        QStringList expected = entries;
        expected.sort();
        QCOMPARE(left, expected);
    }
};

QTEST_GUILESS_MAIN(TestWatch)
#include "tst_watch.moc"
