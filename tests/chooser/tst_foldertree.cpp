// SPDX-License-Identifier: GPL-3.0-or-later
// The listing of a folder with every folder below it, as the directory load
// takes it with "Include subfolders".
#include "chooser/foldertree.h"
#include "project/pagelisting.h"
#include "unreadablefolder.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Makes the entries of a tree: "a/b.htm" a file (its folders too), "a/" a
// folder, "a -> b" a symbolic link at a to b.
bool makeTree(const QString &root, const QStringList &entries)
{
    // Stops at the first entry that cannot be made and leaves what was made before it; the
    // callers' temporary folder takes that away with it.
    for (const QString &entry : entries) {
        // For "a/up -> .." the arrow is at 4, so the link is left(4), "a/up", and its target
        // mid(8), "..". Without an arrow indexOf gives -1 and the entry is a file or a folder.
        if (const qsizetype arrow = entry.indexOf(QLatin1String(" -> ")); arrow > 0) {
            const QString at = root + QLatin1Char('/') + entry.left(arrow);
            // The target is stored as written, so it is relative to the link's own folder:
            // "real/l.htm -> p.htm" leads to real/p.htm. Linking makes no folders, hence mkpath
            // first.
            if (!QDir().mkpath(QFileInfo(at).path()) || !QFile::link(entry.mid(arrow + 4), at))
                return false;
        } else if (entry.endsWith(QLatin1Char('/'))) {
            if (!QDir().mkpath(root + QLatin1Char('/') + entry))
                return false;
        } else {
            const QString path = root + QLatin1Char('/') + entry;
            QFile file(path);
            // Opening for writing is what creates the file, and it stays empty: listings go by
            // name. mkpath also succeeds on a folder already there, so entries may share one.
            if (!QDir().mkpath(QFileInfo(path).path()) || !file.open(QIODevice::WriteOnly))
                return false;
        }
    }
    return true;
}

} // namespace

