// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/forms.h"
#include "app/tform1.h"
#include "editor/tform3.h"
#include "scriptedprompter.h"
#include "testsite.h"
#include "ui/listbox.h"
#include "windowsfixture.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextDocument>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using platform::Answer;

namespace {

// The two questions differ by one space: the one asked when the window closes has two spaces after
// "File". They are kept apart so that a change to either wording shows up as a failure.
const QString kSaveNow = QStringLiteral("File has changed. Save now?");
const QString kSaveNowOnClosing = QStringLiteral("File  has changed. Save now?");

} // namespace

// The editor's file commands and the modified-file prompt.
class TestEditorFiles : public WindowsTest
{
    Q_OBJECT

    // Opens the file through the editor's open dialog.
    void openInEditor(const QString &path)
    {
        // The answer has to be queued before the click, since the dialog is asked for inside
        // Button1Click. Queued answers are used up in order, so a caller with further questions to
        // answer queues them around this call accordingly.
        prompter.answerOpenFile(path);
        Form3->Button1Click();
        // A failing QCOMPARE returns from this helper only; the calling test is marked as failed
        // but runs on. The same holds for the check at the end of edit().
        QCOMPARE(Form3->rememberedFileName(), path);
    }

    // Types at the very start of the text, so the expected result is the typed text followed by
    // what was there: "typed " on a file holding "old" gives "typed old". The insertion goes
    // through the text pane like a user's typing and so marks the text as modified, which later
    // prompts depend on.
    void edit(const QString &typed)
    {
        QTextCursor cursor = Form3->RichEdit1->textCursor();
        cursor.movePosition(QTextCursor::Start);
        Form3->RichEdit1->setTextCursor(cursor);
        Form3->RichEdit1->insertPlainText(typed);
        QVERIFY(Form3->isModified());
    }

private Q_SLOTS:
    void init()
    {
        makeSite();
        QVERIFY(startWindows(false));
    }

    void cleanup() { endWindows(); }

