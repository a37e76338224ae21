// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/linkpaths.h"
#include "writers/tempfile.h"

#include <QTest>

using writers::PathStyle;

// The enum is used as a column type, and QTest keeps table cells by their meta type.
Q_DECLARE_METATYPE(writers::PathStyle)

class TestLinkPaths : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void linkPath_data()
    {
        QTest::addColumn<PathStyle>("style");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("link");

        const auto win = [](const char *name, const char *base, const char *target,
                            const char *link) {
            QTest::newRow(name) << PathStyle::Windows << QString::fromUtf8(base)
                                << QString::fromUtf8(target) << QString::fromUtf8(link);
        };
        win("win same folder", "D:\\site\\", "D:\\site\\a.htm", "a.htm");
        win("win subfolder", "D:\\site\\", "D:\\site\\sub\\b.htm", "sub/b.htm");
        win("win base is a file", "D:\\site\\index.htm", "D:\\site\\sub\\b.htm", "sub/b.htm");
        win("win base without final backslash", "D:\\site", "D:\\site\\a.htm", "site/a.htm");
        win("win up one", "D:\\site\\sub\\", "D:\\site\\a.htm", "../a.htm");
        win("win up three", "D:\\site\\sub\\deep\\", "D:\\other\\x.htm", "../../../other/x.htm");
        win("win case of folders", "d:\\SITE\\", "D:\\site\\a.htm", "a.htm");
        win("win drive root", "D:\\", "D:\\site\\a.htm", "site/a.htm");
        win("win other drive", "E:\\site\\", "D:\\site\\a.htm", "D:/site/a.htm");
        win("win empty base", "", "D:\\site\\a.htm", "D:/site/a.htm");
        win("win forward slashes", "D:/site/", "D:\\site\\a.htm", "site/a.htm");
        win("win network share", "\\\\srv\\share\\site\\", "\\\\SRV\\share\\x\\a.htm",
            "../x/a.htm");
        win("win other share", "\\\\srv\\one\\", "\\\\srv\\two\\a.htm", "//srv/two/a.htm");
        win("win target case kept", "D:\\Site\\", "D:\\site\\Sub\\A.HTM", "Sub/A.HTM");
        win("win dots not resolved", "D:\\site\\", "D:\\site\\..\\x\\.\\a.htm", "../x/./a.htm");
        win("win identical paths", "D:\\site\\a.htm", "D:\\site\\a.htm", "a.htm");
        win("win base is a file, page above", "D:\\site\\sub\\index.htm", "D:\\site\\a.htm",
            "../a.htm");
        win("win common folders stop at the first difference", "D:\\a\\b\\c\\",
            "D:\\a\\x\\c\\p.htm", "../../x/c/p.htm");
        win("win base is a drive alone", "D:", "D:\\site\\a.htm", "site/a.htm");
        win("win neither has a drive", "\\site\\", "\\site\\sub\\a.htm", "sub/a.htm");
        win("win base without a drive", "\\site\\", "D:\\site\\a.htm", "D:/site/a.htm");
        win("win share and drive", "\\\\srv\\share\\", "D:\\a.htm", "D:/a.htm");
        win("win spaces and signs", "D:\\my site\\", "D:\\my site\\a & \"b\" <c>.htm",
            "a & %22b%22 <c>.htm");

        const auto posix = [](const char *name, const char *base, const char *target,
                              const char *link) {
            QTest::newRow(name) << PathStyle::Posix << QString::fromUtf8(base)
                                << QString::fromUtf8(target) << QString::fromUtf8(link);
        };
        posix("posix same folder", "/site/", "/site/a.htm", "a.htm");
        posix("posix subfolder", "/site/", "/site/sub/b.htm", "sub/b.htm");
        posix("posix base is a file", "/site/index.htm", "/site/sub/b.htm", "sub/b.htm");
        posix("posix base without final slash", "/site", "/site/a.htm", "site/a.htm");
        posix("posix up one", "/site/sub/", "/site/a.htm", "../a.htm");
        posix("posix up three", "/site/sub/deep/", "/other/x.htm", "../../../other/x.htm");
        posix("posix case of folders counts", "/SITE/", "/site/a.htm", "../site/a.htm");
        posix("posix root", "/", "/site/a.htm", "site/a.htm");
        posix("posix other volume", "/media/e/site/", "/site/a.htm", "../../../site/a.htm");
        posix("posix empty base", "", "/site/a.htm", "/site/a.htm");
        posix("posix relative base", "site/", "/site/a.htm", "/site/a.htm");
        posix("posix relative page, empty base", "", "sub/a.htm", "sub/a.htm");
        posix("posix relative page and base", "sub/", "sub/x/a.htm", "sub/x/a.htm");
        posix("posix relative page, full base", "/site/", "sub/a.htm", "sub/a.htm");
        posix("posix backslash is a character", "\\site\\", "/site/a.htm", "/site/a.htm");
        posix("posix deep share", "/srv/share/site/", "/srv/share/x/a.htm", "../x/a.htm");
        posix("posix target case kept", "/site/", "/site/Sub/A.HTM", "Sub/A.HTM");
        posix("posix dots not resolved", "/site/", "/site/../x/./a.htm", "../x/./a.htm");
        posix("posix identical paths", "/site/a.htm", "/site/a.htm", "a.htm");
        posix("posix base is a file, page above", "/site/sub/index.htm", "/site/a.htm", "../a.htm");
        posix("posix common folders stop at the first difference", "/a/b/c/", "/a/x/c/p.htm",
              "../../x/c/p.htm");
        posix("posix spaces and signs", "/my site/", "/my site/a & \"b\" <c>.htm",
              "a & %22b%22 <c>.htm");
        posix("posix colon is a character", "/site/", "/site/a:b/c.htm", "./a:b/c.htm");
    }

    void linkPath()
    {
        QFETCH(PathStyle, style);
        QFETCH(QString, base);
        QFETCH(QString, target);
        QFETCH(QString, link);
        QCOMPARE(writers::linkPath(base, target, style), link);
    }

    void relativePathKeepsTheStylesSeparator()
    {
        // relativePath() gives the path before any turning of slashes, so the Windows result keeps
        // its backslashes where linkPath() would give ../x/a.htm.
        QCOMPARE(writers::relativePath(QStringLiteral("D:\\site\\sub\\"),
                                       QStringLiteral("D:\\site\\x\\a.htm"), PathStyle::Windows),
                 QStringLiteral("..\\x\\a.htm"));
        QCOMPARE(writers::relativePath(QStringLiteral("/site/sub/"),
                                       QStringLiteral("/site/x/a.htm"), PathStyle::Posix),
                 QStringLiteral("../x/a.htm"));
    }

    void removeTheBackSlash_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("converted");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("no backslash") << "/site/a b.htm"
                                      << "/site/a b.htm";
        // Characters are replaced one for one: a doubled backslash gives two slashes, and the last
        // one is not dropped.
        QTest::newRow("every backslash") << "D:\\site\\\\a.htm\\"
                                         << "D:/site//a.htm/";
        // The quotes stay as they are, so the %22 seen in linkPath() does not come from this
        // function.
        QTest::newRow("nothing else") << "..\\A&\"<>\".HTM"
                                      << "../A&\"<>\".HTM";
    }

    void removeTheBackSlash()
    {
        QFETCH(QString, text);
        QFETCH(QString, converted);
        QCOMPARE(writers::removeTheBackSlash(text), converted);
    }

    void tempFileName_data()
    {
        QTest::addColumn<PathStyle>("style");
        QTest::addColumn<QString>("directory");
        QTest::addColumn<QString>("name");
        QTest::newRow("win folder") << PathStyle::Windows << "D:\\site"
                                    << "D:\\site\\1.tmp";
        // A drive root may be held without its backslash. The separator has to be added, as
        // D:1.tmp would mean the current folder of that drive.
        QTest::newRow("win drive root") << PathStyle::Windows << "D:"
                                        << "D:\\1.tmp";
        QTest::newRow("win folder held with a final backslash")
            << PathStyle::Windows << "D:\\site\\"
            << "D:\\site\\1.tmp";
        QTest::newRow("posix folder") << PathStyle::Posix << "/home/u/my site"
                                      << "/home/u/my site/1.tmp";
        // An empty directory stands for the root here and not for the current directory.
        QTest::newRow("posix root held empty") << PathStyle::Posix << ""
                                               << "/1.tmp";
        QTest::newRow("posix root held as slash") << PathStyle::Posix << "/"
                                                  << "/1.tmp";
    }

    void tempFileName()
    {
        QFETCH(PathStyle, style);
        QFETCH(QString, directory);
        QFETCH(QString, name);
        QCOMPARE(writers::tempFileName(directory, style), name);
    }
};

// No application object is created, so what these tests call must work without one. The moc
// include below is needed because the Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(TestLinkPaths)
#include "tst_linkpaths.moc"
