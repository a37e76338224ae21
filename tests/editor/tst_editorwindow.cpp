// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/forms.h"
#include "app/tform1.h"
#include "editor/tform3.h"
#include "layoutcheck.h"
#include "scriptedprompter.h"
#include "testsite.h"
#include "ui/hints.h"
#include "ui/listbox.h"
#include "windowinput.h"
#include "windowsfixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

using platform::Answer;

// The editor window: its entries, its keys, and the closing sequence that
// hands back to the main window.
class TestEditorWindow : public WindowsTest
{
    Q_OBJECT

    // Pages a and b in the main window's lists, b selected and shown.
    void showSecondPage(QString &a, QString &b)
    {
        a = site->write(QStringLiteral("a.htm"), "page a");
        b = site->write(QStringLiteral("b.htm"), "page b");
        // The lists run in parallel: a row of ListBox1 holds the path of a page and the same row
        // of ListBox2 its description. Rows count from 0, so row 1 is page b. Both are selected
        // here, and the page is then loaded into the preview.
        Form1->ListBox1->setEntries({a, b});
        Form1->ListBox2->setEntries({QStringLiteral("A"), QStringLiteral("B")});
        Form1->ListBox1->selectRow(1);
        Form1->ListBox2->selectRow(1);
        Form1->ShowSelectedPage(b);
    }

private Q_SLOTS:
    void init()
    {
        makeSite();
        QVERIFY(startWindows());
    }

    void cleanup() { endWindows(); }

    // Larger, the text pane takes the room; down to the minimum nothing in
    // the tool strip or the status bar overlaps or is clipped.
    void resizing_data()
    {
        // A factor of the designed size, except that 0 stands for the smallest size the window's
        // layout allows.
        QTest::addColumn<double>("factor");
        QTest::newRow("default") << 1.0;
        QTest::newRow("twice") << 2.0;
        QTest::newRow("minimum") << 0.0;
    }
    void resizing()
    {
        QFETCH(double, factor);
        showEditor();
        const QSize designed = Form3->size();
        const QSize paneAtDesign = Form3->RichEdit1->size();
        Form3->resize(factor > 0 ? designed * factor : Form3->minimumSizeHint());
        // Layouts are worked out again when events are handled; without this the checks could
        // measure the old places.
        QCoreApplication::processEvents();
        if (factor > 1) {
            QVERIFY(Form3->RichEdit1->width() > paneAtDesign.width());
            QVERIFY(Form3->RichEdit1->height() > paneAtDesign.height());
        }
        // A braced list in a range-based for needs one element type, hence the cast of the first.
        // The three areas are checked one by one, so a message belongs to a single area.
        for (const QWidget *area :
             {static_cast<QWidget *>(Form3->Panel2), Form3->Panel1, Form3->centralWidget()}) {
            const QStringList problems = layoutProblems(area);
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
        }
        Form3->resize(designed);
        Form3->close();
    }

    void toolButtonsShowASymbolOrAPicture()
    {
        showEditor();
        for (const QToolButton *button :
             {Form3->SpeedButton1, Form3->SpeedButton2, Form3->SpeedButton9}) {
            // A text-only button carries a plain character such as "1" or "=", which looks like a
            // symbol only in this font. In any other style the button depends on its icon, which
            // must not be empty.
            if (button->toolButtonStyle() == Qt::ToolButtonTextOnly)
                QCOMPARE(button->font().family(), QStringLiteral("Wingdings"));
            else
                QVERIFY2(!button->icon().isNull(), qPrintable(button->objectName()));
        }
    }

