// SPDX-License-Identifier: GPL-3.0-or-later
#include "chooser/folderlisting.h"
#include "chooser/folderpaths.h"
#include "chooser/placement.h"
#include "chooser/volumes.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace chooser;

class TestFolderListing : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    // Creates an empty file, or empties one that exists; the file is closed when it goes out of
    // scope. A failed QVERIFY returns from this helper only, so the calling slot goes on although
    // the test is already marked as failed.
    void touch(const QString &name)
    {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

private Q_SLOTS:
    // The chooser beside the main window (600 wide at x 100 on a screen of
    // `screenWidth`): at its right, else its left, else where it covers the
    // fewest buttons, here the two at the main window's left (x 100 to 230).
    void placementBesideTheMainWindow_data()
    {
        QTest::addColumn<int>("screenWidth");
        QTest::addColumn<int>("mainX");
        QTest::addColumn<int>("expectedX");
        // The main window ends at 100 + 600 = 700 and a gap of 4 gives 704; the chooser, 560 wide,
        // then ends at 1264, within 1600.
        QTest::newRow("room at the right") << 1600 << 100 << 704;
        // At the right it would need 660 + 604 + 560 = 1824 of 1300, so it goes to the left: 660 -
        // 4 - 560 = 96.
        QTest::newRow("room at the left only") << 1300 << 660 << 96;
        // The right would end at 1264 and the left would start at -464. Pushed against the
        // screen's right edge it starts at 1000 - 560 = 440, past the second button, which ends at
        // 330.
        QTest::newRow("no room: over the list, clear of the buttons") << 1000 << 100 << 440;
    }
    void placementBesideTheMainWindow()
    {
        QFETCH(int, screenWidth);
        QFETCH(int, mainX);
        QFETCH(int, expectedX);
        const QRect main(mainX, 50, 600, 510);
        // The buttons move with the main window, in the same screen coordinates as its rectangle.
        const QList<QRect> buttons{{mainX + 5, 95, 120, 25}, {mainX + 130, 95, 100, 25}};
        const QPoint placed =
            chooser::placeBeside(main, QSize(560, 445), QRect(0, 0, screenWidth, 800), buttons);
        // The top stays level with the main window's: 50 + 445 = 495 fits in a height of 800, so
        // only x varies between the rows.
        QCOMPARE(placed, QPoint(expectedX, 50));
    }

    // Runs once, before the first data slot. The names include near misses for the masks below,
    // and the hidden file is expected in none of the lists.
    void initTestCase()
    {
        for (const char *name : {"index.htm", "News.HTML", "about.html", "page.shtml", "shtml",
                                 "shop.asp", "notes.txt", "README", ".hidden.htm", "b.htm"})
            touch(QLatin1String(name));
        // A folder whose name fits *.htm* must still stay out of the file lists.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.htm")));
    }

    void listing_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QStringList>("names");
        // A pattern has to cover the whole name: page.shtml has no ".htm" in it and is left out,
        // while the file named just shtml is matched by the second pattern.
        QTest::newRow("default mask")
            << QStringLiteral("*.htm*;shtml;*.asp")
            << QStringList{"about.html", "b.htm", "index.htm", "News.HTML", "shop.asp", "shtml"};
        QTest::newRow("every file")
            << QStringLiteral("*.*")
            << QStringList{"about.html", "b.htm",  "index.htm", "News.HTML", "notes.txt",
                           "page.shtml", "README", "shop.asp",  "shtml"};
        // A name comes once for each pattern it fits, and sorting puts the copies side by side.
        // b.htm and index.htm fit both patterns; about.html and News.HTML fit only the second.
        QTest::newRow("matched twice")
            << QStringLiteral("*.htm;*.htm*")
            << QStringList{"about.html", "b.htm", "b.htm", "index.htm", "index.htm", "News.HTML"};
        QTest::newRow("question mark, any case") << QStringLiteral("?.HTM") << QStringList{"b.htm"};
        QTest::newRow("exact name only") << QStringLiteral("readme") << QStringList{"README"};
        QTest::newRow("nothing matches") << QStringLiteral("*.php") << QStringList{};
    }

    void listing()
    {
        QFETCH(QString, mask);
        QFETCH(QStringList, names);
        QCOMPARE(listFolderFiles(dir.path(), mask), names);
    }

    // A listing's stamp tells a later change only once the folder's last
    // change is two seconds old by the clock handed in: a change in the same
    // tick would leave the stamp as it was.
    void stampKeptOnceOldEnough_data()
    {
        QTest::addColumn<qint64>("secondsSinceChange");
        QTest::addColumn<bool>("valid");
        QTest::newRow("the same second") << qint64(0) << false;
        QTest::newRow("one second") << qint64(1) << false;
        QTest::newRow("two seconds") << qint64(2) << true;
        QTest::newRow("an hour") << qint64(3600) << true;
    }
    void stampKeptOnceOldEnough()
    {
        QFETCH(qint64, secondsSinceChange);
        QFETCH(bool, valid);
        const FolderStamp before = folderStamp(dir.path());
        QVERIFY(before.valid);
        const qint64 changed = std::max(before.modifiedSeconds, before.changedSeconds);
        const FolderFiles files =
            listFolder(dir.path(), kDefaultMask, [&] { return changed + secondsSinceChange; });
        QCOMPARE(files.stamp.valid, valid);
        if (valid)
            QCOMPARE(files.stamp, before);
    }

    // The listing is in the collator's order without regard to case, names
    // the collator finds equal in the order they came, in the C locale and
    // in a locale of its own collation, whatever order the folder gives.
    void listingOrder_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("names");
        const QStringList mixed{
            "b.htm", "B.htm", "a.htm", "A.HTM", "page10.htm", "page9.htm", "Page1.htm",
            "page_1.htm", "page-1.htm", "page 1.htm", "_x.htm", "~x.htm", "Zeta.htm", "zeta.htm",
            "\u00e9t\u00e9.htm", "ete.htm", "\u00c9TE.htm", "stra\u00dfe.htm", "strasse.htm",
            "\u00c4pfel.htm", "apfel.htm", "z\u00fcrich.htm", "a.htm", "ab.htm", "a.b.htm", "1.htm",
            "01.htm", "[x].htm",
            // Alike in their first 16 characters or more, or shorter.
            "a-long-common-prefix-2.htm", "A-LONG-COMMON-PREFIX-10.htm", "a-long-common-prefix.htm",
            "a-long-common-prefix-2.htm", "abcdefghijklmnop", "ABCDEFGHIJKLMNOP",
            "abcdefghijklmnopq", "abcdefghijklmno", "abcdefgh", "abcdefg", "abcdefghi",
            "abcdefghijklmnop\u00e9"};
        // Names that compare equal must keep their incoming order, so the reversed input expects
        // them the other way round; a sort that is not stable could pass one direction by luck.
        QStringList reversed(mixed.crbegin(), mixed.crend());
        for (const char *locale : {"C", "en_US", "de_DE", "sv_SE"}) {
            QTest::addRow("%s", locale) << QString::fromLatin1(locale) << mixed;
            QTest::addRow("%s, reversed", locale) << QString::fromLatin1(locale) << reversed;
        }
    }
    void listingOrder()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, names);
        const QLocale previous;
        // The default locale has to be set before the collator is built, since a QCollator made
        // without a locale takes the default one.
        QLocale::setDefault(QLocale(locale));
        QCollator collator;
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        QStringList expected = names;
        // The expected order comes from a plain stable sort with the collator itself, so the test
        // holds whatever collation rules the platform supplies.
        std::stable_sort(expected.begin(), expected.end(), [&](const QString &a, const QString &b) {
            return collator.compare(a, b) < 0;
        });
        const QStringList listed = matchedFiles(names, {}, QStringLiteral("*.*")).names;
        // Restored before the comparison, because a failing QCOMPARE returns at once and would
        // leave the locale changed for the tests that follow.
        QLocale::setDefault(previous);
        QCOMPARE(listed, expected);
    }

    void wildcards_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("matches");
        QTest::newRow("star dot star, no dot") << "*.*"
                                               << "README" << true;
        QTest::newRow("star in the middle") << "a*z"
                                            << "abcz" << true;
        // The star can take "bc" and the z then matches, but the last "a" is left over, so the
        // match fails.
        QTest::newRow("star needs the tail") << "a*z"
                                             << "abcza" << false;
        QTest::newRow("two stars") << "*.htm*"
                                   << "x.html.bak" << true;
        QTest::newRow("question mark needs one") << "?"
                                                 << "" << false;
        QTest::newRow("brackets are plain") << "[a].htm"
                                            << "[A].HTM" << true;
        // Case is ignored beyond ASCII too; the characters beside the
        // letters are not letters.
        QTest::newRow("accented letters")
            << QStringLiteral("caf\u00e9*") << QStringLiteral("CAF\u00c9.htm") << true;
        QTest::newRow("Greek letters")
            << QStringLiteral("\u03c3.htm") << QStringLiteral("\u03a3.HTM") << true;
        // "@" and "`" differ by the same single bit as "A" and "a", as do "[" and "{" in the row
        // below. Folding case by that bit alone would make them equal.
        QTest::newRow("@ is no A") << "@.htm"
                                   << "`.htm" << false;
        QTest::newRow("[ is no {") << "[.htm"
                                   << "{.htm" << false;
        QTest::newRow("Kelvin sign folds to k") << "k.htm" << QStringLiteral("\u212a.htm") << true;
    }

    void wildcards()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, name);
        QFETCH(bool, matches);
        QCOMPARE(wildcardMatch(pattern, name), matches);
    }

    void paths()
    {
        QCOMPARE(withExtension(QStringLiteral("/site/page.html"), QStringLiteral(".htm")),
                 QStringLiteral("/site/page.htm"));
        // The dot in the folder name is no extension, so the new one is appended instead of
        // cutting the path at "/site".
        QCOMPARE(withExtension(QStringLiteral("/site.d/page"), QStringLiteral(".html")),
                 QStringLiteral("/site.d/page.html"));
        QCOMPARE(withExtension(QStringLiteral("/site/a.b.txt"), QStringLiteral(".htm")),
                 QStringLiteral("/site/a.b.htm"));
        // Dropping the separator from the root leaves an empty string, while withTrailingSeparator
        // keeps the root as it is and does not double it.
        QCOMPARE(projectDirectoryOf(QStringLiteral("/")), QString());
        QCOMPARE(projectDirectoryOf(QStringLiteral("/site/")), QStringLiteral("/site"));
        QCOMPARE(withTrailingSeparator(QStringLiteral("/")), QStringLiteral("/"));
        QCOMPARE(withTrailingSeparator(QStringLiteral("/site")), QStringLiteral("/site/"));
    }

    void shortening()
    {
        // Builds the test for "fits" that shortenFolderPath calls, here counting characters. The
        // width is captured by value because the returned lambda outlives this call.
        const auto within = [](int width) {
            return [width](const QString &text) { return text.size() <= width; };
        };
        const QString path = QStringLiteral("/home/ann/site/news/2005");
        QCOMPARE(shortenFolderPath(path, within(100)), path);
        // The result has 19 characters and fits in 20; keeping "ann" as well would make it 23.
        QCOMPARE(shortenFolderPath(path, within(20)), QStringLiteral("/.../site/news/2005"));
        // Nothing fits in 3, yet the last folder is still kept, so the result may be wider than
        // asked for.
        QCOMPARE(shortenFolderPath(path, within(3)), QStringLiteral("/.../2005"));
    }

    void volumes_data()
    {
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("device");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("caption");
        QTest::newRow("fixed with a label")
            << "/"
            << "system" << QByteArray("ext4") << QByteArray("/dev/sda1") << int(VolumeKind::Fixed)
            << "/ [system]";
        QTest::newRow("fixed without a label") << "/home"
                                               << "" << QByteArray("xfs") << QByteArray("/dev/sda2")
                                               << int(VolumeKind::Fixed) << "/home";
        // The caption depends on the kind: a label is shown in brackets for fixed disks and CDs,
        // left out here, and replaced by the device for network volumes.
        QTest::newRow("removable shows no label")
            << "/media/ann/STICK"
            << "STICK" << QByteArray("vfat") << QByteArray("/dev/sdb1")
            << int(VolumeKind::Removable) << "/media/ann/STICK";
        QTest::newRow("network shows its share")
            << "/mnt/share"
            << "" << QByteArray("cifs") << QByteArray("//server/site") << int(VolumeKind::Network)
            << "/mnt/share //server/site";
        QTest::newRow("network over ssh")
            << "/mnt/web"
            << "" << QByteArray("fuse.sshfs") << QByteArray("ann@host:/var/www")
            << int(VolumeKind::Network) << "/mnt/web ann@host:/var/www";
        QTest::newRow("CD with its label")
            << "/media/cdrom"
            << "SITE_2005" << QByteArray("iso9660") << QByteArray("/dev/sr0") << int(VolumeKind::CD)
            << "/media/cdrom [SITE_2005]";
        QTest::newRow("RAM") << "/tmp"
                             << "" << QByteArray("tmpfs") << QByteArray("tmpfs")
                             << int(VolumeKind::Ram) << "/tmp";
    }

    void volumes()
    {
        QFETCH(QString, root);
        QFETCH(QString, label);
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, device);
        QFETCH(int, kind);
        QFETCH(QString, caption);
        // The members are filled by position: root, label, file system type, device.
        const Volume volume{root, label, type, device};
        QCOMPARE(int(volumeKind(volume)), kind);
        QCOMPARE(volumeCaption(volume), caption);
    }

    void renameNeverReplaces()
    {
        touch(QStringLiteral("one.txt"));
        QFile other(dir.filePath(QStringLiteral("two.txt")));
        QVERIFY(other.open(QIODevice::WriteOnly));
        // The content tells the two files apart, since one.txt is empty.
        other.write("keep me");
        other.close();
        QVERIFY(!renameWithoutReplacing(dir.filePath("one.txt"), dir.filePath("two.txt")));
        QVERIFY(other.open(QIODevice::ReadOnly));
        QCOMPARE(other.readAll(), QByteArray("keep me"));
        // This also shows that the refused rename left one.txt in place, as it can still be moved
        // to a free name.
        QVERIFY(renameWithoutReplacing(dir.filePath("one.txt"), dir.filePath("three.txt")));
        QVERIFY(QFile::exists(dir.filePath("three.txt")));
    }
};

// Guiless, because these tests need an application object but no display.
QTEST_GUILESS_MAIN(TestFolderListing)
#include "tst_folderlisting.moc"
