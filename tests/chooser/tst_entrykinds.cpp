// SPDX-License-Identifier: GPL-3.0-or-later
// The folder listing with entries that are not plain folders and files, and
// with names that no page entry can keep.
#include "chooser/folderlisting.h"
#include "project/pagelisting.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class TestEntryKinds : public QObject
{
    Q_OBJECT

    // A file by the bytes of its name, which need not be valid UTF-8.
    static bool touchRaw(const QString &folder, const QByteArray &rawName)
    {
        const QByteArray path = QFile::encodeName(folder) + '/' + rawName;
        const int handle = ::open(path.constData(), O_CREAT | O_WRONLY, 0644);
        return handle >= 0 && ::close(handle) == 0;
    }

private Q_SLOTS:
    // Only folders (and links to them) are folders, only regular files (and
    // links to them) are files; a link to a device used to be both.
    void specialFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("isFile");
        QTest::addColumn<bool>("isFolder");
        QTest::newRow("regular file") << "page.htm" << true << false;
        QTest::newRow("link to a file") << "linked.htm" << true << false;
        QTest::newRow("folder") << "sub.htm" << false << true;
        QTest::newRow("link to a folder") << "linkdir.htm" << false << true;
        QTest::newRow("link to a character device") << "zero.htm" << false << false;
        QTest::newRow("link to the null device") << "null.htm" << false << false;
        QTest::newRow("named pipe") << "pipe.htm" << false << false;
        QTest::newRow("broken link") << "broken.htm" << false << false;
    }

    void specialFiles()
    {
        QFETCH(QString, name);
        QFETCH(bool, isFile);
        QFETCH(bool, isFolder);
        QTemporaryDir dir;
        const QString site = dir.path();
        QVERIFY(touchRaw(site, "page.htm"));
        QVERIFY(QFile::link(site + "/page.htm", site + "/linked.htm"));
        QVERIFY(QDir(site).mkdir("sub.htm"));
        QVERIFY(QFile::link(site + "/sub.htm", site + "/linkdir.htm"));
        QVERIFY(QFile::link("/dev/zero", site + "/zero.htm"));
        QVERIFY(QFile::link("/dev/null", site + "/null.htm"));
        QCOMPARE(::mkfifo(QFile::encodeName(site + "/pipe.htm").constData(), 0644), 0);
        QVERIFY(QFile::link(site + "/nowhere", site + "/broken.htm"));

        QCOMPARE(chooser::listFolderFiles(site, "*.*").contains(name), isFile);
        QCOMPARE(chooser::listSubfolders(site).contains(name), isFolder);
    }

    // A name that the project files cannot keep, or that is not valid UTF-8,
    // is left out of the load and counted, never taken in changed; a valid
    // name that holds U+FFFD itself is an ordinary name.
    void namesNoEntryCanKeep_data()
    {
        QTest::addColumn<QByteArrayList>("rawNames");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<int>("lineBreaks");
        QTest::addColumn<int>("notUtf8");
        const QString lf = QStringLiteral("line\nbreak.htm");
        const QString cr = QStringLiteral("cr\rname.htm");
        const QString separator = QStringLiteral("para\u2029graph.htm");
        const QString replacement = QStringLiteral("lit\uFFFD.htm");
        QTest::newRow("ordinary names")
            << QByteArrayList{"a.htm", "caf\xc3\xa9.htm"} << "*.htm*"
            << QStringList{"a.htm", "café.htm"} << QStringList{"a.htm", "café.htm"} << 0 << 0;
        QTest::newRow("line feed, carriage return, paragraph separator")
            << QByteArrayList{"a.htm", lf.toUtf8(), cr.toUtf8(), separator.toUtf8()} << "*.htm*"
            << QStringList{"a.htm", cr, lf, separator} << QStringList{"a.htm"} << 3 << 0;
        QTest::newRow("not UTF-8")
            << QByteArrayList{"a.htm", "bad\xff.htm", "latin\xe9.htm", "over\xc0\xaf.htm",
                              "bad\xff.txt"}
            << "*.htm*" << QStringList{"a.htm"} << QStringList{"a.htm"} << 0 << 3;
        QTest::newRow("U+FFFD written as UTF-8")
            << QByteArrayList{replacement.toUtf8()} << "*.htm*" << QStringList{replacement}
            << QStringList{replacement} << 0 << 0;
        QTest::newRow("both, a name matched twice counted once")
            << QByteArrayList{lf.toUtf8(), "bad\xff.htm"} << "*.htm;*.htm*" << QStringList{lf, lf}
            << QStringList{} << 1 << 1;
    }

    void namesNoEntryCanKeep()
    {
        QFETCH(QByteArrayList, rawNames);
        QFETCH(QString, mask);
        QFETCH(QStringList, listed);
        QFETCH(QStringList, pages);
        QFETCH(int, lineBreaks);
        QFETCH(int, notUtf8);
        QTemporaryDir dir;
        // Qt cannot remove what it cannot name.
        const auto removeRaw = qScopeGuard([&] {
            for (const QByteArray &rawName : std::as_const(rawNames))
                ::unlink((QFile::encodeName(dir.path()) + '/' + rawName).constData());
        });
        for (const QByteArray &rawName : std::as_const(rawNames))
            QVERIFY(touchRaw(dir.path(), rawName));

        const chooser::FolderFiles files = chooser::listFolder(dir.path(), mask);
        QCOMPARE(files.names, listed);
        QCOMPARE(files.notUtf8Names, notUtf8);

        const project::FolderPages taken = project::folderPages(dir.path(), mask);
        QStringList expected;
        for (const QString &name : std::as_const(pages))
            expected << dir.path() + QLatin1Char('/') + name;
        QCOMPARE(taken.pages, expected);
        QCOMPARE(taken.leftOut.lineBreakPaths, lineBreaks);
        QCOMPARE(taken.leftOut.notUtf8Names, notUtf8);
        QCOMPARE(taken.leftOut.any(), lineBreaks + notUtf8 > 0);
        QCOMPARE(project::folderPages(dir.path(), mask).pages, expected);
    }

    // A folder whose own path holds a line break gives no page at all.
    void folderWithALineBreak()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + QStringLiteral("/my\nsite");
        QVERIFY(QDir().mkdir(folder));
        QVERIFY(touchRaw(folder, "a.htm"));
        QVERIFY(touchRaw(folder, "b.htm"));
        const project::FolderPages taken = project::folderPages(folder, "*.htm");
        QCOMPARE(taken.pages, QStringList{});
        QCOMPARE(taken.leftOut.lineBreakPaths, 2);
    }
};

QTEST_GUILESS_MAIN(TestEntryKinds)
#include "tst_entrykinds.moc"