    void startsAsTheEditorWindow()
    {
        QCOMPARE(Form3->windowTitle(), QStringLiteral("Orvel Editor"));
        QVERIFY(!Form3->isVisible());
        QCOMPARE(Form3->Label1->text(), QStringLiteral("Filename"));
        QCOMPARE(Form3->Panel2->height(), 41);
        QCOMPARE(Form3->SpeedButton1->text(), QStringLiteral("1"));
        QCOMPARE(Form3->SpeedButton2->text(), QStringLiteral("="));
        QCOMPARE(Form3->SpeedButton9->text(), QStringLiteral("("));
        QCOMPARE(Form3->SpeedButton1->toolTip(), QStringLiteral("Open a File"));
        QCOMPARE(Form3->SpeedButton2->toolTip(), QStringLiteral("Save the file"));
        QCOMPARE(Form3->SpeedButton9->toolTip(),
                 QStringLiteral("Open File in the Default Browser."));
        QCOMPARE(ui::hintOf(Form3->SpeedButton9),
                 QStringLiteral("Open File in the Default Browser."));
        QStringList panels;
        for (const QLabel *panel : Form3->StatusBar1Panels)
            panels << panel->text();
        QCOMPARE(panels, (QStringList{QStringLiteral("Line:"), QStringLiteral("Col:"),
                                      QStringLiteral(" ")}));
        QCOMPARE(Form3->Button1->text(), QStringLiteral("&Open ..."));
        QCOMPARE(Form3->Button2->text(), QStringLiteral("&Save"));
        QCOMPARE(Form3->Button3->text(), QStringLiteral("Save &As ..."));
        QCOMPARE(Form3->Button4->text(), QStringLiteral("E&xit"));
        QCOMPARE(Form3->RichEdit1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    }

    void menuEntries_data()
    {
        // The three lists of a row run in step: the same index gives the object name, the caption
        // and the shortcut of one entry. A separator has a name, such as "N1", but an empty
        // caption and shortcut.
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("shortcuts");
        const auto list = [](std::initializer_list<const char *> items) {
            QStringList out;
            for (const char *item : items)
                out << QString::fromUtf8(item);
            return out;
        };
        QTest::newRow("File") << "File1"
                              << list({"New1", "NewHTMLFile1", "Open1", "Save1", "SaveAs1",
                                       "Close1", "Font1", "N1", "Print1", "PrintSetup1", "Exit1"})
                              << list({"&New", "New HTML File", "&Open", "&Save", "Save &As ...",
                                       "&Close", "&Font", "", "&Print", "P&rint Setup...", "E&xit"})
                              << list({"", "", "Ctrl+O", "Ctrl+S", "Ctrl+A", "", "", "", "Ctrl+P",
                                       "Ctrl+R", "Ctrl+X"});
        // These entries have no shortcuts; the keys for Cut, Copy, Paste and Undo belong to the
        // pop-up's entries.
        QTest::newRow("Edit") << "Edit1"
                              << list({"Cut1", "Copy1", "Paste1", "SellectAll1", "N2",
                                       "AddJavaScriptTags2", "N5", "Undo1"})
                              << list({"Cu&t", "&Copy", "&Paste", "Sellect All", "",
                                       "Add JavaScript Tags", "", "Undo"})
                              << list({"", "", "", "", "", "", "", ""});
        QTest::newRow("Find") << "Find1" << list({"Find3", "Find2"}) << list({"Fi&nd", "&Replace"})
                              << list({"", ""});
        // Ctrl+X is also the key of Exit1 in the File menu. Which of the two runs depends on the
        // focus, as shortcutKeys checks.
        QTest::newRow("pop-up") << "PopupMenu1"
                                << list({"Cut2", "Copy2", "Paste2", "SelectAll1", "N3",
                                         "AddJavaScriptTags1", "N4", "Find4", "Replace1", "Undo2"})
                                << list({"Cu&t", "&Copy", "&Paste", "Select All", "",
                                         "Add JavaScript Tags", "", "Find", "Replace", "Undo"})
                                << list({"Ctrl+X", "Ctrl+C", "Ctrl+V", "", "", "", "", "F3", "",
                                         "Ctrl+Z"});
    }
    void menuEntries()
    {
        QFETCH(QString, menu);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, shortcuts);
        auto *found = Form3->findChild<QMenu *>(menu);
        // Stops on a misspelt or missing menu before the pointer is used.
        QVERIFY(found);
        QStringList names, texts, keys;
        for (const QAction *action : found->actions()) {
            names << action->objectName();
            texts << action->text();
            // PortableText gives "Ctrl+O" on every platform and in every language, where the
            // native form may differ.
            keys << action->shortcut().toString(QKeySequence::PortableText);
        }
        // Comparing whole lists also fixes the order of the entries.
        QCOMPARE(names, entries);
        QCOMPARE(texts, captions);
        QCOMPARE(keys, shortcuts);
        const QStringList bar{QStringLiteral("File1"), QStringLiteral("Edit1"),
                              QStringLiteral("Find1")};
        QStringList inBar;
        for (const QAction *action : Form3->menuBar()->actions())
            inBar << action->objectName();
        QCOMPARE(inBar, bar);
        QCOMPARE(Form3->NewHTMLFile1->toolTip(), QStringLiteral("HTML file with basic tags"));
        QCOMPARE(Form3->Font1->toolTip(), QStringLiteral("Select the text and then the font."));
    }

