// SPDX-License-Identifier: GPL-3.0-or-later
#include "panes/longlines.h"
#include "panes/panetext.h"
#include "panes/previewfile.h"
#include "platform/errors.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The pane text rules that need no widget.
class TestPaneText : public QObject
{
    Q_OBJECT

    QString previous_;

private Q_SLOTS:
    void init() { previous_ = QDir::currentPath(); }
    // The label test's QTemporaryDir is destroyed before this runs, so the process may stand in a
    // removed folder until this line moves it back.
    void cleanup() { QDir::setCurrent(previous_); }

    void longestLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("longest");
        QTest::newRow("empty") << QString() << qsizetype(0);
        QTest::newRow("one line") << QStringLiteral("abc") << qsizetype(3);
        QTest::newRow("the last line") << QStringLiteral("a\nbb\nccc") << qsizetype(3);
        QTest::newRow("the first line") << QStringLiteral("ccc\nbb\n") << qsizetype(3);
        QTest::newRow("breaks alone") << QStringLiteral("\n\n") << qsizetype(0);
    }
    void longestLine()
    {
        QFETCH(QString, text);
        QFETCH(qsizetype, longest);
        QCOMPARE(panes::longestLine(text), longest);
    }

    // An insertion joins its first line to the text before it on its line,
    // and its last line to the text after it.
    void longestLineAfterInsert_data()
    {
        QTest::addColumn<qsizetype>("head");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<qsizetype>("tail");
        QTest::addColumn<qsizetype>("longest");
        QTest::newRow("no break: one line")
            << qsizetype(4) << QStringLiteral("ab") << qsizetype(5) << qsizetype(11);
        QTest::newRow("nothing inserted")
            << qsizetype(4) << QString() << qsizetype(5) << qsizetype(9);
        QTest::newRow("head and first line")
            << qsizetype(4) << QStringLiteral("ab\nc") << qsizetype(1) << qsizetype(6);
        QTest::newRow("last line and tail")
            << qsizetype(1) << QStringLiteral("a\nbcd") << qsizetype(5) << qsizetype(8);
        QTest::newRow("a line in between")
            << qsizetype(1) << QStringLiteral("a\nbcdefgh\ni") << qsizetype(1) << qsizetype(7);
        QTest::newRow("a break at each end")
            << qsizetype(3) << QStringLiteral("\nxy\n") << qsizetype(2) << qsizetype(3);
    }
    void longestLineAfterInsert()
    {
        QFETCH(qsizetype, head);
        QFETCH(QString, inserted);
        QFETCH(qsizetype, tail);
        QFETCH(qsizetype, longest);
        QCOMPARE(panes::longestLineAfterInsert(head, inserted, tail, QLatin1Char('\n')), longest);
    }

    // A text for a pane is refused only beyond the longest line shown.
    void checkedLongestLine()
    {
        const QString longest(panes::kLongestShownLine, QLatin1Char('x'));
        QCOMPARE(panes::checkedLongestLine(QStringLiteral("a\n") + longest + QStringLiteral("\nb")),
                 panes::kLongestShownLine);
        QVERIFY_THROWS_EXCEPTION(panes::LineTooLongToShow,
                                 panes::checkedLongestLine(longest + QLatin1Char('y')));
    }

    void documentTextComesBackExactly_data()
    {
        QTest::addColumn<QString>("documentText");
        QTest::addColumn<QString>("paneText");
        // QTextDocument ends blocks with U+2029, and that is what becomes a line feed. The next
        // rows demand that U+00A0 and U+2028 stay as they are, where QTextDocument::toPlainText
        // would give a space and a line feed.
        QTest::newRow("paragraphs") << QStringLiteral("a\u2029b\u2029") << QStringLiteral("a\nb\n");
        QTest::newRow("no-break space kept")
            << QStringLiteral("a\u00a0b") << QStringLiteral("a\u00a0b");
        QTest::newRow("line separator kept")
            << QStringLiteral("a\u2028b") << QStringLiteral("a\u2028b");
        QTest::newRow("NUL kept") << QString(QStringLiteral("a%1b")).arg(QChar(0))
                                  << QString(QStringLiteral("a%1b")).arg(QChar(0));
    }
    void documentTextComesBackExactly()
    {
        QFETCH(QString, documentText);
        QFETCH(QString, paneText);
        QCOMPARE(panes::fromDocumentText(documentText), paneText);
    }

    void charactersThePaneCannotKeep_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("canHold");
        QTest::newRow("plain") << QStringLiteral("<p>\u00e9\u20ac\u00a0\t\f</p>\n") << true;
        QTest::newRow("object mark") << QStringLiteral("a\ufffcb") << true;
        // A U+2029 in the text would come back as a line feed, as the paragraphs row above shows,
        // so the original could not be restored.
        QTest::newRow("paragraph separator") << QStringLiteral("a\u2029b") << false;
        // QTextDocument marks the start and end of a frame with U+FDD0 and U+FDD1, so they cannot
        // stand as plain text.
        QTest::newRow("frame start") << QStringLiteral("a\ufdd0b") << false;
        QTest::newRow("frame end") << QStringLiteral("a\ufdd1b") << false;
    }
    void charactersThePaneCannotKeep()
    {
        QFETCH(QString, text);
        QFETCH(bool, canHold);
        QCOMPARE(panes::paneCanHold(text), canHold);
    }

    void aFileThePaneCannotKeepIsRefused_data()
    {
        const QString characters =
            QStringLiteral("it holds characters that the text pane cannot keep");
        const QString wide =
            QStringLiteral("it is a UTF-16 or UTF-32 text, which the text pane cannot keep");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::newRow("paragraph separator") << QByteArray("one\xe2\x80\xa9two") << characters;
        // The length is passed because the text holds NUL bytes, at which a plain C string would
        // end: a two-byte mark and four two-byte characters make 10.
        QTest::newRow("UTF-16 LE") << QByteArray("\xff\xfe<\0p\0>\0\n\0", 10) << wide;
        QTest::newRow("UTF-16 BE") << QByteArray("\xfe\xff\0<\0p\0>\0\n", 10) << wide;
        QTest::newRow("UTF-32 BE") << QByteArray("\0\0\xfe\xff\0\0\0\n", 8) << wide;
    }
    void aFileThePaneCannotKeepIsRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("odd.htm"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        try {
            panes::readPaneFile(path);
            // Reached when nothing was thrown. QFAIL records the failure and returns, so the
            // handler below is for the refusal alone.
            QFAIL("the file was taken");
        } catch (const platform::PlatformError &error) {
            QCOMPARE(error.message(), QStringLiteral("Cannot open file %1: %2").arg(path, reason));
        }
    }

    void fileLabelNamesThePaneFileWhenTheSelectionMovedOn_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("paneFile");
        QTest::addColumn<QString>("label");
        QTest::newRow("same file") << "/site/a.htm"
                                   << "/site/a.htm"
                                   << "/site/a.htm";
        QTest::newRow("relative entry") << "a.htm"
                                        << "/site/a.htm"
                                        << "a.htm";
        // The entry resolves to the pane's file, so it counts as the same page, yet the label
        // keeps the spelling of the list.
        QTest::newRow("dotted entry") << "./sub/../a.htm"
                                      << "/site/a.htm"
                                      << "./sub/../a.htm";
        QTest::newRow("other page") << "/site/b.htm"
                                    << "/site/a.htm"
                                    << "/site/a.htm";
        QTest::newRow("no file loaded") << "/site/b.htm"
                                        << ""
                                        << "/site/b.htm";
    }
    void fileLabelNamesThePaneFileWhenTheSelectionMovedOn()
    {
        QFETCH(QString, entry);
        QFETCH(QString, paneFile);
        QFETCH(QString, label);
        QTemporaryDir site;
        QVERIFY(QDir().mkpath(site.filePath(QStringLiteral("sub"))));
        QDir::setCurrent(site.path());
        // Swaps the five characters of "/site" for the temporary folder, which is not known when
        // the rows are built. Relative and empty paths pass unchanged, the relative ones to be
        // resolved against the current directory set above.
        const auto inSite = [&](QString path) {
            return path.startsWith(QLatin1String("/site")) ? path.replace(0, 5, site.path()) : path;
        };
        QCOMPARE(panes::fileLabelText(inSite(entry), inSite(paneFile)), inSite(label));
    }
};

QTEST_GUILESS_MAIN(TestPaneText)
#include "tst_panetext.moc"
