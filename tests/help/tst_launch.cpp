// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/defaultprogram.h"
#include "help/desktopassociations.h"
#include "platform/programstart.h"
#include "xdgtree.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

// Starting the desktop's default program for pages for real: a recording
// program, registered as the default, says what it got.
class TestLaunch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theArgumentArrivesWhole_data()
    {
        QTest::addColumn<QString>("exec");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QStringList>("before"); // what the command puts first
        const QStringList none;
        const QStringList options = {"--new-window", "two words"};
        QTest::newRow("blanks") << "%u"
                                << "/srv/my site/a page.htm" << none;
        QTest::newRow("quotes") << "%U"
                                << "/srv/\"quoted\" and 'single'.htm" << none;
        QTest::newRow("a command substitution") << "%f"
                                                << "/srv/$(touch pwned)`id`.htm" << none;
        QTest::newRow("a semicolon") << "%F"
                                     << "/srv/a.htm; touch pwned" << none;
        QTest::newRow("a leading dash") << "%u"
                                        << "--headless a.htm" << none;
        QTest::newRow("backslashes and percent signs") << "%u"
                                                       << "\\a\\ %u %% \\\"b" << none;
        QTest::newRow("the options of the entry stay") << "--new-window \"two words\" %u"
                                                       << "/srv/$HOME;|&.htm" << options;
        QTest::newRow("without a field code, the argument goes last")
            << "--new-window 'two words'"
            << "/srv/a b;c.htm" << options;
        QTest::newRow("an address") << "%u"
                                    << "http://help.example.org/a?x=1&y=$(id)" << none;
    }
    void theArgumentArrivesWhole()
    {
        QFETCH(QString, exec);
        QFETCH(QString, argument);
        QFETCH(QStringList, before);
        XdgTree tree;
        tree.makeRecorderTheBrowser(exec);
        // Nothing the argument holds may run in the folder it is started in.
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(tree.path(QString())));
        help::openWithDefaultProgram(help::DesktopClassesRoot(), platform::detachedProgramStarter(),
                                     QStringLiteral("htm"), argument);
        const auto recorded = tree.recorded();
        QDir::setCurrent(previous);
        QVERIFY2(recorded, "the recording program did not run");
        QCOMPARE(*recorded, before + QStringList(argument));
        QVERIFY(!QFile::exists(tree.path(QStringLiteral("pwned"))));
    }

    // An entry that asks for a terminal starts in the user's terminal
    // emulator, which gets the program and each argument whole.
    void aTerminalProgramStartsInTheTerminalEmulator()
    {
        XdgTree tree;
        const QString terminal = tree.recorder(QStringLiteral("terminal bin/x-terminal-emulator"));
        tree.writeEntry(XdgTree::userApplications() + QStringLiteral("recorder.desktop"),
                        QStringLiteral("Text Browser"), QStringLiteral("lynx -nopause %u"),
                        "Terminal=true\nMimeType=text/html;\n");
        tree.writeDefault(XdgTree::userConfig() + QStringLiteral("mimeapps.list"),
                          QStringLiteral("text/html"), QStringLiteral("recorder.desktop"));
        XdgTree::set("RECORD_FILE", tree.recordFile());
        const QByteArray path = qgetenv("PATH");
        XdgTree::set("PATH",
                     QFileInfo(terminal).path() + QLatin1Char(':') + QString::fromLocal8Bit(path));
        const QString page = QStringLiteral("/srv/a page; $(id).htm");
        help::openWithDefaultProgram(help::DesktopClassesRoot(), platform::detachedProgramStarter(),
                                     QStringLiteral("htm"), page);
        const auto recorded = tree.recorded();
        qputenv("PATH", path);
        QVERIFY2(recorded, "the terminal emulator did not run");
        QCOMPARE(*recorded, (QStringList{"-e", "lynx", "-nopause", page}));
    }

    void nothingStartsWithoutAProgram_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::newRow("no default for pages") << "none";
        QTest::newRow("a default whose program is gone") << "gone";
    }
    void nothingStartsWithoutAProgram()
    {
        QFETCH(QString, setup);
        XdgTree tree;
        tree.makeRecorderTheBrowser();
        const QString entry = XdgTree::userApplications() + QStringLiteral("recorder.desktop");
        if (setup == QLatin1String("none")) {
            QFile::remove(tree.path(XdgTree::userConfig() + QStringLiteral("mimeapps.list")));
            QFile::remove(tree.path(entry));
        } else {
            tree.writeEntry(entry, QStringLiteral("Gone"),
                            XdgTree::execQuoted(tree.path("bin/no such browser")) + " %u");
        }
        // It returns at once and reports nothing.
        help::openWithDefaultProgram(help::DesktopClassesRoot(), platform::detachedProgramStarter(),
                                     QStringLiteral("htm"), QStringLiteral("a.htm"));
        QCOMPARE(tree.recorded(300), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestLaunch)
#include "tst_launch.moc"