    // A pop-up entry's key wins while the focus is in the pane; elsewhere the
    // main menu's. Ctrl+A always opens Save As.
    void shortcutKeys_data()
    {
        // "dialog" names the dialog the key brings up, which the test then cancels; it is empty
        // where none may appear. "text" is what the pane holds afterwards.
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("inPane");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("stillShown");
        QTest::newRow("Ctrl+X in the pane cuts") << int(Qt::Key_X) << true << ""
                                                 << "abc " << true;
        QTest::newRow("Ctrl+X elsewhere exits") << int(Qt::Key_X) << false << ""
                                                << "abc def" << false;
        QTest::newRow("Ctrl+A in the pane saves as") << int(Qt::Key_A) << true << "save"
                                                     << "abc def" << true;
        QTest::newRow("Ctrl+A elsewhere saves as") << int(Qt::Key_A) << false << "save"
                                                   << "abc def" << true;
        QTest::newRow("Ctrl+S in the pane saves") << int(Qt::Key_S) << true << ""
                                                  << "abc def" << true;
        // The expected text is empty although the dialog is cancelled, whereas a cancelled Save As
        // keeps "abc def".
        QTest::newRow("Ctrl+O in the pane opens") << int(Qt::Key_O) << true << "open"
                                                  << "" << true;
        QTest::newRow("Ctrl+V in the pane pastes") << int(Qt::Key_V) << true << ""
                                                   << "abc XYZ" << true;
        QTest::newRow("Ctrl+C in the pane copies") << int(Qt::Key_C) << true << ""
                                                   << "abc def" << true;
    }
    void shortcutKeys()
    {
        QFETCH(int, key);
        QFETCH(bool, inPane);
        QFETCH(QString, dialog);
        QFETCH(QString, text);
        QFETCH(bool, stillShown);
        const QString page = site->write(QStringLiteral("page.htm"), "abc def");
        prompter.answerOpenFile(page);
        Form3->Button1Click();
        QVERIFY(QFile::remove(page)); // Ctrl+S writes it again
        QApplication::clipboard()->setText(QStringLiteral("XYZ"));
        showEditor();
        // Selects "def", which cutting, copying and pasting work on.
        selectText(Form3->RichEdit1, 4, 7);
        if (inPane) {
            // Focus comes with the activation of the window, through events, so it is waited for.
            QTRY_VERIFY(Form3->RichEdit1->hasFocus());
        } else {
            Form3->RichEdit1->clearFocus();
            QVERIFY(!Form3->RichEdit1->hasFocus());
        }
        // An empty path cancels the dialog. It has to be queued before the key is pressed.
        if (dialog == QLatin1String("save"))
            prompter.answerSaveFile(QString());
        else if (dialog == QLatin1String("open"))
            prompter.answerOpenFile(QString());
        QWidget *target = inPane ? static_cast<QWidget *>(Form3->RichEdit1) : Form3;
        QTest::keyClick(target, Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(Form3->text(), text);
        // Ctrl+X outside the pane closes the window without a question, as the text is unedited.
        QCOMPARE(Form3->isVisible(), stillShown);
        // The file was removed above, so it exists again only if this key saved it, and no key but
        // Ctrl+S may do so.
        QCOMPARE(QFileInfo::exists(page), key == Qt::Key_S);
        // Ctrl+A is Select All in a text widget by default. The selection is still "def" and not
        // "abc def", so the widget has not handled the key as well.
        if (key == Qt::Key_A)
            QCOMPARE(Form3->RichEdit1->textCursor().selectedText(), QStringLiteral("def"));
        if (key == Qt::Key_C || (key == Qt::Key_X && inPane))
            QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("def"));
    }

