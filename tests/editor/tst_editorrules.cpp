// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/captions.h"
#include "editor/filedialogs.h"
#include "editor/tools.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The editor's rules that need no window.
class TestEditorRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void captions()
    {
        QCOMPARE(editor::emptyCaption(), QStringLiteral("Orvel Editor "));
        // An opened file appears with its full path, a saved one below with its file name only.
        // The two spaces before the dash are intended, as is the trailing space of the empty
        // caption above.
        QCOMPARE(editor::openedCaption(QStringLiteral("/site/a.htm")),
                 QStringLiteral("Orvel Editor  -/site/a.htm"));
        QCOMPARE(editor::savedAsCaption(QStringLiteral("/site/sub/a b.htm")),
                 QStringLiteral("Vu Daveva - a b.htm"));
        // The argument brings its own leading space, which is why two spaces follow the dots.
        QCOMPARE(editor::filledCaption(QStringLiteral(" Table of Contents")),
                 QStringLiteral("Orvel Editor ...  Table of Contents"));
        QCOMPARE(editor::saveNowQuestion(), QStringLiteral("File has changed. Save now?"));
        QCOMPARE(editor::saveNowOnClosingQuestion(),
                 QStringLiteral("File  has changed. Save now?"));
    }

    void dialogs()
    {
        const auto open = editor::openDialogRequest();
        const auto save = editor::saveDialogRequest();
        QCOMPARE(open.title, QStringLiteral("Open Text File"));
        QCOMPARE(save.title, QStringLiteral("Save Text File"));
        // Both dialogs must offer the same filters and default suffix; only the title and the
        // overwrite question are looked at separately.
        for (const auto &request : {open, save}) {
            QCOMPARE(request.filter,
                     QStringLiteral("HTML Files|*.htm*;shtml.*|Text Files|*.txt|All Files|*.*"));
            QCOMPARE(request.defaultSuffix, QStringLiteral("htm"));
        }
        QVERIFY(save.confirmOverwrite);
    }

    void defaultExtension_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::newRow("no extension") << "/site/page"
                                      << "/site/page.htm";
        QTest::newRow("htm") << "/site/page.htm"
                             << "/site/page.htm";
        QTest::newRow("other extension") << "/site/notes.txt"
                                         << "/site/notes.txt";
        // Only the last part of the path counts: the dot in "site.d" is no extension, so "page"
        // still gets ".htm".
        QTest::newRow("dot in the folder only") << "/site.d/page"
                                                << "/site.d/page.htm";
        QTest::newRow("relative") << "page"
                                  << "page.htm";
        // An empty name means a cancelled dialog and must stay empty. Turned into ".htm", it would
        // look like a chosen file.
        QTest::newRow("cancelled") << ""
                                   << "";
    }
    void defaultExtension()
    {
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        QCOMPARE(editor::withDefaultExtension(typed), saved);
    }

    void openedNameTakesTheDefaultExtensionOnlyWhereThatFileExists()
    {
        QTemporaryDir dir;
        const auto touch = [&](const QString &name) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        };
        touch(QStringLiteral("page.htm"));
        touch(QStringLiteral("readme"));
        // Three cases: "page" is missing but page.htm exists, so the extension is added; "readme"
        // exists as typed and is kept; for "none" neither exists and the name comes back
        // unchanged, so that an error can show what the user typed.
        QCOMPARE(editor::openedFileName(dir.filePath(QStringLiteral("page"))),
                 dir.filePath(QStringLiteral("page.htm")));
        QCOMPARE(editor::openedFileName(dir.filePath(QStringLiteral("readme"))),
                 dir.filePath(QStringLiteral("readme")));
        QCOMPARE(editor::openedFileName(dir.filePath(QStringLiteral("none"))),
                 dir.filePath(QStringLiteral("none")));
    }

    void folderOfChosenFile()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("file.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The chosen file need not exist, only its folder. In the next check the would-be folder
        // is the plain file created above, and the result is an empty string.
        QCOMPARE(editor::folderOfChosenFile(dir.filePath(QStringLiteral("new.htm"))), dir.path());
        // A folder that is not there (or is a file) is left alone.
        QCOMPARE(editor::folderOfChosenFile(dir.filePath(QStringLiteral("file.txt/out.htm"))),
                 QString());
        QCOMPARE(editor::folderOfChosenFile(QString()), QString());
    }

    // Positions as the editor has always counted them, with a line break as
    // the two characters CR LF.
    static qsizetype crLfPosition(const QString &text, qsizetype position)
    {
        // Adds one for each line break before the position. Qt Test does not run this function as
        // a test, although it stands among the slots, because it takes arguments and returns a
        // value.
        return position + text.left(position).count(QLatin1Char('\n'));
    }

    void scriptTags_data()
    {
        QTest::addColumn<bool>("block");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("caret"); // counted with CR LF
        const QString empty = QStringLiteral(
            "\n\n<SCRIPT LANGUAGE=\"JavaScript\">\n<!--//\n\n\n\n//-->\n</SCRIPT>\n\n");
        // The caret goes to the end of the inserted block: 60 characters with 10 line breaks give
        // 70.
        QTest::newRow("block") << true << QString() << empty << qsizetype(70);
        // The caret goes to the second of the three empty lines: 42 characters, 6 of them line
        // breaks, give 48.
        QTest::newRow("wrapping nothing") << false << QString() << empty << qsizetype(48);
        QTest::newRow("wrapping a word")
            << false << QStringLiteral("word")
            << QStringLiteral(
                   "\n\n<SCRIPT LANGUAGE=\"JavaScript\">\n<!--//\n\nword\n\n//-->\n</SCRIPT>\n\n")
            << qsizetype(48 + 4);
        // The selection "a\nb" has three characters but counts as four with CR LF, so the caret
        // lands on the same number as for "word".
        QTest::newRow("wrapping two lines")
            << false << QStringLiteral("a\nb")
            << QStringLiteral(
                   "\n\n<SCRIPT LANGUAGE=\"JavaScript\">\n<!--//\n\na\nb\n\n//-->\n</SCRIPT>\n\n")
            << qsizetype(48 + 4);
    }
    void scriptTags()
    {
        QFETCH(bool, block);
        QFETCH(QString, selected);
        QFETCH(QString, text);
        QFETCH(qsizetype, caret);
        const editor::Insertion insertion =
            block ? editor::scriptBlock() : editor::scriptTagsAround(selected);
        QCOMPARE(insertion.text, text);
        // The functions count a line break as one character, the table as two, so the caret is
        // converted before it is compared.
        QCOMPARE(crLfPosition(insertion.text, insertion.caret), caret);
        if (!block) // the start of the empty line above the closing comment
            QVERIFY(insertion.text.mid(insertion.caret).startsWith(QStringLiteral("\n//-->")));
    }

    void statusTexts()
    {
        // Lines and columns are counted from 0 inside and shown from 1. The column is the first
        // argument minus the second, plus one: 20 - 12 + 1 = 9. "Line:" has no space after the
        // colon, "Col: " has one.
        QCOMPARE(editor::lineStatus(0), QStringLiteral("Line:1"));
        QCOMPARE(editor::columnStatus(12, 12), QStringLiteral("Col: 1"));
        QCOMPARE(editor::lineStatus(41), QStringLiteral("Line:42"));
        QCOMPARE(editor::columnStatus(20, 12), QStringLiteral("Col: 9"));
        QCOMPARE(editor::printJobTitle(), QStringLiteral("My Document"));
    }
};

// No widgets are used, so a QCoreApplication is enough and the tests run without a display.
QTEST_GUILESS_MAIN(TestEditorRules)
#include "tst_editorrules.moc"
