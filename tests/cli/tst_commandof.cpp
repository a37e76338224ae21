// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands.h"

#include <QTest>

Q_DECLARE_METATYPE(cli::Command)

// Which command a command line names: the first word that is neither an
// option nor an option's value, as each command then reads the line.
class TestCommandOf : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void commandWord_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<cli::Command>("command");
        QTest::newRow("update") << QStringList{"update", "x.htm"} << cli::Command::Update;
        QTest::newRow("sitemap") << QStringList{"sitemap", "."} << cli::Command::Sitemap;
        QTest::newRow("a writer") << QStringList{"toc", "."} << cli::Command::Writer;
        QTest::newRow("nothing") << QStringList{} << cli::Command::Writer;
        QTest::newRow("a flag first")
            << QStringList{"--recursive", "sitemap", "."} << cli::Command::Sitemap;
        QTest::newRow("an option's value is no command")
            << QStringList{"--mask", "update", "toc", "."} << cli::Command::Writer;
        QTest::newRow("a joined value is no command")
            << QStringList{"--project=p", "update", "x.htm"} << cli::Command::Update;
        QTest::newRow("after --") << QStringList{"--", "update", "x.htm"} << cli::Command::Update;
        QTest::newRow("-- as an option's value")
            << QStringList{"--base", "--", "update", "x.htm"} << cli::Command::Update;
        // A lone "-" is a word, not an option: the line names no update, and
        // "update" is no page of one.
        QTest::newRow("a lone dash first")
            << QStringList{"-", "update", "x.htm"} << cli::Command::Writer;
        QTest::newRow("a lone dash as a value")
            << QStringList{"--output", "-", "sitemap", "."} << cli::Command::Sitemap;
    }

    void commandWord()
    {
        QFETCH(QStringList, arguments);
        QFETCH(cli::Command, command);
        arguments.prepend(QStringLiteral("zephrane-make"));
        QCOMPARE(cli::commandOf(arguments), command);
    }
};

QTEST_GUILESS_MAIN(TestCommandOf)
#include "tst_commandof.moc"