    void activatingTheEditorFocusesThePane()
    {
        showEditor();
        QTRY_VERIFY(Form3->RichEdit1->hasFocus());
    }

    void firstShownCentredOverTheMainWindow()
    {
        showEditor();
        // Two pixels are allowed because the centre of an odd width is rounded.
        QTRY_VERIFY(
            qAbs(Form3->frameGeometry().center().x() - Form1->frameGeometry().center().x()) <= 2);
        // Moves the window as a user would. Hiding and showing it again must keep that place, so
        // the centring happens on the first showing only.
        Form3->move(Form3->pos() + QPoint(30, 20));
        const QPoint left = Form3->pos();
        Form3->hide();
        Form3->show();
        QCOMPARE(Form3->pos(), left);
    }

    // Closing reloads the main window's preview pane from the selected page,
    // which the editor may just have saved, and both lists stay on that page:
    // the entry they highlight is the one the window shows, so Return writes
    // the description box to that entry and to no other.
    void closingReloadsThePreviewAndKeepsItsEntrySelected()
    {
        QString a, b;
        showSecondPage(a, b);
        // The double click below opens the editor as a modal window and does not return while it
        // is open, so the steps to take inside it are handed over beforehand.
        prompter.onModal([&](QWidget *) {
            QCOMPARE(Form3->text(), QStringLiteral("page b"));
            // The caret is at the start of the page, which gives "saved page b".
            Form3->RichEdit1->insertPlainText(QStringLiteral("saved "));
            Form3->Button2Click();
        });
        Form1->richedit2DblClick();
        QCOMPARE(TestSite::read(b), QByteArray("saved page b"));
        QCOMPARE(Form1->RichEdit2->toPlainText(), QStringLiteral("saved page b"));
        QCOMPARE(Form1->Label6->text(), QString());
        // Loading the preview again must not look like an edit made in it.
        QVERIFY(!Form1->RichEdit2->document()->isModified());
        QCOMPARE(Form1->ListBox1->selectedRow(), 1);
        QCOMPARE(Form1->ListBox2->selectedRow(), 1);

        // Return writes to the highlighted row. Had the selection been lost or moved, "New B"
        // would not replace "B" alone.
        Form1->Edit1->setText(QStringLiteral("New B"));
        QTest::keyClick(Form1->Edit1, Qt::Key_Return);
        QCOMPARE(Form1->ListBox2->entries(), QStringList({"A", "New B"}));
    }

    void cancelKeepsTheEditorOpenButReloadsThePreview()
    {
        QString a, b;
        showSecondPage(a, b);
        showEditor();
        Form3->RichEdit1->insertPlainText(QStringLiteral("unsaved"));
        // The file now differs from the preview, so a reload can be told from a preview left as it
        // was.
        site->write(QStringLiteral("b.htm"), "changed on disk");
        // This question has two spaces after "File", unlike the one New HTML File asks, and the
        // expected text must keep them.
        prompter.answerConfirm(Answer::Cancel, QStringLiteral("File  has changed. Save now?"));
        Form3->Button4Click();
        QVERIFY(Form3->isVisible());
        // The preview is loaded again even though the answer was Cancel and the editor stays.
        QCOMPARE(Form1->RichEdit2->toPlainText(), QStringLiteral("changed on disk"));
        QCOMPARE(Form1->ListBox1->selectedRow(), 1);
        prompter.answerConfirm(Answer::No, QStringLiteral("File  has changed. Save now?"));
        Form3->Exit1->trigger();
        QVERIFY(!Form3->isVisible());
        // No lets the window close without saving, but the text stays in the hidden editor.
        QCOMPARE(Form3->text(), QStringLiteral("unsaved"));
        QCOMPARE(Form1->ListBox1->selectedRow(), 1);
    }

