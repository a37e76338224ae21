// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/defaultprogram.h"
#include "help/desktopassociations.h"
#include "help/programassociation.h"
#include "watchdog.h"
#include "xdgtree.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTest>

namespace {

// "where|contents" for each file of the tree; an entry is written as
// "applications folder + id|Exec line" by entry().
QString entry(const QString &folder, const QString &id, const QString &exec,
              const QString &more = {})
{
    // No other group header follows, so lines passed in `more` still belong to [Desktop Entry];
    // they need their own line ends. The id goes into both the file path and the Name, which is
    // why a slash in it puts the entry in a subfolder.
    return folder + id + "|[Desktop Entry]\nType=Application\nName=" + id + "\nExec=" + exec +
           "\n" + more;
}

// `ids` may name several entries separated by semicolons, in order of preference.
QString defaults(const QString &list, const QString &ids)
{
    return list + "|[Default Applications]\ntext/html=" + ids + "\n";
}

// These are built before main() runs, when no tree exists yet, so they can come only from
// XdgTree's static functions. File names are appended to them with no separator in between.
const QString userList = XdgTree::userConfig() + "mimeapps.list";
const QString systemList = XdgTree::systemConfig() + "mimeapps.list";
const QString userApps = XdgTree::userApplications();
const QString systemApps = XdgTree::systemApplications();

} // namespace

// The desktop's associations read as a classes root.
class TestDesktopAssociations : public QObject
{
    Q_OBJECT

    std::unique_ptr<XdgTree> tree;

    void writeFiles(const QStringList &files)
    {
        for (const QString &file : files) {
            // The split is at the first bar, so contents may hold more of them. A string with no
            // bar would give -1, and left() and mid() would then both return the whole string as
            // path and as contents.
            const qsizetype bar = file.indexOf(QLatin1Char('|'));
            tree->write(file.left(bar), file.mid(bar + 1).toUtf8());
        }
    }

private Q_SLOTS:
    // Qt Test runs init() and cleanup() round each data row, not just round each function, so no
    // row sees the tree of the row before.
    void init() { tree = std::make_unique<XdgTree>(); }
    void cleanup() { tree.reset(); }

    void defaultForPages_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("desktops");
        QTest::addColumn<QString>("expected"); // empty: no such key
        const QString a = entry(systemApps, "a.desktop", "a %u");
        const QString b = entry(systemApps, "b.desktop", "b %u");
        const QString c = entry(systemApps, "c.desktop", "c %u");