    void modifiedFilePrompt_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("hasFile");
        QTest::addColumn<bool>("nameGiven");
        QTest::addColumn<bool>("saveFails");
        // Four commands times six situations make 24 rows. "closing" stands for closing the window
        // itself, as opposed to the Close command, which only closes the file.
        for (const char *command : {"New", "Open", "Close", "closing"}) {
            // Starts a row with its name and the command column, then hands the row back so that
            // the caller can stream the remaining four values. These must come in the order of the
            // addColumn calls above: answer, hasFile, nameGiven, saveFails.
            const auto row = [&](const char *what) -> QTestData & {
                return QTest::addRow("%s, %s", command, what) << QString::fromLatin1(command);
            };
            row("Yes with a file") << Answer::Yes << true << false << false;
            row("Yes, no file, name given") << Answer::Yes << false << true << false;
            row("Yes, no file, dialog cancelled") << Answer::Yes << false << false << false;
            row("Yes, the save fails") << Answer::Yes << true << false << true;
            row("No") << Answer::No << true << false << false;
            row("Cancel") << Answer::Cancel << true << false << false;
        }
    }
    // A failed save stops the command as Cancel does, after the error box,
    // and so does a save dialog cancelled after Yes: the text is not dropped.
    void modifiedFilePrompt()
    {
        QFETCH(QString, command);
        QFETCH(Answer, answer);
        QFETCH(bool, hasFile);
        QFETCH(bool, nameGiven);
        QFETCH(bool, saveFails);
        // This file is written in each row but opened only when hasFile is set. In the other rows
        // it acts as a bystander that must still hold "old" at the end.
        const QString file = site->write(QStringLiteral("old.htm"), "old");
        const QString named = site->file(QStringLiteral("named.htm"));
        if (hasFile)
            openInEditor(file);
        // A plain file stands where the path needs a folder, so nothing can be created at
        // file.txt/out.htm. This makes the save fail without depending on permissions.
        site->write(QStringLiteral("file.txt"), "a file, not a folder");
        const QString bad = site->file(QStringLiteral("file.txt/out.htm"));
        // The text was loaded from old.htm, but the editor is now told that its file is the
        // impossible one. A Yes therefore goes straight to a failing write, with no save dialog in
        // between.
        if (saveFails)
            Form3->setRememberedFileName(bad);
        // The state to compare with is taken after the name change and the edit. In the failing
        // row the remembered name is thus the impossible path, and the expected text includes
        // "typed ".
        const QString remembered = Form3->rememberedFileName();
        edit(QStringLiteral("typed "));
        const QString before = Form3->text();
        const QString caption = Form3->windowTitle();
        Form3->show();

        // From here to the command the script is queued in the order the user would meet it: the
        // question, the save dialog if there is no file name yet, the error box if the write
        // fails, and last the open dialog.
        prompter.answerConfirm(answer,
                               command == QLatin1String("closing") ? kSaveNowOnClosing : kSaveNow);
        // An empty name is how the script cancels a file dialog.
        if (answer == Answer::Yes && !hasFile)
            prompter.answerSaveFile(nameGiven ? named : QString());
        if (saveFails)
            prompter.expectError(QStringLiteral("Cannot create file %1.").arg(bad));
        const bool dialogCancelled = answer == Answer::Yes && !hasFile && !nameGiven;
        // The command is carried out after No, or after a Yes whose save succeeded. Yes without a
        // file and with a cancelled dialog makes dialogCancelled true, so goesOn is false and the
        // editor must look exactly as before.
        const bool goesOn = answer != Answer::Cancel && !saveFails && !dialogCancelled;
        // Open shows its own dialog only once the question is settled. It is cancelled here, which
        // leaves an empty editor, so New, Open and Close can share the same final checks.
        if (command == QLatin1String("Open") && goesOn)
            prompter.answerOpenFile(QString());
        if (command == QLatin1String("New"))
            Form3->New1->trigger();
        else if (command == QLatin1String("Open"))
            Form3->Open1->trigger();
        else if (command == QLatin1String("Close"))
            Form3->Close1->trigger();
        else
            Form3->close();

        const bool saved = answer == Answer::Yes && (hasFile || nameGiven) && !saveFails;
        // Only a successful save to the editor's own file changes old.htm. With "No" it stays
        // "old", and with a newly chosen name the text goes to named.htm instead, which the next
        // check covers.
        QCOMPARE(TestSite::read(file), QByteArray(saved && hasFile ? "typed old" : "old"));
        QCOMPARE(QFileInfo::exists(named), saved && !hasFile);
        // A stopped command must leave no trace: text, caption, file name and the modified mark
        // all stay, and the window remains open even when it was asked to close.
        if (!goesOn) {
            QCOMPARE(Form3->text(), before);
            QCOMPARE(Form3->windowTitle(), caption);
            QCOMPARE(Form3->rememberedFileName(), remembered);
            QVERIFY(Form3->isModified());
            QVERIFY(Form3->isVisible());
        } else if (command == QLatin1String("closing")) {
            QVERIFY(!Form3->isVisible());
            QCOMPARE(Form3->text(), before); // kept for the next showing
        } else {
            QCOMPARE(Form3->text(), QString());
            QVERIFY(!Form3->isModified());
            QCOMPARE(Form3->windowTitle(), QStringLiteral("Orvel Editor "));
        }
    }

    void openLoadsTheChosenFile()
    {
        // The file has a CR LF line break, while the editor's text has a plain LF. The subfolder
        // makes it visible that opening a file also moves the current folder to where the file
        // lies.
        const QString path = site->write(QStringLiteral("sub/page.htm"), "<p>\r\nhi");
        openInEditor(path);
        QCOMPARE(Form3->text(), QStringLiteral("<p>\nhi"));
        QVERIFY(!Form3->isModified());
        QCOMPARE(Form3->windowTitle(), QStringLiteral("Orvel Editor  -") + path);
        QCOMPARE(Form3->Label1->text(), path);
        QCOMPARE(QDir::currentPath(), QFileInfo(path).absolutePath());
        const auto request = prompter.seen.constLast().request;
        QCOMPARE(request.title, QStringLiteral("Open Text File"));
        QCOMPARE(request.filter,
                 QStringLiteral("HTML Files|*.htm*;shtml.*|Text Files|*.txt|All Files|*.*"));
        QCOMPARE(request.defaultSuffix, QStringLiteral("htm"));
    }

    void openCancelledLeavesAnEmptyTextWithoutFile()
    {
        const QString path = site->write(QStringLiteral("page.htm"), "text");
        openInEditor(path);
        prompter.answerOpenFile(QString());
        Form3->Button1Click();
        QCOMPARE(Form3->text(), QString());
        QCOMPARE(Form3->windowTitle(), QStringLiteral("Orvel Editor "));
        // The label keeps the earlier path although the editor no longer has a file. The save
        // below proves that the label is not what decides where to write: it asks for a name
        // instead of using that path.
        QCOMPARE(Form3->Label1->text(), path);
        prompter.answerSaveFile(QString());
        Form3->Button2Click(); // asks for a name
        QCOMPARE(prompter.seen.constLast().kind, ScriptedPrompter::Kind::SaveFile);
    }

    // Each ends with an empty editor without a file. A read-only file, or one
    // in a write-protected folder, is refused as the dialog refuses it, and
    // the dialog asks again (cancelled here).
    void openFailures_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("fileMode");
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<QString>("message");
        const int rw = 0644, rwx = 0755;
        // Empty bytes mark the row in which no file is written at all. In the messages %1 is
        // replaced by the path when the test runs.
        QTest::newRow("missing file")
            << QByteArray() << rw << rwx << QStringLiteral("Cannot open file %1.");
        // The three escaped bytes are U+2029 in UTF-8, the paragraph separator. The file is valid
        // UTF-8, so it is refused for what the text pane can hold and not for its encoding.
        QTest::newRow("paragraph separator")
            << QByteArray("a\xe2\x80\xa9z") << rw << rwx
            << QStringLiteral(
                   "Cannot open file %1: it holds characters that the text pane cannot keep.");
        // The literal is split because "\xfe" directly followed by "a" would be read as one longer
        // hex escape. The length is given because the bytes include NULs, at the first of which
        // QByteArray would otherwise stop.
        QTest::newRow("UTF-16")
            << QByteArray("\xff\xfe"
                          "a\0\n\0",
                          6)
            << rw << rwx
            << QStringLiteral("Cannot open file %1: it is a UTF-16 or UTF-32 text, which the "
                              "text pane cannot keep.");
        QTest::newRow("read-only file")
            << QByteArray("x") << 0444 << rwx
            << QStringLiteral(
                   "Cannot open %1 for editing: the file is read-only. Choose another file.");
        QTest::newRow("write-protected folder")
            << QByteArray("x") << rw << 0555
            << QStringLiteral("Cannot open %1 for editing: its folder is write-protected. "
                              "Choose another file.");
    }
    void openFailures()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, fileMode);
        QFETCH(int, folderMode);
        QFETCH(QString, message);
        // A file is opened first, so that the checks at the end can tell an emptied editor from
        // one that was never filled.
        const QString earlier = site->write(QStringLiteral("earlier.htm"), "earlier");
        openInEditor(earlier);
        const QString path = bytes.isEmpty() ? site->file(QStringLiteral("sub/gone.htm"))
                                             : site->write(QStringLiteral("sub/odd.htm"), bytes);
        const QString folder = site->file(QStringLiteral("sub"));
        // In the missing-file row nothing has been written to "sub", yet the folder must exist for
        // its mode to be set below.
        QVERIFY(QDir().mkpath(folder));
        // An octal mode as Qt's permissions (owner bits for the user too).
        const auto setMode = [](const QString &name, int mode) {
            // Qt keeps each group of permissions in its own hex digit: owner, user, group, other.
            // Octal 0644 splits into 6, 4 and 4 and becomes 0x6644; 0444 becomes 0x4444. The owner
            // digit is used twice to fill both the owner and the user place.
            const int owner = (mode >> 6) & 7, group = (mode >> 3) & 7, other = mode & 7;
            return QFile::setPermissions(
                name,
                QFileDevice::Permissions((owner << 12) | (owner << 8) | (group << 4) | other));
        };
        // The file is already written when the folder loses its write permission; the other way
        // round it could not be created. A missing file has no mode to set.
        QVERIFY(bytes.isEmpty() || setMode(path, fileMode));
        QVERIFY(setMode(folder, folderMode));
        // Only the two permission refusals bring the dialog back, and their messages are
        // recognised by this phrase. Those rows need a second, cancelling answer; the others end
        // after the error box.
        const bool asksAgain = message.contains(QLatin1String("Choose another file"));
        prompter.answerOpenFile(path).expectError(message.arg(path));
        if (asksAgain)
            prompter.answerOpenFile(QString());
        Form3->Button1Click();
        // Files in a folder without write permission cannot be deleted, so the mode is restored.
        // This comes before the comparisons, because a failing one leaves the test at once.
        QVERIFY(setMode(folder, 0755));
        QCOMPARE(Form3->text(), QString());
        QCOMPARE(Form3->windowTitle(), QStringLiteral("Orvel Editor "));
        QCOMPARE(Form3->rememberedFileName(), QString());
        QCOMPARE(Form3->Label1->text(), earlier);
    }

    // After a refused file the dialog asks again and takes the next one.
    void openTakesTheFileChosenAfterARefusal()
    {
        const QString locked = site->write(QStringLiteral("locked.htm"), "locked");
        QVERIFY(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ReadUser));
        const QString page = site->write(QStringLiteral("page.htm"), "page");
        // The order is refused file, error box, next choice. The wording of the error is left to
        // openFailures.
        prompter.answerOpenFile(locked).expectError().answerOpenFile(page);
        Form3->Button1Click();
        QCOMPARE(Form3->text(), QStringLiteral("page"));
        QCOMPARE(Form3->rememberedFileName(), page);
        QCOMPARE(Form3->windowTitle(), QStringLiteral("Orvel Editor  -") + page);
    }

    // The closed file is no longer the editor's: Save asks for a name
    // instead of writing the new text over it.
    void closeThenSaveAsksForAName()
    {
        const QString path = site->write(QStringLiteral("page.htm"), "first");
        openInEditor(path);
        // No answer is queued for the modified-file question, as the text has not been edited
        // since it was opened.
        Form3->Close1Click();
        QCOMPARE(Form3->text(), QString());
        QCOMPARE(Form3->windowTitle(), QStringLiteral("Orvel Editor "));
        edit(QStringLiteral("second"));
        const QString chosen = site->file(QStringLiteral("second.htm"));
        prompter.answerSaveFile(chosen);
        Form3->Save1->trigger();
        // Both files are checked: the closed one must keep its old bytes, and the chosen one must
        // hold only the text typed after the close.
        QCOMPARE(TestSite::read(path), QByteArray("first"));
        QCOMPARE(TestSite::read(chosen), QByteArray("second"));
        QVERIFY(!Form3->isModified());
    }

    void newThenSaveAsksForAName()
    {
        const QString old = site->write(QStringLiteral("old.htm"), "old");
        openInEditor(old);
        Form3->New1Click();
        QCOMPARE(Form3->Label1->text(), old);
        edit(QStringLiteral("new page"));
        const QString chosen = site->file(QStringLiteral("new.htm"));
        prompter.answerSaveFile(chosen);
        Form3->Button2Click();
        const auto request = prompter.seen.constLast().request;
        QCOMPARE(request.title, QStringLiteral("Save Text File"));
        QCOMPARE(request.fileName, QString()); // nothing to propose
        QVERIFY(request.confirmOverwrite);
        QCOMPARE(TestSite::read(chosen), QByteArray("new page"));
        QCOMPARE(TestSite::read(old), QByteArray("old"));
        // After a save under a new name the caption shows just the file name, whereas after
        // opening it shows the whole path. The label has the full path in both cases.
        QCOMPARE(Form3->windowTitle(), QStringLiteral("Vu Daveva - new.htm"));
        QCOMPARE(Form3->Label1->text(), chosen);
    }

    void saveAsAddsTheExtensionAndMovesToTheFolder()
    {
        const QString old = site->write(QStringLiteral("old.htm"), "old");
        openInEditor(old);
        QVERIFY(QDir(site->path()).mkdir(QStringLiteral("out")));
        // The name is given without an extension, and "out" is created first because the save is
        // expected to make it the current folder. The file must then appear as out/page.htm, and
        // label and remembered name must carry that completed name too.
        prompter.answerSaveFile(site->file(QStringLiteral("out/page")));
        Form3->SaveAs1->trigger();
        const QString saved = site->file(QStringLiteral("out/page.htm"));
        QCOMPARE(prompter.seen.constLast().request.fileName, old); // proposed
        QCOMPARE(TestSite::read(saved), QByteArray("old"));
        QCOMPARE(Form3->windowTitle(), QStringLiteral("Vu Daveva - page.htm"));
        QCOMPARE(Form3->Label1->text(), saved);
        QCOMPARE(Form3->rememberedFileName(), saved);
        QCOMPARE(QDir::currentPath(), site->file(QStringLiteral("out")));
    }

    // After a failed Save As the editor still names the file it shows, and a
    // later Save writes there, never to the refused name.
    void saveAsThatCannotCreateTheFile()
    {
        const QString old = site->write(QStringLiteral("old.htm"), "old");
        openInEditor(old);
        edit(QStringLiteral("changed "));
        site->write(QStringLiteral("file.txt"), "a file, not a folder");
        const QString bad = site->file(QStringLiteral("file.txt/out.htm"));
        prompter.answerSaveFile(bad).expectError(QStringLiteral("Cannot create file %1.").arg(bad));
        Form3->Button3Click();
        QVERIFY(Form3->isModified());
        QCOMPARE(Form3->windowTitle(), QStringLiteral("Orvel Editor  -") + old);
        QCOMPARE(Form3->Label1->text(), old);
        QCOMPARE(Form3->rememberedFileName(), old);
        // No save dialog is queued here: the editor still has old.htm as its file, so Save writes
        // without asking.
        Form3->Button2Click();
        QCOMPARE(TestSite::read(old), QByteArray("changed old"));
        QVERIFY(!Form3->isModified());
    }

    // Save As onto what is there: a FIFO or a device stays one (the bytes
    // reach the FIFO's reader), a page of two names is one file still, seen
    // new under both, and a page given to another owner keeps its owner,
    // group and mode.
    void saveAsKeepsWhatIsThere_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("device") << "device";
        QTest::newRow("second hard link") << "hard link";
        QTest::newRow("another owner's page") << "owner";
        // A link stays a link, and the page it leads to is written, also
        // through a chain of links. One that leads nowhere yet makes its
        // page where it leads, as a careful editor does: the link is the
        // user's arrangement (into the folder a site is published from,
        // say), and a file put in its place would quietly undo it.
        QTest::newRow("chain of links") << "chain";
        QTest::newRow("link to no page yet") << "dangling";
    }
    void saveAsKeepsWhatIsThere()
    {
        QFETCH(QString, kind);
        const QString target = site->file(QStringLiteral("target.htm"));
        const QByteArray name = QFile::encodeName(target);
        const QString other = site->file(QStringLiteral("other.htm"));
        std::unique_ptr<QFile> reader;
        if (kind == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(name.constData(), 0644), 0);
            const int handle = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
            QVERIFY(handle >= 0);
            reader = std::make_unique<QFile>();
            QVERIFY(reader->open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
        } else if (kind == QLatin1String("device")) {
            if (::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
                QSKIP("no right to make a device node here");
        } else if (kind == QLatin1String("chain")) {
            site->write(QStringLiteral("pages/page.htm"), "old");
            QVERIFY(QFile::link(QStringLiteral("pages/page.htm"), other));
            QVERIFY(QFile::link(QStringLiteral("other.htm"), target));
        } else if (kind == QLatin1String("dangling")) {
            QVERIFY(QFile::link(QStringLiteral("pages/new.htm"), target));
            QVERIFY(QDir().mkpath(site->file(QStringLiteral("pages"))));
        } else if (kind == QLatin1String("hard link")) {
            site->write(QStringLiteral("target.htm"), "old");
            QCOMPARE(::link(name.constData(), QFile::encodeName(other).constData()), 0);
        } else {
            if (::geteuid() != 0)
                QSKIP("giving a file to another owner takes the superuser");
            site->write(QStringLiteral("target.htm"), "old");
            QCOMPARE(::chown(name.constData(), 4242, 4343), 0);
            QCOMPARE(::chmod(name.constData(), 0604), 0);
        }
        struct stat before = {};
        QCOMPARE(::lstat(name.constData(), &before), 0);

        Form3->New1Click();
        edit(QStringLiteral("new page"));
        prompter.answerSaveFile(target);
        Form3->SaveAs1->trigger();
        QVERIFY(!Form3->isModified());
        QCOMPARE(Form3->Label1->text(), target);

        struct stat after = {};
        QCOMPARE(::lstat(name.constData(), &after), 0);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_uid, before.st_uid);
        QCOMPARE(after.st_gid, before.st_gid);
        if (kind == QLatin1String("fifo"))
            QCOMPARE(reader->readAll(), QByteArray("new page"));
        if (kind == QLatin1String("hard link"))
            QCOMPARE(TestSite::read(other), QByteArray("new page"));
        if (kind == QLatin1String("owner"))
            QCOMPARE(TestSite::read(target), QByteArray("new page"));
        if (kind == QLatin1String("chain"))
            QCOMPARE(TestSite::read(site->file(QStringLiteral("pages/page.htm"))),
                     QByteArray("new page"));
        if (kind == QLatin1String("dangling"))
            QCOMPARE(TestSite::read(site->file(QStringLiteral("pages/new.htm"))),
                     QByteArray("new page"));
        if (kind != QLatin1String("owner"))
            QCOMPARE(after.st_ino, before.st_ino);
    }

    void savingAnUneditedFileKeepsItsBytes_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"utf8.htm", "utf8bom.htm", "cp1252.htm", "badutf8.htm", "nul.htm"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void savingAnUneditedFileKeepsItsBytes()
    {
        QFETCH(QString, name);
        const QByteArray original = TestSite::read(QStringLiteral(PANE_FIXTURES_DIR "/") + name);
        // An empty fixture would let the comparisons below pass without proving anything.
        QVERIFY(!original.isEmpty());
        const QString path = site->write(name, original);
        openInEditor(path);
        Form3->Button2Click();
        // The expected bytes are the fixture passed through withCrLf, not the raw fixture, so line
        // breaks are compared in that form.
        QCOMPARE(TestSite::read(path), withCrLf(original));
        // A copy made with Save As is written the same way.
        const QString copy = site->file(QStringLiteral("copy.htm"));
        prompter.answerSaveFile(copy);
        Form3->Button3Click();
        QCOMPARE(TestSite::read(copy), withCrLf(original));
    }

    // A character the file's encoding cannot hold: the user may save the
    // text as UTF-8 instead (and it stays UTF-8), or write nothing; Save As
    // asks the same, and a No there leaves the editor on its file.
    void aCharacterTheFileEncodingCannotHoldOffersUtf8_data()
    {
        QTest::addColumn<bool>("saveAs");
        QTest::addColumn<Answer>("answer");
        QTest::newRow("Save, Yes") << false << Answer::Yes;
        QTest::newRow("Save, No") << false << Answer::No;
        QTest::newRow("Save As, Yes") << true << Answer::Yes;
        QTest::newRow("Save As, No") << true << Answer::No;
    }
    void aCharacterTheFileEncodingCannotHoldOffersUtf8()
    {
        QFETCH(bool, saveAs);
        QFETCH(Answer, answer);
        // The byte E9 is an e with an acute accent in Windows-1252 but is not valid UTF-8 at the
        // end of a text, so the file counts as Windows-1252. The letter U+0142 typed below has no
        // place in that encoding and triggers the question.
        const QString path = site->write(QStringLiteral("cp.htm"), "caf\xe9");
        const QString copy = site->file(QStringLiteral("copy.htm"));
        const QString target = saveAs ? copy : path;
        openInEditor(path);
        edit(QStringLiteral("\u0142 "));
        if (saveAs)
            prompter.answerSaveFile(copy);
        prompter.answerConfirm(answer, QStringLiteral("Cannot save %1: the text holds characters "
                                                      "that Windows-1252 cannot store. Save it "
                                                      "as UTF-8 instead? The file's other "
                                                      "characters keep their meaning, but their "
                                                      "bytes change.")
                                           .arg(target));
        saveAs ? Form3->Button3Click() : Form3->Button2Click();
        // Save As never touches the file it started from, and No writes nothing, so only Save with
        // Yes may change cp.htm.
        if (saveAs || answer == Answer::No)
            QCOMPARE(TestSite::read(path), QByteArray("caf\xe9"));
        if (answer == Answer::No) {
            QVERIFY(!QFileInfo::exists(copy));
            QVERIFY(Form3->isModified());
            QCOMPARE(Form3->rememberedFileName(), path);
            return;
        }
        // In UTF-8 the typed letter becomes C5 82, and the accented letter that was the single
        // byte E9 becomes C3 A9.
        QCOMPARE(TestSite::read(target), QByteArray("\xc5\x82 caf\xc3\xa9"));
        QVERIFY(!Form3->isModified());
        QCOMPARE(Form3->rememberedFileName(), target);
        // From now on the text is UTF-8: no second question.
        edit(QStringLiteral("\u20ac"));
        Form3->Button2Click();
        QCOMPARE(TestSite::read(target), QByteArray("\xe2\x82\xac\xc5\x82 caf\xc3\xa9"));
    }

    // The file name label may hold the page entry as the list stores it;
    // Save still writes to that page when another folder is current by then.
    void saveWritesThePageWhateverFolderIsCurrent()
    {
        const QString page = site->write(QStringLiteral("a.htm"), "page a");
        TestSite other;
        // The list entry is a bare name, so it means the page only while the site is the current
        // folder. Opening happens in that state; the switch to the other folder comes later, with
        // the editor already showing the page.
        QDir::setCurrent(site->path());
        Form1->ListBox1->setEntries({QStringLiteral("a.htm")});
        Form1->ListBox2->setEntries({QStringLiteral("A")});
        Form1->ListBox1->selectRow(0);
        // The callback is registered beforehand because richedit2DblClick shows the editor modally
        // and returns only after it. The comparisons after that call therefore see the files as
        // the save left them.
        prompter.onModal([&](QWidget *) {
            QCOMPARE(Form3->Label1->text(), QStringLiteral("a.htm"));
            QDir::setCurrent(other.path());
            edit(QStringLiteral("new "));
            Form3->Button2Click();
            QDir::setCurrent(site->path());
        });
        Form1->richedit2DblClick();
        QCOMPARE(TestSite::read(page), QByteArray("new page a"));
        // A save that resolved "a.htm" against the current folder would have created it here.
        QVERIFY(!QFileInfo::exists(other.file(QStringLiteral("a.htm"))));
    }
};

// The tests use widgets, which need the QApplication that this macro creates. The moc include is
// needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestEditorFiles)
#include "tst_editorfiles.moc"