    void closingWithoutPagesLoadsAndSelectsNothing_data()
    {
        QTest::addColumn<bool>("emptyLists");
        QTest::newRow("empty page list") << true;
        QTest::newRow("no entry selected") << false;
    }
    void closingWithoutPagesLoadsAndSelectsNothing()
    {
        QFETCH(bool, emptyLists);
        // With entries but no call of selectRow, the lists have no selected row, which is -1 just
        // as for empty lists.
        if (!emptyLists) {
            const QString a = site->write(QStringLiteral("a.htm"), "page a");
            Form1->ListBox1->setEntries({a});
            Form1->ListBox2->setEntries({a});
        }
        // A text from no file, so any loading on closing would replace it.
        Form1->RichEdit2->setPlainText(QStringLiteral("as it was"));
        showEditor();
        Form3->close();
        QVERIFY(!Form3->isVisible());
        QCOMPARE(Form1->RichEdit2->toPlainText(), QStringLiteral("as it was"));
        QCOMPARE(Form1->ListBox1->selectedRow(), -1);
        QCOMPARE(Form1->ListBox2->selectedRow(), -1);
    }

    // The error is shown, and the editor still closes: otherwise a page gone
    // for good would hold the modal editor open with no way out.
    void aSelectedPageThatIsGoneIsReportedAndTheEditorCloses()
    {
        QString a, b;
        showSecondPage(a, b);
        // Taken before the page goes: the failed reload must not empty the preview.
        const QString shown = Form1->RichEdit2->toPlainText();
        showEditor();
        // The editor holds no edit, so closing asks nothing and goes straight to the reload, which
        // no longer finds the file.
        QVERIFY(QFile::remove(b));
        prompter.expectError(QStringLiteral("Cannot open file %1.").arg(b));
        Form3->close();
        QVERIFY(!Form3->isVisible());
        QCOMPARE(Form1->RichEdit2->toPlainText(), shown);
        QCOMPARE(Form1->ListBox1->selectedRow(), 1);
        QVERIFY(prompter.allAnswered());
    }

    void aFailedSaveOnClosingKeepsTheEditorOpen()
    {
        QString a, b;
        showSecondPage(a, b);
        // An ordinary file in the place of a directory, so nothing can be created below it and the
        // save has to fail.
        site->write(QStringLiteral("file.txt"), "x");
        const QString bad = site->file(QStringLiteral("file.txt/out.htm"));
        // Points the next save at that path without a dialog.
        Form3->setRememberedFileName(bad);
        showEditor();
        Form3->RichEdit1->insertPlainText(QStringLiteral("work"));
        // The preview still reads "page b" after the failed close, which shows that the reload was
        // not reached.
        site->write(QStringLiteral("b.htm"), "changed on disk");
        // The order matters: the question comes first, and the error follows from the save that
        // Yes starts.
        prompter.answerConfirm(Answer::Yes, QStringLiteral("File  has changed. Save now?"))
            .expectError(QStringLiteral("Cannot create file %1.").arg(bad));
        Form3->close();
        QVERIFY(Form3->isVisible());
        QVERIFY(Form3->isModified());
        QCOMPARE(Form1->RichEdit2->toPlainText(), QStringLiteral("page b")); // stopped before
        // The text is still modified, so closing asks again, and No gives it up and lets the
        // window close.
        prompter.answerConfirm(Answer::No, QStringLiteral("File  has changed. Save now?"));
        Form3->close();
        QVERIFY(!Form3->isVisible());
    }
};

QTEST_MAIN(TestEditorWindow)
#include "tst_editorwindow.moc"
