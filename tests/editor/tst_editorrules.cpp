#include "editor/captions.h"
#include "editor/filedialogs.h"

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
        QCOMPARE(editor::openedCaption(QStringLiteral("/site/a.htm")),
                 QStringLiteral("Orvel Editor  -/site/a.htm"));
        QCOMPARE(editor::savedAsCaption(QStringLiteral("/site/sub/a b.htm")),
                 QStringLiteral("Vu Daveva - a b.htm"));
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
        QTest::newRow("dot in the folder only") << "/site.d/page"
                                                << "/site.d/page.htm";
        QTest::newRow("relative") << "page"
                                  << "page.htm";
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
        QCOMPARE(editor::folderOfChosenFile(dir.filePath(QStringLiteral("new.htm"))), dir.path());
        // A folder that is not there (or is a file) is left alone.
        QCOMPARE(editor::folderOfChosenFile(dir.filePath(QStringLiteral("file.txt/out.htm"))),
                 QString());
        QCOMPARE(editor::folderOfChosenFile(QString()), QString());
    }
};

QTEST_GUILESS_MAIN(TestEditorRules)
#include "tst_editorrules.moc"
