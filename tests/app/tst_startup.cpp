// SPDX-License-Identifier: GPL-3.0-or-later
// The program's arguments and the folders and files dropped on its windows,
// through the real windows.
#include "app/startarguments.h"
#include "app/startfolder.h"
#include "app/tform1.h"
#include "chooser/tform2.h"
#include "editor/tform3.h"
#include "platform/writeprotection.h"
#include "scriptedprompter.h"
#include "testsite.h"
#include "ui/listbox.h"
#include "ui/savedindicator.h"
#include "unreadablefolder.h"
#include "windowinput.h"
#include "windowsfixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QUrl>

using platform::Answer;
using Kind = StartRequest::Kind;

namespace {

// A drag of these paths from a file manager, brought over `target` and let
// go there unless `release` is false. Whether the target took it.
bool dragPaths(QWidget *target, const QList<QUrl> &urls, bool release = true)
{
    QMimeData data;
    data.setUrls(urls);
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted() || !release)
        return enter.isAccepted();
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &drop);
    // What the window does with a drop comes once the drag has ended.
    QCoreApplication::processEvents();
    return drop.isAccepted();
}

bool dragPath(QWidget *target, const QString &path, bool release = true)
{
    return dragPaths(target, {QUrl::fromLocalFile(path)}, release);
}

QString withSlash(const QString &folder)
{
    return folder + QLatin1Char('/');
}

} // namespace

class TestStartup : public WindowsTest
{
    Q_OBJECT

    // A site of two pages and a text file.
    static void writeSite(const TestSite &site)
    {
        site.write(QStringLiteral("b.html"), "<title>B</title>");
        site.write(QStringLiteral("a.htm"), "<title>A</title>");
        site.write(QStringLiteral("notes.txt"), "notes");
    }

private Q_SLOTS:
    void init() { QVERIFY(startWindows()); }
    void cleanup() { endWindows(); }