// Each test builds its own temporary tree, so none depends on what another left behind. The slots
// ending in _data give the rows for the slot of the same name.
class TestFolderTree : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The names in "listed" are relative to the root and compared as a list, so their order and
    // their repeats count as well.
    void listing_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QStringList>("listed");
        const QString html = chooser::kDefaultMask;
        QTest::newRow("no subfolders: the folder's own listing")
            << QStringList{"b.htm", "A.html", "c.txt"} << html << QStringList{"A.html", "b.htm"};
        // Case is ignored among folders: by character code B2 would come before a. a/inner comes
        // after a/z.htm because a folder's files go first, and before b because a is finished
        // first.
        QTest::newRow("a folder's files before its subfolders', folders by name")
            << QStringList{"z.htm", "b/x.htm", "B2/y.htm", "a/z.htm", "a/inner/i.htm", "a/m.htm"}
            << html
            << QStringList{"z.htm", "a/m.htm", "a/z.htm", "a/inner/i.htm", "b/x.htm", "B2/y.htm"};
        // The text pattern stands first, yet s/t.txt comes last: the matches of all patterns are
        // sorted together within the folder. "*.htm" does not take s/a.html.
        QTest::newRow("each folder sorted by itself, every pattern in turn")
            << QStringList{"s/b.htm", "s/a.htm", "s/a.html", "s/t.txt"}
            << QStringLiteral("*.txt;*.htm") << QStringList{"s/a.htm", "s/b.htm", "s/t.txt"};
        // Each pattern adds its own match and repeats are kept.
        QTest::newRow("a file two patterns match, twice, in a subfolder too")
            << QStringList{"p.htm", "s/q.htm"} << QStringLiteral("*.htm;*.htm*")
            << QStringList{"p.htm", "p.htm", "s/q.htm", "s/q.htm"};
        QTest::newRow("hidden folders and files left out")
            << QStringList{".git/x.htm", "s/.hidden/y.htm", "s/.z.htm", "s/ok.htm"} << html
            << QStringList{"s/ok.htm"};
        // x and x/y hold no files themselves but must still be entered to reach the page in z.
        QTest::newRow("empty folders and folders without pages")
            << QStringList{"e/", "t/only.txt", "x/y/z/deep.htm"} << html
            << QStringList{"x/y/z/deep.htm"};
        QTest::newRow("a folder named like a page is a folder")
            << QStringList{"f.htm/in.htm"} << html << QStringList{"f.htm/in.htm"};
        // Here a/up and a/b/back both lead to the root; followed, they would list a/p.htm again as
        // a/up/a/p.htm, and so on without end.
        QTest::newRow("a link loop is not followed")
            << QStringList{"a/p.htm", "a/up -> ..", "a/self -> .", "a/b/q.htm", "a/b/back -> ../.."}
            << html << QStringList{"a/p.htm", "a/b/q.htm"};
        QTest::newRow("a link to a folder is not followed, a link to a page is a page")
            << QStringList{"real/p.htm", "link -> real", "real/l.htm -> p.htm"} << html
            << QStringList{"real/l.htm", "real/p.htm"};
    }

    void listing()
    {
        QFETCH(QStringList, entries);
        QFETCH(QString, mask);
        QFETCH(QStringList, listed);
        QTemporaryDir dir;
        QVERIFY(makeTree(dir.path(), entries));
        const chooser::TreeFiles tree = chooser::listFolderTree(dir.path(), mask);
        QCOMPARE(tree.files.names, listed);
        // Hidden folders and links that were passed over do not count as unread.
        QCOMPARE(tree.unreadFolders, QList<chooser::UnreadFolder>());
        // The folder's own files come first, as the chooser lists them.
        const QStringList own = chooser::listFolderFiles(dir.path(), mask);
        // When the root has no pages of its own, this compares two empty lists.
        QCOMPARE(tree.files.names.mid(0, own.size()), own);
    }

    // A folder that cannot be read is named with its reason, once; the
    // folders beside it and after it are listed all the same.
    void unreadableFolders()
    {
        QTemporaryDir dir;
        QVERIFY(makeTree(dir.path(), {"a.htm", "m/before.htm", "z/after.htm"}));
        // Declared after dir, so it is destroyed before the temporary folder is removed.
        const UnreadableFolder unreadable(dir.path() + QStringLiteral("/m"),
                                          QStringLiteral("deep"));
        QVERIFY(unreadable.isValid());
        const chooser::TreeFiles tree = chooser::listFolderTree(dir.path(), chooser::kDefaultMask);
        // The parentheses keep the commas inside the braces from splitting the macro's arguments.
        QCOMPARE(tree.files.names, (QStringList{"a.htm", "m/before.htm", "z/after.htm"}));
        QCOMPARE(tree.unreadFolders,
                 (QList<chooser::UnreadFolder>{{unreadable.path(), "Invalid filename"}}));

        // The load takes the rest and says which folder it left out.
        const project::FolderPages taken =
            project::folderPages(dir.path(), chooser::kDefaultMask, true);
        QCOMPARE(taken.pages, (QStringList{dir.path() + "/a.htm", dir.path() + "/m/before.htm",
                                           dir.path() + "/z/after.htm"}));
        QVERIFY(taken.leftOut.any());
        QCOMPARE(project::leftOutMessage(taken.leftOut),
                 "This folder could not be read, and its pages are not in the project: " +
                     unreadable.path() + " (Invalid filename)");
        // Without subfolders nothing below is looked at.
        QVERIFY(!project::folderPages(dir.path(), chooser::kDefaultMask, false).leftOut.any());
    }

    // Below a folder whose name no text holds, or whose name holds a line
    // break, no page can be kept: they are left out as such names are.
    void foldersNoEntryCanName()
    {
        QTemporaryDir dir;
        QVERIFY(makeTree(dir.path(), {"a.htm", "two\nlines/b.htm", "two\nlines/c.htm"}));
        // The byte 0xff occurs in no UTF-8 text, so the path is kept as bytes and goes straight to
        // the system calls.
        const QByteArray raw = QFile::encodeName(dir.path()) + "/bad\xff";
        QCOMPARE(::mkdir(raw.constData(), 0755), 0);
        // Qt cannot name it to remove it.
        const auto removeRaw = qScopeGuard([&] {
            for (const char *name : {"/x.htm", "/y.txt"})
                ::unlink((raw + name).constData());
            ::rmdir(raw.constData());
        });
        for (const char *name : {"/x.htm", "/y.txt"}) {
            const int handle = ::open((raw + name).constData(), O_CREAT | O_WRONLY, 0644);
            QVERIFY(handle >= 0);
            ::close(handle);
        }
        const project::FolderPages taken =
            project::folderPages(dir.path(), chooser::kDefaultMask, true);
        QCOMPARE(taken.pages, QStringList{dir.path() + "/a.htm"});
        // One, though the folder holds two files: y.txt is outside the mask and is not counted.
        QCOMPARE(taken.leftOut.notUtf8Names, 1);
        // Counts the two pages, not the one folder whose name holds the break.
        QCOMPARE(taken.leftOut.lineBreakPaths, 2);
        QVERIFY(taken.leftOut.unreadFolders.isEmpty());
    }

    // A root that is not there is reported like an unread folder below it, by its full path, and
    // gives no names.
    void missingFolder()
    {
        QTemporaryDir dir;
        const QString gone = dir.path() + QStringLiteral("/gone");
        const chooser::TreeFiles tree = chooser::listFolderTree(gone, chooser::kDefaultMask);
        QCOMPARE(tree.files.names, QStringList());
        QCOMPARE(tree.unreadFolders, (QList<chooser::UnreadFolder>{{gone, "File not found"}}));
    }

    // Files left out and folders not read are told in one message.
    void leftOutMessages_data()
    {
        // QFETCH needs the column's exact type, hence the qsizetype casts in the rows.
        QTest::addColumn<qsizetype>("lineBreaks");
        QTest::addColumn<int>("unread");
        QTest::addColumn<QString>("message");
        QTest::newRow("files only")
            << qsizetype(1) << 0
            << "Left out of the project: 1 file whose path holds a line break, which the project "
               "files cannot keep. Rename it to take it in";
        QTest::newRow("two folders")
            << qsizetype(0) << 2
            << "These folders could not be read, and their pages are not in the project: /s/a "
               "(File access denied), /s/b (File access denied)";
        // The first part ends in a full stop only when the folders follow it on a new line; alone,
        // as in "files only", it has none.
        QTest::newRow("files and a folder")
            << qsizetype(2) << 1
            << "Left out of the project: 2 files whose paths hold a line break, which the "
               "project files cannot keep. Rename them to take them in.\nThis folder could not "
               "be read, and its pages are not in the project: /s/a (File access denied)";
    }
    void leftOutMessages()
    {
        QFETCH(qsizetype, lineBreaks);
        QFETCH(int, unread);
        QFETCH(QString, message);
        project::LeftOutFiles leftOut;
        leftOut.lineBreakPaths = lineBreaks;
        // With unread at 2 this gives /s/a and /s/b; at 0 the list stays empty.
        for (int i = 0; i < unread; ++i)
            leftOut.unreadFolders.append(
                {QStringLiteral("/s/") + QChar(u'a' + i), QStringLiteral("File access denied")});
        QCOMPARE(project::leftOutMessage(leftOut), message);
    }
};

QTEST_MAIN(TestFolderTree)
#include "tst_foldertree.moc"
