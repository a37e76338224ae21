// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/forms.h"
#include "app/tform1.h"
#include "chooser/tform2.h"
#include "editor/tform3.h"
#include "platform/errors.h"
#include "platform/textfile.h"
#include "scriptedprompter.h"
#include "testsite.h"
#include "ui/listbox.h"
#include "windowinput.h"
#include "windowsfixture.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using platform::Answer;

namespace {

// FIXTURES_DIR has to be a string literal, since it is joined to the slash at compile time.
QByteArray fixture(const QString &name)
{
    return TestSite::read(QStringLiteral(FIXTURES_DIR "/") + name);
}

} // namespace

// The preview pane of the selected page and the two ways into the editor.
class TestPreviewPane : public WindowsTest
{
    Q_OBJECT

    void setLists(const QStringList &pages)
    {
        Form1->ListBox1->setEntries(pages);
        Form1->ListBox2->setEntries(pages);
    }

    // The pages in both lists, the one in `row` selected and shown.
    void showPages(const QStringList &pages, int row = 0)
    {
        setLists(pages);
        clickRow(Form1->ListBox1, row);
        // A failed check here returns from this helper alone, and the calling test goes on with
        // its next line. The same holds for the checks in focusPane.
        QCOMPARE(Form1->ListBox1->selectedRow(), row);
    }

    // Shortcuts such as Ctrl+S depend on the active window and the focused widget. Both may change
    // with a delay, so each is waited for before a key is sent.
    void focusPane()
    {
        QApplication::setActiveWindow(Form1);
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        Form1->RichEdit2->setFocus();
        QTRY_VERIFY(Form1->RichEdit2->hasFocus());
    }

    // Types at the text cursor, which stands at the start after a page is loaded: "x" typed into
    // "<p>a</p>" gives "x<p>a</p>".
    void typeInPane(const QString &text)
    {
        focusPane();
        QTest::keyClicks(Form1->RichEdit2, text);
    }

    void pressInPane(Qt::Key key)
    {
        focusPane();
        QTest::keyClick(Form1->RichEdit2, key, Qt::ControlModifier);
    }

    // Reads the document's own flag. The text of Label6 is a separate sign of the same state, so
    // several tests check both.
    bool paneModified() const { return Form1->RichEdit2->document()->isModified(); }

private Q_SLOTS:
    void init()
    {
        makeSite();
        QVERIFY(startWindows());
    }

    void cleanup() { endWindows(); }

    void pageWithBareLineFeedsIsWrittenBackWithCrLf()
    {
        const QString page = site->write(QStringLiteral("lf.htm"), "one\ntwo\nthree");
        showPages({page});
        QCOMPARE(Form1->RichEdit2->document()->blockCount(), 3);
        QCOMPARE(Form1->RichEdit2->document()->findBlockByNumber(1).text(), QStringLiteral("two"));
        pressInPane(Qt::Key_S);
        // Each line feed between two blocks becomes CR LF, and no line end is added after "three",
        // which had none.
        QCOMPARE(TestSite::read(page), QByteArray("one\r\ntwo\r\nthree"));
    }

    void savingAnUneditedPageKeepsItsBytes_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"utf8.htm", "utf8bom.htm", "cp1252.htm", "badutf8.htm", "nul.htm"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void savingAnUneditedPageKeepsItsBytes()
    {
        QFETCH(QString, name);
        const QByteArray original = fixture(name);
        // An empty fixture would let the comparison below pass without testing anything.
        QVERIFY(!original.isEmpty());
        const QString page = site->write(name, original);
        showPages({page});
        Form1->Save1->trigger();
        // Save writes the file even without an edit. Line ends may become CR LF, but the encoding,
        // a byte order mark, invalid bytes and NULs must come through unchanged.
        QCOMPARE(TestSite::read(page), withCrLf(original));
    }