        QTest::newRow("the user's list overrides the system's")
            << QStringList{a, b, defaults(systemList, "a.desktop"), defaults(userList, "b.desktop")}
            << ""
            << "b.desktop";
        QTest::newRow("the system's list when the user's names nothing for pages")
            << QStringList{a, b, defaults(systemList, "a.desktop"),
                           userList + "|[Default Applications]\nimage/png=b.desktop\n"}
            << ""
            << "a.desktop";
        // Three lists of one folder disagree here. Example has no list of its own and is passed
        // over, GNOME comes before KDE in the variable, so b wins over c, and the plain list with
        // a comes after both.
        QTest::newRow("a desktop-specific list before the plain one of its folder")
            << QStringList{a,
                           b,
                           c,
                           defaults(userList, "a.desktop"),
                           defaults(XdgTree::userConfig() + "gnome-mimeapps.list", "b.desktop"),
                           defaults(XdgTree::userConfig() + "kde-mimeapps.list", "c.desktop")}
            << "Example:GNOME:KDE"
            << "b.desktop";
        // The folder counts before the desktop name: the user's plain list is read before anything
        // in the system folder, however specific.
        QTest::newRow("the user's plain list before the system's desktop-specific one")
            << QStringList{a, b, defaults(userList, "a.desktop"),
                           defaults(XdgTree::systemConfig() + "gnome-mimeapps.list", "b.desktop")}
            << "GNOME"
            << "a.desktop";
        QTest::newRow("another desktop's list is not read")
            << QStringList{a, b, defaults(systemList, "a.desktop"),
                           defaults(XdgTree::userConfig() + "kde-mimeapps.list", "b.desktop")}
            << "GNOME"
            << "a.desktop";
        QTest::newRow("a missing entry: the next one of the list")
            << QStringList{b, defaults(userList, "gone.desktop;b.desktop;")} << ""
            << "b.desktop";
        QTest::newRow("a missing entry: the next list")
            << QStringList{a, defaults(userList, "gone.desktop"), defaults(systemList, "a.desktop")}
            << ""
            << "a.desktop";
        // Both lists lie beside the entries in the data folders and disagree, so the row also
        // fixes their order: the user's data folder before the system's.
        QTest::newRow("the data folders' lists come last")
            << QStringList{a, b, defaults(userApps + "mimeapps.list", "a.desktop"),
                           defaults(systemApps + "mimeapps.list", "b.desktop")}
            << ""
            << "a.desktop";
        // Two files share the ID a.desktop. The user's copy shadows the system's and is hidden, so
        // the ID counts as absent and the search goes on to b, rather than falling back to the
        // system's copy.
        QTest::newRow("a hidden entry of the user hides the system's")
            << QStringList{a, b, entry(userApps, "a.desktop", "a %u", "Hidden=true\n"),
                           defaults(userList, "a.desktop;b.desktop")}
            << ""
            << "b.desktop";
        QTest::newRow("an entry that is no application")
            << QStringList{b, systemApps + "a.desktop|[Desktop Entry]\nType=Link\nURL=http://x/\n",
                           defaults(userList, "a.desktop;b.desktop")}
            << ""
            << "b.desktop";
        QTest::newRow("an entry whose TryExec program is missing")
            << QStringList{b, entry(systemApps, "a.desktop", "a %u", "TryExec=/nonexistent/a\n"),
                           defaults(userList, "a.desktop;b.desktop")}
            << ""
            << "b.desktop";
        // The slash of the subfolder turns into a dash: vendor/browser.desktop is listed as
        // vendor-browser.desktop.
        QTest::newRow("an entry in a subfolder has the folder in its ID")
            << QStringList{entry(systemApps, "vendor/browser.desktop", "b %u"),
                           defaults(userList, "vendor-browser.desktop")}
            << ""
            << "vendor-browser.desktop";
        QTest::newRow("no default: an added association")
            << QStringList{a, b, userList + "|[Added Associations]\ntext/html=b.desktop;\n"} << ""
            << "b.desktop";
        // The type stands second in MimeType, so a comparison with the whole value or with its
        // first item would miss it. Entry a lists no type and must not be chosen.
        QTest::newRow("no default: an entry that lists the type")
            << QStringList{a, entry(systemApps, "b.desktop", "b %u",
                                    "MimeType=text/plain;text/html;\n")}
            << ""
            << "b.desktop";
        // Both entries list the type, so without the removal a could be chosen as well; the
        // removal leaves b as the one candidate.
        QTest::newRow("no default: a removed association is left out")
            << QStringList{entry(systemApps, "a.desktop", "a %u", "MimeType=text/html;\n"),
                           entry(systemApps, "b.desktop", "b %u", "MimeType=text/html;\n"),
                           userList + "|[Removed Associations]\ntext/html=a.desktop;\n"}
            << ""
            << "b.desktop";
        QTest::newRow("nothing for pages") << QStringList{a, b} << ""
                                           << "";
    }
    void defaultForPages()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, desktops);
        QFETCH(QString, expected);
        writeFiles(files);
        if (!desktops.isEmpty())
            XdgTree::set("XDG_CURRENT_DESKTOP", desktops);
        const help::DesktopClassesRoot root;
        // value_or() folds a missing key and an empty value into the same empty string, which is
        // how the last row expects "no such key". The second spelling checks that .html leads to
        // the same type as .htm and that case does not matter.
        QCOMPARE(root.defaultValue(QStringLiteral(".htm")).value_or(QString()), expected);
        QCOMPARE(root.defaultValue(QStringLiteral(".HTML")).value_or(QString()), expected);
    }

    void keysOfAnEntry()
    {
        const QString path = tree->write(
            systemApps + "org.example.Browser.desktop",
            "# A browser\n[Desktop Entry]\nType=Application\nName=Example Browser\n"
            "Name[de]=Beispiel\nIcon=example-browser\n"
            "Exec=\"/opt/My\\sBrowser/browser\" --class=\"a\\\\\\\\b\" --new-window %U\n"
            "[Desktop Action private]\nExec=/opt/other --private %u\n");
        tree->writeDefault(userList, "text/html", "org.example.Browser.desktop");
        const help::DesktopClassesRoot root;
        const QString id = QStringLiteral("org.example.Browser.desktop");
        QCOMPARE(root.defaultValue(id + "\\shell\\open\\command"),
                 "\"/opt/My Browser/browser\" --class=\"a\\\\b\" --new-window %U");
        QCOMPARE(root.defaultValue(id + "\\Shell\\Open\\Command"),
                 root.defaultValue(id + "\\shell\\open\\command"));
        QCOMPARE(root.defaultValue(id), QStringLiteral("Example Browser"));
        QCOMPARE(root.defaultValue(id + "\\DefaultIcon"), QStringLiteral("example-browser"));
        QCOMPARE(root.defaultValue(id + "\\DesktopFile"), path);
        QCOMPARE(root.defaultValue(id + "\\Terminal"), QStringLiteral("false"));
        // The desktop registers nothing on the extension itself, nor for an
        // entry it does not have.
        QCOMPARE(root.defaultValue(".htm\\shell\\open\\command"), std::nullopt);
        QCOMPARE(root.defaultValue("gone.desktop\\shell\\open\\command"), std::nullopt);
        QCOMPARE(root.defaultValue(".no-such-extension"), std::nullopt);

        QCOMPARE(help::getProgramAssociation(root, QStringLiteral("htm")),
                 QStringLiteral("/opt/My Browser/browser"));
        QCOMPARE(help::defaultProgramLaunch(root, QStringLiteral("htm"), QStringLiteral("a b.htm")),
                 (help::Launch{QStringLiteral("/opt/My Browser/browser"),
                               {QStringLiteral("--class=a\\b"), QStringLiteral("--new-window"),
                                QStringLiteral("a b.htm")}}));
    }

    void folders()
    {
        // The list holds a relative folder and an empty item, which must both drop out, and a
        // folder with a slash at its end, which must come back without it. The user's data folder
        // is put in front.
        XdgTree::set("XDG_DATA_DIRS", QStringLiteral("relative/share:") + tree->path("usr/share") +
                                          QStringLiteral("::/usr/share/"));
        XdgTree::set("XDG_CURRENT_DESKTOP", QStringLiteral("X-Example:GNOME"));
        const help::XdgFolders folders = help::XdgFolders::fromEnvironment();
        QCOMPARE(folders.configFolders,
                 QStringList({tree->path("home/config"), tree->path("etc/xdg")}));
        QCOMPARE(folders.dataFolders,
                 QStringList({tree->path("home/data"), tree->path("usr/share"), "/usr/share"}));
        // Desktop names keep their order but become lower case, as in the file name
        // gnome-mimeapps.list.
        QCOMPARE(folders.desktops, QStringList({"x-example", "gnome"}));

        // One variable is unset and the other set but empty; both must lead to the standard
        // folders. mid(1) skips the user's own data folder, which still comes first.
        qunsetenv("XDG_CONFIG_DIRS");
        qputenv("XDG_DATA_DIRS", "");
        const help::XdgFolders fallback = help::XdgFolders::fromEnvironment();
        QCOMPARE(fallback.configFolders.last(), QStringLiteral("/etc/xdg"));
        QCOMPARE(fallback.dataFolders.mid(1), QStringList({"/usr/local/share", "/usr/share"}));
    }

    // Every read asks the desktop afresh: a change of default counts at once.
    void readsAfresh()
    {
        tree->writeEntry(systemApps + "a.desktop", "A", "a %u");
        tree->writeEntry(systemApps + "b.desktop", "B", "b %u");
        // Made before any default is written and kept for both reads, so an answer stored at
        // construction or at the first read would fail a comparison below.
        const help::DesktopClassesRoot root;
        tree->writeDefault(userList, "text/html", "a.desktop");
        QCOMPARE(help::getProgramAssociation(root, QStringLiteral("htm")), QStringLiteral("a"));
        tree->writeDefault(userList, "text/html", "b.desktop");
        QCOMPARE(help::getProgramAssociation(root, QStringLiteral("htm")), QStringLiteral("b"));
    }

    // Desktop entries that are no files of settings (a FIFO, a link to an
    // endless device, one far larger than any entry) are passed over as if
    // they were not there, without waiting or filling the memory; the one
    // regular entry after them is found. A wait fails the test: the watchdog
    // opens the FIFO's other end.
    void oddDesktopEntriesArePassedOver()
    {
        const QString fifo = tree->path(userApps + "a-fifo.desktop");
        QDir().mkpath(tree->path(userApps));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), tree->path(userApps + "b-zero.desktop")));
        tree->write(userApps + "c-large.desktop",
                    "[Desktop Entry]\nType=Application\nName=Large\nExec=large %u\n"
                    "MimeType=text/html;\n" +
                        QByteArray(int(help::largestSettingsFile), '#'));
        tree->writeEntry(userApps + "d-plain.desktop", "Plain", "plain %u",
                         "MimeType=text/html;\n");
        // The FIFO named as the default, too.
        tree->writeDefault(userList, "text/html", "a-fifo.desktop");
        Watchdog watchdog(5, [&] {
            const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0)
                ::close(writer);
        });
        const help::DesktopClassesRoot root;
        const auto found = root.defaultValue(QStringLiteral(".htm"));
        QVERIFY2(watchdog.stop(), "the lookup waited on a FIFO");
        QCOMPARE(found, QStringLiteral("d-plain.desktop"));
        QCOMPARE(root.defaultValue(QStringLiteral("a-fifo.desktop")), std::nullopt);
        QCOMPARE(root.defaultValue(QStringLiteral("c-large.desktop")), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestDesktopAssociations)
#include "tst_desktopassociations.moc"