    void readsTheArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("folder");
        QTest::newRow("none") << QStringList() << int(Kind::Window) << QString();
        QTest::newRow("folder") << QStringList{"site"} << int(Kind::Window) << "site";
        QTest::newRow("help") << QStringList{"--help"} << int(Kind::Help) << QString();
        QTest::newRow("-h after a folder")
            << QStringList{"site", "-h"} << int(Kind::Help) << QString();
        QTest::newRow("help wins over an unknown option")
            << QStringList{"--bogus", "--help"} << int(Kind::Help) << QString();
        QTest::newRow("version") << QStringList{"--version"} << int(Kind::Version) << QString();
        QTest::newRow("-v") << QStringList{"-v"} << int(Kind::Version) << QString();
        QTest::newRow("unknown option")
            << QStringList{"--bogus"} << int(Kind::UsageError) << QString();
        QTest::newRow("two folders") << QStringList{"a", "b"} << int(Kind::UsageError) << QString();
        QTest::newRow("a folder named like an option after --")
            << QStringList{"--", "--help"} << int(Kind::Window) << "--help";
        QTest::newRow("a lone dash is a name") << QStringList{"-"} << int(Kind::Window) << "-";
    }
    void readsTheArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, kind);
        QFETCH(QString, folder);
        const StartRequest request = readStartArguments(arguments);
        QCOMPARE(int(request.kind), kind);
        QCOMPARE(request.folder, folder);
        QCOMPARE(request.usageProblem.isEmpty(), kind != int(Kind::UsageError));
    }

    // The installed program answers without a display and shows no window.
    void helpAndVersionPrintAndEnd_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("starts");
        QTest::newRow("--help") << "--help"
                                << "Usage: zephrane [FOLDER | PROJECT-FOLDER]\n";
        QTest::newRow("--version") << "--version"
                                   << "zephrane 1.05\n";
    }
    void helpAndVersionPrintAndEnd()
    {
        QFETCH(QString, option);
        QFETCH(QString, starts);
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(display));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(ZEPHRANE_PROGRAM), {option});
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(QString::fromLocal8Bit(program.readAllStandardOutput()).startsWith(starts));
        QCOMPARE(program.readAllStandardError(), QByteArray());
    }

    void anUnknownOptionIsAUsageError()
    {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(ZEPHRANE_PROGRAM), {QStringLiteral("--bogus")});
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitCode(), 1);
        QVERIFY(program.readAllStandardError().contains(
            "zephrane: unknown option --bogus (see zephrane --help)\n"));
    }

    void aFolderArgumentIsTakenInAsTheChoosersOk()
    {
        TestSite site;
        writeSite(site);
        openFolderArgumentWhenShown(site.path());
        // Once the window is up and the events run.
        QCOMPARE(Form1->ListBox1->count(), 0);
        QTRY_COMPARE(Form1->ListBox1->count(), 2);
        QCOMPARE(Form1->ListBox1->entries(),
                 (QStringList{site.file("a.htm"), site.file("b.html")}));
        QCOMPARE(Form1->ListBox2->entries(), Form1->ListBox1->entries());
        QCOMPARE(Form1->Edit2->text(), withSlash(site.path()));
        QCOMPARE(Form2->folder(), site.path());
        QCOMPARE(Form1->Label1->text(), site.path());
        QCOMPARE(QDir::currentPath(), site.path());
        QVERIFY(!Form2->isVisible());
        QVERIFY(Form1->WriteCodeButton->isEnabled());
        QCOMPARE(Form1->Label7->text(), QStringLiteral("Project Not Saved .."));
    }

    void aProjectFolderLoadsItsProject()
    {
        TestSite site;
        writeSite(site);
        site.write(QStringLiteral("l1"), "/site/one.htm\r\n/site/two.htm\r\n");
        site.write(QStringLiteral("l2"), "One\r\nTwo\r\n");
        openFolderArgument(site.path());
        QCOMPARE(Form1->ListBox1->entries(), (QStringList{"/site/one.htm", "/site/two.htm"}));
        QCOMPARE(Form1->ListBox2->entries(), (QStringList{"One", "Two"}));
        // Saved there again, and the project's folder is that one.
        QCOMPARE(QDir::currentPath(), site.path());
        QCOMPARE(Form1->Label1->text(), site.path());
        // As Load Project: no command enabled, the indicator untouched.
        QVERIFY(!Form1->WriteCodeButton->isEnabled());
        QCOMPARE(Form1->Label7->text(), QString());
    }

    void aFolderWithOnlyOneProjectFileIsAFolderOfPages()
    {
        TestSite site;
        writeSite(site);
        site.write(QStringLiteral("l1"), "/site/one.htm\r\n");
        openFolderArgument(site.path());
        QCOMPARE(Form1->ListBox1->entries(),
                 (QStringList{site.file("a.htm"), site.file("b.html")}));
    }

    void aBadArgumentIsToldInTheErrorBox_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << "missing";
        QTest::newRow("a file") << "file";
        QTest::newRow("unreadable") << "unreadable";
    }
    void aBadArgumentIsToldInTheErrorBox()
    {
        QFETCH(QString, kind);
        TestSite site;
        writeSite(site);
        UnreadableFolder unreadable(site.path(), QStringLiteral("deep"));
        QString path = site.file(QStringLiteral("missing"));
        QString message = QStringLiteral("Cannot open folder %1.").arg(path);
        if (kind == QLatin1String("file")) {
            path = site.file(QStringLiteral("a.htm"));
            message = QStringLiteral("%1 is not a folder.").arg(path);
        } else if (kind == QLatin1String("unreadable")) {
            QVERIFY(unreadable.isValid());
            path = unreadable.path();
            message = QStringLiteral("Cannot open folder %1.").arg(path);
        }
        const QString current = QDir::currentPath();
        prompter.expectError(message);
        openFolderArgument(path);
        QVERIFY(prompter.allAnswered());
        QCOMPARE(Form1->ListBox1->count(), 0);
        QCOMPARE(QDir::currentPath(), current);
        // The program goes on as usual.
        openFolderArgument(site.path());
        QCOMPARE(Form1->ListBox1->count(), 2);
    }

    void aFolderDroppedOnTheMainWindowIsTakenIn()
    {
        TestSite site;
        writeSite(site);
        // Over a text box and over a pane too, which would otherwise take the
        // path as text.
        for (QWidget *target : {static_cast<QWidget *>(Form1), static_cast<QWidget *>(Form1->Edit2),
                                Form1->RichEdit2->viewport()})
            QVERIFY(dragPath(target, site.path(), false));
        QVERIFY(dragPath(Form1->RichEdit2->viewport(), site.path()));
        QCOMPARE(Form1->ListBox1->entries(),
                 (QStringList{site.file("a.htm"), site.file("b.html")}));
        QCOMPARE(Form1->Edit2->text(), withSlash(site.path()));
        QCOMPARE(Form1->RichEdit2->toPlainText(), QString());
    }

    void aDropOnAnUnsavedProjectAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("pages");
        QTest::newRow("No keeps the project") << int(Answer::No) << 1;
        QTest::newRow("Yes takes the folder in") << int(Answer::Yes) << 3;
    }
    void aDropOnAnUnsavedProjectAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(int, pages);
        TestSite site;
        writeSite(site);
        const QString one = site.write(QStringLiteral("one/x.htm"), "<title>X</title>");
        openFolderArgument(QFileInfo(one).path());
        // A description typed and not saved yet.
        clickRow(Form1->ListBox1, 0);
        Form1->Edit1->setText(QStringLiteral("Typed"));
        Form1->Button2Click();
        QVERIFY(ui::showsProjectNotSaved(Form1->Label7));
        prompter.answerConfirm(Answer(answer),
                               QStringLiteral("The project is not saved. Take the pages of %1 "
                                              "into it all the same?")
                                   .arg(site.path()));
        QVERIFY(dragPath(Form1, site.path()));
        QVERIFY(prompter.allAnswered());
        QCOMPARE(Form1->ListBox1->count(), pages);
        QCOMPARE(Form1->ListBox2->entry(0) == QLatin1String("Typed"), pages == 1);
    }

    void aSavedProjectTakesADropWithoutAQuestion()
    {
        TestSite site;
        writeSite(site);
        openFolderArgument(site.path());
        Form1->SaveProjectButtonClick();
        QVERIFY(dragPath(Form1, site.path()));
        QCOMPARE(Form1->ListBox1->count(), 4);
    }

    void whatIsNoFolderIsRefusedByTheMainWindow_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("a file") << "file";
        QTest::newRow("two folders") << "two";
        QTest::newRow("a web address") << "address";
    }
    void whatIsNoFolderIsRefusedByTheMainWindow()
    {
        QFETCH(QString, what);
        TestSite site;
        writeSite(site);
        QList<QUrl> urls{QUrl::fromLocalFile(site.file(QStringLiteral("a.htm")))};
        if (what == QLatin1String("two"))
            urls = {QUrl::fromLocalFile(site.path()), QUrl::fromLocalFile(QDir::tempPath())};
        else if (what == QLatin1String("address"))
            urls = {QUrl(QStringLiteral("https://example.org/site/"))};
        for (QWidget *target : {static_cast<QWidget *>(Form1), static_cast<QWidget *>(Form1->Edit1),
                                Form1->RichEdit1->viewport()})
            QVERIFY(!dragPaths(target, urls));
        QCOMPARE(Form1->ListBox1->count(), 0);
        QCOMPARE(Form1->Edit1->text(), QString());
    }

    void aTextDragStillGoesIntoATextBox()
    {
        QMimeData data;
        data.setText(QStringLiteral("words"));
        QDragEnterEvent enter(Form1->Edit1->rect().center(), Qt::CopyAction, &data, Qt::LeftButton,
                              {});
        QApplication::sendEvent(Form1->Edit1, &enter);
        QVERIFY(enter.isAccepted());
    }

    void aFileDroppedOnTheEditorOpensAsOpenDoes_data()
    {
        QTest::addColumn<int>("answer"); // to "File has changed. Save now?", -1 for none
        QTest::addColumn<bool>("opened");
        QTest::newRow("unchanged text") << -1 << true;
        QTest::newRow("No drops the changes") << int(Answer::No) << true;
        QTest::newRow("Cancel keeps the text") << int(Answer::Cancel) << false;
    }
    void aFileDroppedOnTheEditorOpensAsOpenDoes()
    {
        QFETCH(int, answer);
        QFETCH(bool, opened);
        TestSite site;
        const QString page = site.write(QStringLiteral("page.htm"), "<p>dropped</p>\n");
        showEditor();
        Form3->setNewText(QStringLiteral("typed"));
        Form3->setModified(answer >= 0);
        if (answer >= 0)
            prompter.answerConfirm(Answer(answer), QStringLiteral("File has changed. Save now?"));
        QVERIFY(dragPath(Form3->RichEdit1->viewport(), page));
        QVERIFY(prompter.allAnswered());
        QCOMPARE(Form3->RichEdit1->toPlainText(),
                 opened ? QStringLiteral("<p>dropped</p>\n") : QStringLiteral("typed"));
        if (opened) {
            QCOMPARE(Form3->windowTitle(), QStringLiteral("Orvel Editor  -") + page);
            QCOMPARE(Form3->Label1->text(), page);
            QVERIFY(!Form3->isModified());
            QCOMPARE(QDir::currentPath(), site.path());
        }
        Form3->setModified(false);
        Form3->hide();
    }

    void aReadOnlyFileDroppedOnTheEditorIsRefusedAndTheTextStays()
    {
        TestSite site;
        const QString page = site.write(QStringLiteral("page.htm"), "<p>locked</p>\n");
        QFile(page).setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadUser);
        if (!platform::isWriteProtected(page))
            QSKIP("the file system lets this user write to read-only files");
        Form3->setNewText(QStringLiteral("typed"));
        Form3->setModified(true);
        prompter.expectError(QStringLiteral("Cannot open %1 for editing: the file is read-only. "
                                            "Choose another file.")
                                 .arg(page));
        QVERIFY(dragPath(Form3->RichEdit1->viewport(), page));
        QCOMPARE(Form3->RichEdit1->toPlainText(), QStringLiteral("typed"));
        QVERIFY(Form3->isModified());
        Form3->setModified(false);
    }

    void theEditorRefusesFoldersAndSeveralFiles()
    {
        TestSite site;
        const QString a = site.write(QStringLiteral("a.htm"), "a");
        const QString b = site.write(QStringLiteral("b.htm"), "b");
        Form3->setNewText(QStringLiteral("typed"));
        QVERIFY(!dragPath(Form3->RichEdit1->viewport(), site.path()));
        QVERIFY(!dragPaths(Form3, {QUrl::fromLocalFile(a), QUrl::fromLocalFile(b)}));
        QCOMPARE(Form3->RichEdit1->toPlainText(), QStringLiteral("typed"));
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