    // The page turned into a FIFO after it was shown (a page another
    // program reads as it is written): Save writes into it, and it stays a
    // FIFO.
    void saveWritesIntoAFifoInPlace()
    {
        const QString page = site->write(QStringLiteral("page.htm"), "<p>page</p>");
        showPages({page});
        const QByteArray name = QFile::encodeName(page);
        QVERIFY(QFile::remove(page));
        QCOMPARE(::mkfifo(name.constData(), 0644), 0);
        const int handle = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(handle >= 0);
        QFile reader;
        QVERIFY(reader.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
        Form1->Save1->trigger();
        QCOMPARE(reader.readAll(), QByteArray("<p>page</p>"));
        struct stat status = {};
        QCOMPARE(::lstat(name.constData(), &status), 0);
        QVERIFY(S_ISFIFO(status.st_mode));
    }

    void typingMarksThePageUnsavedAndSaveClearsIt()
    {
        const QString page = site->write(QStringLiteral("a.htm"), "<p>a</p>");
        showPages({page});
        // The title is changed after the page was shown and differs from the path, so Label9 can
        // match below only if it takes the new text from ListBox2.
        Form1->ListBox2->setEntry(0, QStringLiteral("Page A"));
        QCOMPARE(Form1->Label6->text(), QString());
        typeInPane(QStringLiteral("x"));
        QCOMPARE(Form1->Label6->text(), QStringLiteral("File below not saved"));
        QCOMPARE(Form1->Label5->text(), page);
        QCOMPARE(Form1->Label9->text(), QStringLiteral("Page A"));
        pressInPane(Qt::Key_S);
        QCOMPARE(Form1->Label6->text(), QString());
        QVERIFY(!paneModified());
        QCOMPARE(TestSite::read(page), QByteArray("x<p>a</p>"));
    }

    // Without a selected page the Title and File labels stay, but the pane's
    // own indicator still tells that its text is not saved.
    void typingWithoutASelectedPageLeavesTheLabels()
    {
        Form1->ListBox1->selectRow(-1);
        typeInPane(QStringLiteral("abc"));
        QCOMPARE(Form1->Label5->text(), QStringLiteral("Filename"));
        QCOMPARE(Form1->Label9->text(), QStringLiteral("Title"));
        QCOMPARE(Form1->Label6->text(), QStringLiteral("File below not saved"));
    }

    // Deleting the entry empties the pane: nothing is left unsaved in it.
    void deletingTheEntryClearsTheUnsavedIndicator()
    {
        const QString page = site->write(QStringLiteral("a.htm"), "a");
        showPages({page});
        typeInPane(QStringLiteral("x"));
        QCOMPARE(Form1->Label6->text(), QStringLiteral("File below not saved"));
        Form1->DeleteSelectedItemButtonClick();
        // Emptying the pane changes its document too, but this must not count as an edit, or the
        // indicator would stay on.
        QCOMPARE(Form1->RichEdit2->toPlainText(), QString());
        QCOMPARE(Form1->Label6->text(), QString());
    }

    void clipboardKeysEditThePane()
    {
        const QString page = site->write(QStringLiteral("a.htm"), "keep cut");
        showPages({page});
        focusPane();
        QTextCursor cursor = Form1->RichEdit2->textCursor();
        // Positions 4 to 8 of "keep cut" cover the space and "cut", so cutting leaves "keep" and
        // each paste adds " cut".
        cursor.setPosition(4);
        cursor.setPosition(8, QTextCursor::KeepAnchor);
        Form1->RichEdit2->setTextCursor(cursor);
        pressInPane(Qt::Key_X);
        QCOMPARE(Form1->RichEdit2->toPlainText(), QStringLiteral("keep"));
        QCOMPARE(Form1->Label6->text(), QStringLiteral("File below not saved"));
        pressInPane(Qt::Key_V);
        pressInPane(Qt::Key_V);
        QCOMPARE(Form1->RichEdit2->toPlainText(), QStringLiteral("keep cut cut"));
        // Each paste is an undo step of its own, so one undo takes away the second and leaves the
        // first.
        pressInPane(Qt::Key_Z);
        QCOMPARE(Form1->RichEdit2->toPlainText(), QStringLiteral("keep cut"));
        Form1->SellectAll1->trigger();
        QCOMPARE(Form1->RichEdit2->textCursor().selectedText(), QStringLiteral("keep cut"));
        QCOMPARE(TestSite::read(page), QByteArray("keep cut")); // nothing saved meanwhile
    }

    void saveFailuresWriteNothing()
    {
        const QString page = site->write(QStringLiteral("a.htm"), "a");
        showPages({page});
        typeInPane(QStringLiteral("x"));
        QVERIFY(QFile::remove(page));
        // A directory in place of the page makes opening it for writing fail whatever rights the
        // user running the test has, which a read-only file would not ensure.
        QVERIFY(QDir().mkdir(page));
        prompter.expectError(QStringLiteral("Cannot create file %1.").arg(page));
        Form1->Save1->trigger();
        // A failed save must leave both signs of unsaved text on, so that the user can try again.
        QCOMPARE(Form1->Label6->text(), QStringLiteral("File below not saved"));
        QVERIFY(paneModified());
        QVERIFY(QFileInfo(page).isDir());
    }

    // A Windows-1252 page that gains a character outside it is saved as UTF-8
    // when the user agrees, and not at all when not.
    void aCharacterThePageEncodingCannotHoldOffersUtf8()
    {
        // The lone byte E9 is not valid UTF-8, so the page is taken as Windows-1252, where it is
        // an e with an acute accent.
        const QString page = site->write(QStringLiteral("cp.htm"), "caf\xe9");
        showPages({page});
        Form1->RichEdit2->insertPlainText(QStringLiteral("\u0142"));
        const QString question =
            QStringLiteral("Cannot save %1: the text holds characters that Windows-1252 cannot "
                           "store. Save it as UTF-8 instead? The file's other characters keep "
                           "their meaning, but their bytes change.")
                .arg(page);
        // After No the file keeps its old bytes and the text stays unsaved, so the next Save asks
        // the same question again.
        prompter.answerConfirm(Answer::No, question);
        Form1->Save1->trigger();
        QCOMPARE(TestSite::read(page), QByteArray("caf\xe9"));
        QCOMPARE(Form1->Label6->text(), QStringLiteral("File below not saved"));
        prompter.answerConfirm(Answer::Yes, question);
        Form1->Save1->trigger();
        // The inserted letter becomes C5 82, and the accented e grows from E9 to C3 A9. The
        // literal is split because c, a and f are hex digits, which the escape \x82 would
        // otherwise swallow.
        QCOMPARE(TestSite::read(page), QByteArray("\xc5\x82"
                                                  "caf\xc3\xa9"));
        QCOMPARE(Form1->Label6->text(), QString());
    }

    // Whenever the pane holds a page file, Save writes it there: with no
    // entry selected, and after a directory load and the all-pages title
    // command, which show a page without a click.
    void saveIsNeverASilentNoOp()
    {
        const QString page = site->write(QStringLiteral("a.htm"), "a");
        showPages({page});
        // With both lists at -1 no row names a page, so Save has to use the file that the pane
        // itself remembers.
        Form1->ListBox1->selectRow(-1);
        Form1->ListBox2->selectRow(-1);
        typeInPane(QStringLiteral("x"));
        Form1->Save1->trigger();
        QCOMPARE(TestSite::read(page), QByteArray("xa"));
        QCOMPARE(Form1->Label6->text(), QString());

        Form1->Button3Click();
        QVERIFY(Form2->openFolder(site->path()));
        Form1->selectFilesbuttonClick();
        // Save is off at this point and must be on again once the folder has been taken and the
        // titles command has run.
        QVERIFY(!Form1->Save1->isEnabled());
        QTest::mouseClick(Form2->BitBtn1, Qt::LeftButton);
        Form1->FindandAddTitlestoAll1->trigger();
        QVERIFY(Form1->Save1->isEnabled());
        typeInPane(QStringLiteral("y"));
        pressInPane(Qt::Key_S);
        // The first save left "xa" on disk. The "y" lands in front of it, which shows that the
        // page was loaded again and that Save knew its file.
        QCOMPARE(TestSite::read(page), QByteArray("yxa"));
        QCOMPARE(Form1->Label6->text(), QString());

        // With no page file in the pane, Save says so.
        Form1->DeleteSelectedItemButtonClick();
        // The -1 is the row of a list without a selection. The same state did not stop Save
        // earlier in this test, because the pane then still held a file.
        prompter.expectError(QStringLiteral("List index out of bounds (-1)"));
        Form1->Save1->trigger();
    }

    // A page that could not be shown leaves the pane without a file: what is
    // typed there is not written over the selected page.
    void saveRefusesTextThatCameFromNoFile()
    {
        const QString page = site->file(QStringLiteral("missing.htm"));
        // Queued before showPages, because the click in there already tries to load the page.
        prompter.expectError(QStringLiteral("Cannot open file %1.").arg(page));
        showPages({page});
        // Save stays enabled although the pane has no file, so that the user gets the message
        // below instead of no response.
        QVERIFY(Form1->Save1->isEnabled());
        typeInPane(QStringLiteral("typed"));
        prompter.expectError(
            QStringLiteral("Nothing was saved: the text below was not loaded from a page file. "
                           "Select the page in the list first."));
        Form1->Save1->trigger();
        QVERIFY(!QFileInfo::exists(page));
        QVERIFY(paneModified());
    }

    void undoBackToTheLoadedTextStillCountsAsAnEdit()
    {
        const QString page = site->write(QStringLiteral("a.htm"), "a");
        showPages({page});
        typeInPane(QStringLiteral("x"));
        pressInPane(Qt::Key_Z);
        QCOMPARE(Form1->RichEdit2->toPlainText(), QStringLiteral("a"));
        // QTextDocument by itself drops its modified flag when undo reaches the state it was
        // loaded in. The pane has to keep the flag set, and the refusal to open the editor below
        // depends on it.
        QVERIFY(paneModified());
        QCOMPARE(Form1->Label6->text(), QStringLiteral("File below not saved"));
        prompter.expectPlain(QStringLiteral("Please save the file first"));
        Form1->Openthisfileinthetexteditor1->trigger();
        QVERIFY(!Form3->isVisible());
    }

    void openingAModifiedPageInTheEditorIsRefused()
    {
        const QString page = site->write(QStringLiteral("a.htm"), "a");
        showPages({page});
        typeInPane(QStringLiteral("x"));
        // The editor is filled from the file on disk, so opening it now would show the page
        // without the "x" typed in the pane.
        prompter.expectPlain(QStringLiteral("Please save the file first"));
        Form1->Openthisfileinthetexteditor1->trigger();
        QVERIFY(!Form3->isVisible());
    }

    void openSelectedFileFillsTheEditor()
    {
        site->write(QStringLiteral("page.htm"), "<b>on disk</b>\n");
        // The list entry is a bare file name that is found through the current directory. The
        // editor's title and remembered name must hold the full path, while its Label1 shows the
        // entry as listed.
        QDir::setCurrent(site->path());
        showPages({QStringLiteral("page.htm")});
        const QString full = site->file(QStringLiteral("page.htm"));
        // A leftover flag, set so that the check inside the callback proves that loading a page
        // clears it.
        Form3->setModified(true);
        bool shown = false;
        // The action returns only after the modal editor has closed, so the state of the open
        // window can be checked only in this callback. A failed check in it leaves the callback,
        // not the test.
        prompter.onModal([&](QWidget *w) {
            shown = w == Form3 && Form3->isVisible();
            QCOMPARE(Form3->windowTitle(), QStringLiteral("Orvel Editor ... ") + full);
            QCOMPARE(Form3->rememberedFileName(), full);
            QCOMPARE(Form3->Label1->text(), QStringLiteral("page.htm"));
            QCOMPARE(Form3->text(), QStringLiteral("<b>on disk</b>\n"));
            QVERIFY(!Form3->isModified());
        });
        Form1->Openthisfileinthetexteditor1->trigger();
        // Without this the test would pass even if the editor never opened and the checks in the
        // callback never ran.
        QVERIFY(shown);
        QVERIFY(!Form3->isVisible());
    }

    void openSelectedFileWithoutSelectionShowsTheEditorAsItWas()
    {
        // No page was listed or clicked in this test. The editor then keeps its old text and
        // title, and only its modified flag is cleared.
        Form3->setNewText(QStringLiteral("left over"));
        Form3->setWindowTitle(QStringLiteral("Vu Daveva - old.htm"));
        Form3->setModified(true);
        prompter.onModal([](QWidget *) {
            QCOMPARE(Form3->text(), QStringLiteral("left over"));
            QCOMPARE(Form3->windowTitle(), QStringLiteral("Vu Daveva - old.htm"));
            QVERIFY(!Form3->isModified());
        });
        Form1->richedit2DblClick();
    }

    // The editor keeps its own file: its text is never saved later under the
    // name of a page that it could not read.
    void openSelectedFileThatCannotBeReadLeavesTheEditor_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        // Empty bytes tell the test to remove the page instead of rewriting it. The reason in the
        // next row begins with a colon because it is joined directly to the path in the message.
        QTest::newRow("gone") << QByteArray() << QString();
        QTest::newRow("refused") << QByteArray("one\xe2\x80\xa9two")
                                 << QStringLiteral(": it holds characters that the text pane "
                                                   "cannot keep");
    }
    void openSelectedFileThatCannotBeReadLeavesTheEditor()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const QString page = site->write(QStringLiteral("page.htm"), "x");
        // The page is still readable here, so the pane loads it without an error. It is removed or
        // spoiled afterwards, and only opening the editor meets the failure.
        showPages({page});
        if (bytes.isEmpty())
            QVERIFY(QFile::remove(page));
        else
            site->write(QStringLiteral("page.htm"), bytes);
        const QString own = site->write(QStringLiteral("own.htm"), "before");
        // Gives the editor a file, name, label and title of its own. All four must be unchanged
        // after the failed opening, or a later save could put this text into the other page.
        Form3->loadFile(own);
        Form3->setRememberedFileName(own);
        Form3->Label1->setText(own);
        Form3->setWindowTitle(QStringLiteral("Vu Daveva - own.htm"));
        prompter.expectError(QStringLiteral("Cannot open file %1%2.").arg(page, reason));
        Form1->richedit2DblClick();
        QVERIFY(!Form3->isVisible());
        QCOMPARE(Form3->windowTitle(), QStringLiteral("Vu Daveva - own.htm"));
        QCOMPARE(Form3->rememberedFileName(), own);
        QCOMPARE(Form3->Label1->text(), own);
        QCOMPARE(Form3->text(), QStringLiteral("before"));
        QCOMPARE(TestSite::read(page), bytes);
    }

    void openTextEditorTakesTheGeneratedCode()
    {
        const QString page = site->write(QStringLiteral("a.htm"), "<p>a</p>");
        setLists({page});
        Form1->Label1->setText(site->path());
        Form1->Edit2->setText(site->path() + QLatin1Char('/'));
        Form1->ListBoxToMemo(); // the TOC writer
        const QString code = Form1->RichEdit1->toPlainText();
        QVERIFY(code.contains(QLatin1String("a.htm")));
        const QString saved = site->file(QStringLiteral("toc.htm"));
        prompter.onModal([&](QWidget *) {
            QCOMPARE(Form3->windowTitle(), QStringLiteral("Orvel Editor ...  Table of Contents"));
            QCOMPARE(Form3->Label1->text(), QStringLiteral(" Table of Contents"));
            QCOMPARE(Form3->text(), code);
            QCOMPARE(Form3->rememberedFileName(), QString());
            QVERIFY(!Form3->isModified());
            Form3->RichEdit1->selectAll();
            prompter.answerSaveFile(saved);
            Form3->Save1->trigger(); // asks for a name: the text has no file
            QCOMPARE(Form3->windowTitle(), QStringLiteral("Vu Daveva - toc.htm"));
            QCOMPARE(Form3->Label1->text(), saved);
        });
        QDir::setCurrent(QDir::tempPath());
        Form1->OpenFileForEditingButton->click();
        QCOMPARE(TestSite::read(saved), platform::toCrLf(code).toUtf8());
        // The code's last line ends with its CR LF, as every line does.
        QVERIFY(TestSite::read(saved).endsWith("</HTML>\r\n"));
        QVERIFY(!Form3->RichEdit1->textCursor().hasSelection());
        QCOMPARE(QDir::currentPath(), site->path());
    }

    void badBasePathIsReportedAfterTheEditorCloses_data()
    {
        QTest::addColumn<QString>("basePath");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << QString() << QStringLiteral("File not found.");
        // The base path is an existing file where a folder is needed. The expected text is built
        // from ENOTDIR with the platform helpers, so it follows the system's own wording.
        QTest::newRow("a page") << QStringLiteral("page.htm")
                                << platform::withFullStop(platform::ioErrorText(ENOTDIR));
    }
    void badBasePathIsReportedAfterTheEditorCloses()
    {
        QFETCH(QString, basePath);
        QFETCH(QString, message);
        // Turns the name into the full path of a real file. The empty row skips this and keeps an
        // empty base path.
        if (!basePath.isEmpty())
            basePath = site->write(basePath, "<p>");
        Form1->Edit2->setText(basePath);
        const QString saved = site->file(QStringLiteral("menu.htm"));
        QDir::setCurrent(QDir::tempPath());
        // Queued in the order they should come: the editor opens, its button asks for a file name,
        // and the complaint about the base path follows once the editor has closed.
        prompter.onModal([](QWidget *) { Form3->Button3Click(); })
            .answerSaveFile(saved)
            .expectError(message);
        Form1->OpenFileForEditingButtonClick();
        QVERIFY(QFileInfo::exists(saved));           // the editor's work stands
        QCOMPARE(QDir::currentPath(), site->path()); // left there by the save dialog
    }

    // Closing the editor keeps the selection on the page the pane holds, and
    // Save writes there.
    void saveWritesThePaneFileAfterTheEditorCloses()
    {
        const QString a = site->write(QStringLiteral("a.htm"), "page a");
        const QString b = site->write(QStringLiteral("b.htm"), "page b");
        // The second row is used so that a fall back to the first row after the editor closes
        // would show up in the selection, the pane text and the saved file.
        showPages({a, b}, 1);
        Form1->Edit2->setText(site->path());
        // Without a callback the editor just opens and closes again, with nothing done in it.
        prompter.onModal();
        Form1->OpenFileForEditingButtonClick();
        QCOMPARE(Form1->ListBox1->selectedRow(), 1);
        QCOMPARE(Form1->RichEdit2->toPlainText(), QStringLiteral("page b"));
        typeInPane(QStringLiteral("new "));
        QCOMPARE(Form1->Label5->text(), b);
        pressInPane(Qt::Key_S);
        QCOMPARE(TestSite::read(a), QByteArray("page a"));
        QCOMPARE(TestSite::read(b), QByteArray("new page b"));
        QCOMPARE(Form1->Label6->text(), QString());
    }

    void closingTheEditorKeepsUnsavedChangesInThePane()
    {
        const QString a = site->write(QStringLiteral("a.htm"), "page a");
        showPages({a});
        Form1->Edit2->setText(site->path());
        typeInPane(QStringLiteral("edit "));
        prompter.onModal();
        // Unlike opening the page itself, this way into the editor is not refused while the pane
        // has unsaved text. Coming back must therefore not reload the page, or "edit " would be
        // lost.
        Form1->OpenFileForEditingButtonClick();
        QCOMPARE(Form1->RichEdit2->toPlainText(), QStringLiteral("edit page a"));
        QCOMPARE(Form1->Label6->text(), QStringLiteral("File below not saved"));
        QVERIFY(paneModified());
        pressInPane(Qt::Key_S);
        QCOMPARE(TestSite::read(a), QByteArray("edit page a"));
    }

    void saveKeyDoesNothingWhileSaveIsDisabled()
    {
        const QString page = site->write(QStringLiteral("a.htm"), "a");
        showPages({page});
        typeInPane(QStringLiteral("x"));
        // The shortcut must follow the state of the action: Ctrl+S then neither writes the file
        // nor clears the modified flag.
        Form1->Save1->setEnabled(false);
        pressInPane(Qt::Key_S);
        QCOMPARE(TestSite::read(page), QByteArray("a"));
        QVERIFY(paneModified());
    }
};

// Creates a QApplication, which the widgets need; the guiless variant would not do here.
QTEST_MAIN(TestPreviewPane)
#include "tst_previewpane.moc"
