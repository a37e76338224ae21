// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tform1.h"
#include "editor/tform3.h"
#include "panes/findreplacedialog.h"
#include "panes/textpane.h"
#include "scriptedprompter.h"
#include "testsite.h"
#include "ui/listbox.h"
#include "windowinput.h"
#include "windowsfixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

using panes::FindReplaceDialog;

namespace {

const QString kEnd = QStringLiteral("Find has reached the end of the page.");

} // namespace

// Find and replace through the dialogs, in the preview pane of the main
// window and in the editor's pane. Most cases run in both windows: the
// `editor` column says which.
class TestFindReplace : public WindowsTest
{
    Q_OBJECT

    bool editor = false;

    QWidget *window() const { return editor ? static_cast<QWidget *>(Form3) : Form1; }
    QPlainTextEdit *pane() const { return editor ? Form3->RichEdit1 : Form1->RichEdit2; }
    FindReplaceDialog *findDialog() const
    {
        return editor ? Form3->FindDialog1 : Form1->FindDialog1;
    }
    FindReplaceDialog *replaceDialog() const
    {
        return editor ? Form3->ReplaceDialog1 : Form1->ReplaceDialog1;
    }
    // The numbers do not tell the entries apart: in the editor Find3 opens the find dialog and
    // Find2 the replace dialog.
    QAction *findEntry() const { return editor ? Form3->Find3 : Form1->Find1; }
    QAction *replaceEntry() const { return editor ? Form3->Find2 : Form1->Replace1; }

    // The end-of-page message in the window's own style.
    void expectEnd()
    {
        if (editor)
            prompter.expectInformation(kEnd);
        else
            prompter.expectPlain(kEnd);
    }

    // start() fetches this column by name, so each table whose cases call start() needs it, also
    // those that add it by hand.
    void addWindowColumn() { QTest::addColumn<bool>("inEditor"); }
    void addWindowRows()
    {
        QTest::newRow("main window") << false;
        QTest::newRow("editor") << true;
    }
    // Shows the window of the current row with `text` in its pane, the caret
    // at `caret`.
    void start(const QString &text, int caret = 0)
    {
        QFETCH(bool, inEditor);
        editor = inEditor;
        if (editor) {
            Form3->show();
            // By default QVERIFY leaves by a plain return, so if it fails here only start() ends
            // and the calling case goes on, already marked as failed.
            QVERIFY(QTest::qWaitForWindowExposed(Form3));
        }
        panes::setPaneText(pane(), text);
        selectText(pane(), caret, caret);
    }

    QString selected() const
    {
        const QTextCursor cursor = pane()->textCursor();
        // Gives document positions as "start-end", the smaller first whichever way the text was
        // selected; a bare caret at 6 reads "6-6".
        return QStringLiteral("%1-%2").arg(cursor.selectionStart()).arg(cursor.selectionEnd());
    }

    // Opens the dialog through its menu entry and fills it in as a user does.
    FindReplaceDialog *openFind(const QString &what)
    {
        findEntry()->trigger();
        fill(findDialog(), what, {});
        return findDialog();
    }
    FindReplaceDialog *openReplace(const QString &what, const QString &replacement)
    {
        replaceEntry()->trigger();
        fill(replaceDialog(), what, replacement);
        return replaceDialog();
    }
    static void fill(FindReplaceDialog *dialog, const QString &what, const QString &replacement)
    {
        // The dialog keeps its texts between openings, so each box is emptied before the new text
        // is typed.
        dialog->FindText->clear();
        QTest::keyClicks(dialog->FindText, what);
        // Null in the find dialog, which has no replacement box.
        if (dialog->ReplaceText) {
            dialog->ReplaceText->clear();
            QTest::keyClicks(dialog->ReplaceText, replacement);
        }
    }
    static void setChecks(FindReplaceDialog *dialog, bool matchCase, bool wholeWord)
    {
        // Both boxes are set, ticked or not, because match case starts on in the editor and off in
        // the main window.
        dialog->MatchCase->setChecked(matchCase);
        dialog->WholeWord->setChecked(wholeWord);
    }
    static void click(QPushButton *button)
    {
        // Checked first, so that a hidden or disabled button fails here and not at a later
        // comparison of the pane.
        QVERIFY(button->isVisible() && button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
    }

    QString text() const { return pane()->toPlainText(); }
    bool modified() const { return pane()->document()->isModified(); }

    // A page of the main window's project, selected and shown in the pane.
    void showPage(const QByteArray &bytes)
    {
        const QString page = site->write(QStringLiteral("page.htm"), bytes);
        // The two lists go side by side: one holds the path and the other the title, and the same
        // row is selected in both.
        Form1->ListBox1->setEntries({page});
        Form1->ListBox2->setEntries({QStringLiteral("The page")});
        Form1->ListBox1->selectRow(0);
        Form1->ListBox2->selectRow(0);
        Form1->ShowSelectedPage(page);
        // The page starts with no unsaved message, so one seen later comes from the case itself.
        QCOMPARE(Form1->Label6->text(), QString());
    }

private Q_SLOTS:
    void init()
    {
        makeSite();
        QVERIFY(startWindows());
    }

    void cleanup() { endWindows(); }

    void dialogsStartAsTheirWindowWantsThem_data()
    {
        addWindowColumn();
        addWindowRows();
    }
    void dialogsStartAsTheirWindowWantsThem()
    {
        start(QString());
        for (FindReplaceDialog *dialog : {findDialog(), replaceDialog()}) {
            QCOMPARE(window()->findChild<FindReplaceDialog *>(dialog->objectName()), dialog);
            QCOMPARE(dialog->parentWidget(), window());
            QVERIFY(!dialog->isVisible());
            QVERIFY(!dialog->isModal());
            // Match case is on at first in the editor only.
            QCOMPARE(dialog->MatchCase->isChecked(), editor);
            QVERIFY(!dialog->WholeWord->isChecked());
            // No button searches while there is nothing to look for.
            for (QPushButton *button : dialog->findChildren<QPushButton *>())
                QCOMPARE(button->isEnabled(), button == dialog->CancelButton);
        }
        QCOMPARE(findDialog()->objectName(), QStringLiteral("FindDialog1"));
        QCOMPARE(replaceDialog()->objectName(), QStringLiteral("ReplaceDialog1"));
        QCOMPARE(findDialog()->findChildren<QPushButton *>().size(), 2);
        QCOMPARE(replaceDialog()->findChildren<QPushButton *>().size(), 4);

        // The replacement stays empty and the buttons are enabled all the same, since replacing
        // with nothing deletes the matches. Only the find text decides.
        FindReplaceDialog *dialog = openReplace(QStringLiteral("x"), QString());
        for (QPushButton *button : dialog->findChildren<QPushButton *>())
            QVERIFY(button->isEnabled());
        dialog->FindText->clear();
        QVERIFY(!dialog->FindNextButton->isEnabled());
        QVERIFY(!dialog->ReplaceAllButton->isEnabled());
    }

    void everyEntryAndKeyOpensItsDialog_data()
    {
        QTest::addColumn<bool>("inEditor");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("main: Find") << false << "Find1"
                                    << "FindDialog1";
        QTest::newRow("main: Replace") << false << "Replace1"
                                       << "ReplaceDialog1";
        // F3 is no action name; the test turns it into a key press in the pane.
        QTest::newRow("main: F3") << false << "F3"
                                  << "FindDialog1";
        QTest::newRow("editor: menu Find") << true << "Find3"
                                           << "FindDialog1";
        QTest::newRow("editor: menu Replace") << true << "Find2"
                                              << "ReplaceDialog1";
        QTest::newRow("editor: pop-up Find") << true << "Find4"
                                             << "FindDialog1";
        // Replace1 is the pop-up entry here but the menu entry in the main window, so the name is
        // looked up within the row's own window.
        QTest::newRow("editor: pop-up Replace") << true << "Replace1"
                                                << "ReplaceDialog1";
        QTest::newRow("editor: F3") << true << "F3"
                                    << "FindDialog1";
    }
    void everyEntryAndKeyOpensItsDialog()
    {
        QFETCH(QString, entry);
        QFETCH(QString, dialog);
        start(QStringLiteral("text"));
        if (entry == QLatin1String("F3")) {
            // A shortcut needs the active window, and activation and focus can come late, so both
            // are waited for before the key is sent.
            QApplication::setActiveWindow(window());
            QVERIFY(QTest::qWaitForWindowActive(window()));
            pane()->setFocus();
            QTRY_VERIFY(pane()->hasFocus());
            QTest::keyClick(pane(), Qt::Key_F3);
        } else {
            auto *action = window()->findChild<QAction *>(entry);
            QVERIFY(action);
            action->trigger();
        }
        auto *opened = window()->findChild<FindReplaceDialog *>(dialog);
        QVERIFY(opened && opened->isVisible());
        for (auto *other : window()->findChildren<FindReplaceDialog *>())
            QCOMPARE(other->isVisible(), other == opened);
    }

    // Closing hides the dialog and changes nothing; opening it again shows
    // what it held, where it was; opening an open dialog only raises it.
    void dialogsKeepWhatTheyHeld_data()
    {
        addWindowColumn();
        addWindowRows();
    }
    void dialogsKeepWhatTheyHeld()
    {
        start(QStringLiteral("one two"), 1);
        FindReplaceDialog *dialog = openReplace(QStringLiteral("two"), QStringLiteral("2"));
        // Both boxes are set against their starting values, so a dialog that went back to its
        // defaults on reopening would be caught.
        setChecks(dialog, !editor, true);
        dialog->move(dialog->pos() + QPoint(40, 30));
        const QPoint place = dialog->pos();
        // The dialog is open at this point, so the entry must neither move it nor empty it.
        replaceEntry()->trigger();
        QCOMPARE(dialog->pos(), place);
        QCOMPARE(dialog->FindText->text(), QStringLiteral("two"));

        // Cancel and, below, close() are the two ways out tried; neither may touch the pane, where
        // the caret is still at 1.
        click(dialog->CancelButton);
        QVERIFY(!dialog->isVisible());
        replaceEntry()->trigger();
        QVERIFY(dialog->isVisible());
        dialog->close();
        QVERIFY(!dialog->isVisible());
        QCOMPARE(text(), QStringLiteral("one two"));
        QCOMPARE(selected(), QStringLiteral("1-1"));
        QVERIFY(!modified());

        replaceEntry()->trigger();
        QCOMPARE(dialog->pos(), place);
        QCOMPARE(dialog->FindText->text(), QStringLiteral("two"));
        // Ready to be typed over.
        QCOMPARE(dialog->FindText->selectedText(), QStringLiteral("two"));
        QCOMPARE(dialog->ReplaceText->text(), QStringLiteral("2"));
        QCOMPARE(dialog->MatchCase->isChecked(), !editor);
        QVERIFY(dialog->WholeWord->isChecked());
        // The find dialog is a dialog of its own.
        QCOMPARE(findDialog()->FindText->text(), QString());
    }

    // The routines are slots, reached by name as the dialogs' buttons reach them.
    void routinesRunByName_data()
    {
        addWindowColumn();
        addWindowRows();
    }
    void routinesRunByName()
    {
        start(QStringLiteral("one one"));
        FindReplaceDialog *dialog = openReplace(QStringLiteral("one"), QStringLiteral("1"));
        bool found = false;
        // The replace dialog is handed to FindDialog1Find in the editor and to ReplaceDialog1Find
        // in the main window. invokeMethod returns false when no slot of that name takes these
        // arguments, so a renamed routine fails here.
        QVERIFY(QMetaObject::invokeMethod(
            window(), editor ? "FindDialog1Find" : "ReplaceDialog1Find", Q_RETURN_ARG(bool, found),
            Q_ARG(panes::FindReplaceDialog *, dialog)));
        QVERIFY(found);
        QCOMPARE(selected(), QStringLiteral("0-3"));
        // The selected "one" is replaced by the click, giving "1 one"; the call by name then has
        // no selection, finds the "one" at 2 and makes "1 1".
        click(dialog->ReplaceButton);
        QVERIFY(QMetaObject::invokeMethod(window(), "ReplaceDialog1Replace",
                                          Q_ARG(panes::FindReplaceDialog *, dialog)));
        QCOMPARE(text(), QStringLiteral("1 1"));
    }

    void aTextTakesAtMost255Characters()
    {
        Form1->Replace1->trigger();
        for (QLineEdit *box :
             {Form1->ReplaceDialog1->FindText, Form1->ReplaceDialog1->ReplaceText}) {
            // One key more than fits: the 256th has to be dropped while the first 255 stay.
            QTest::keyClicks(box, QString(256, QLatin1Char('x')));
            QCOMPARE(box->text(), QString(255, QLatin1Char('x')));
        }
    }

    // Find Next visits the occurrences in order; after the last the message
    // comes, the last match stays selected, and so on at every further press.
    void findNextWalksToTheEndOfThePage_data()
    {
        addWindowColumn();
        addWindowRows();
    }
    void findNextWalksToTheEndOfThePage()
    {
        start(QStringLiteral("one two\none two one"));
        // Takes the focus off the pane, so that the check in the loop shows Find Next putting it
        // there.
        window()->setFocus();
        FindReplaceDialog *dialog = openFind(QStringLiteral("one"));
        setChecks(dialog, false, false);
        for (const char *match : {"0-3", "8-11", "16-19"}) {
            click(dialog->FindNextButton);
            QCOMPARE(selected(), QString::fromLatin1(match));
            QCOMPARE(window()->focusWidget(), pane());
        }
        for (int press = 0; press < 2; ++press) {
            // Announced before the click, because the message is answered while the click is still
            // running.
            expectEnd();
            click(dialog->FindNextButton);
            QVERIFY(prompter.allAnswered());
            QCOMPARE(selected(), QStringLiteral("16-19"));
        }
        // From the caret, wherever the user put it.
        selectText(pane(), 9, 9);
        // The caret at 9 stands inside the "one" at 8, whose start is behind it, so the next match
        // is at 16.
        click(dialog->FindNextButton);
        QCOMPARE(selected(), QStringLiteral("16-19"));
        QCOMPARE(text(), QStringLiteral("one two\none two one"));
    }

    // A long page is read near the selection first: occurrences close by,
    // far off and at the very end are all found.
    void findNextInALongPage_data()
    {
        addWindowColumn();
        addWindowRows();
    }
    void findNextInALongPage()
    {
        QString page(200000, QLatin1Char('x'));
        for (int at : {10, 70000, 150000, 199997})
            page.replace(at - 1, 5, QStringLiteral(" cat "));
        // Each replacement swaps 5 characters for 5, so the positions hold, except the last: only
        // 4 characters are left from 199996, so the page grows to 200001. Cutting it to 200000
        // removes the final space and leaves "cat" ending with the page.
        page.truncate(200000);
        start(page);
        FindReplaceDialog *dialog = openFind(QStringLiteral("cat"));
        setChecks(dialog, false, true);
        for (const char *match : {"10-13", "70000-70003", "150000-150003", "199997-200000"}) {
            click(dialog->FindNextButton);
            QCOMPARE(selected(), QString::fromLatin1(match));
        }
        expectEnd();
        click(dialog->FindNextButton);
    }

    void findNextHonoursTheCheckBoxes_data()
    {
        QTest::addColumn<bool>("inEditor");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<bool>("wholeWord");
        QTest::addColumn<QString>("match");
        for (bool inEditor : {false, true}) {
            const char *window = inEditor ? "editor" : "main window";
            // In "Catcats Cat cat" each pair of settings has a first match of its own: "Cat" at 0,
            // "cat" inside the first word at 3, "Cat" as a word at 8 and "cat" as a word at 12.
            // Mixing up the two boxes would show.
            QTest::addRow("%s: neither", window) << inEditor << false << false << "0-3";
            QTest::addRow("%s: match case", window) << inEditor << true << false << "3-6";
            QTest::addRow("%s: whole word", window) << inEditor << false << true << "8-11";
            QTest::addRow("%s: both", window) << inEditor << true << true << "12-15";
        }
    }
    void findNextHonoursTheCheckBoxes()
    {
        QFETCH(bool, matchCase);
        QFETCH(bool, wholeWord);
        QFETCH(QString, match);
        start(QStringLiteral("Catcats Cat cat"));
        FindReplaceDialog *dialog = openFind(QStringLiteral("cat"));
        setChecks(dialog, matchCase, wholeWord);
        click(dialog->FindNextButton);
        QCOMPARE(selected(), match);
    }

    // Match case off: Find Next selects "Word", which Replace does not take
    // for the find text "word"; it replaces the next occurrence at once.
    void replaceSkipsASelectionInAnotherCase_data()
    {
        addWindowColumn();
        addWindowRows();
    }
    void replaceSkipsASelectionInAnotherCase()
    {
        start(QStringLiteral("Word word word"));
        FindReplaceDialog *dialog = openReplace(QStringLiteral("word"), QStringLiteral("X"));
        setChecks(dialog, false, false);
        click(dialog->FindNextButton);
        QCOMPARE(selected(), QStringLiteral("0-4"));
        // The search goes on from 4, the end of the selection, so "word" at 5 becomes X and the
        // caret lands at 6. The next press has no selection and takes the "word" at 7.
        click(dialog->ReplaceButton);
        QCOMPARE(text(), QStringLiteral("Word X word"));
        QCOMPARE(selected(), QStringLiteral("6-6"));
        click(dialog->ReplaceButton);
        QCOMPARE(text(), QStringLiteral("Word X X"));
        QCOMPARE(selected(), QStringLiteral("8-8"));
        expectEnd();
        click(dialog->ReplaceButton);
        QCOMPARE(text(), QStringLiteral("Word X X"));
    }

    void replaceAll_data()
    {
        QTest::addColumn<bool>("inEditor");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<bool>("wholeWord");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("caret");
        const QString filler(3000, QLatin1Char('.'));
        for (bool inEditor : {false, true}) {
            const char *window = inEditor ? "editor" : "main window";
            QTest::addRow("%s: a to aa", window) << inEditor << "aaa" << 0 << 0 << "a"
                                                 << "aa" << false << "aaaaaa" << 6;
            // Starting at 3, the end of the first line, the two a's at 4 and 6 are replaced and
            // the first line stays.
            QTest::addRow("%s: from the middle", window) << inEditor << "a a\na a" << 3 << 3 << "a"
                                                         << "b" << false << "a a\nb b" << 7;
            QTest::addRow("%s: exact selection inside a word", window)
                << inEditor << "cats cat concat" << 0 << 3 << "cat"
                << "dog" << true << "dogs dog concat" << 8;
            QTest::addRow("%s: line breaks in", window) << inEditor << "a,b,c" << 0 << 0 << ","
                                                        << "\n"
                                                        << false << "a\nb\nc" << 4;
            // The caret comes to 3000 + 3 + 3000 + 3 = 6006, right after the second "dog", with
            // the last filler behind it.
            QTest::addRow("%s: few far apart", window)
                << inEditor << filler + "cat" + filler + "cat" + filler << 0 << 0 << "cat"
                << "dog" << false << filler + "dog" + filler + "dog" + filler << 6006;
        }
    }
    // Replace All replaces from the selection to the end, never its own
    // replacement, and always ends with the message.
    void replaceAll()
    {
        QFETCH(QString, text);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, what);
        QFETCH(QString, replacement);
        QFETCH(bool, wholeWord);
        QFETCH(QString, result);
        QFETCH(int, caret);
        start(text);
        selectText(pane(), from, to);
        FindReplaceDialog *dialog = openReplace(what, QString());
        // A line break cannot be typed into the box.
        dialog->ReplaceText->setText(replacement);
        setChecks(dialog, true, wholeWord);
        expectEnd();
        click(dialog->ReplaceAllButton);
        QVERIFY(prompter.allAnswered());
        QCOMPARE(this->text(), result);
        // Both %1 take the same number, so this asks for a bare caret.
        QCOMPARE(selected(), QStringLiteral("%1-%1").arg(caret));
        // A replacement is not taken back by Undo.
        (editor ? Form3->Undo1 : Form1->Undo1)->trigger();
        QCOMPARE(this->text(), result);
    }

    // A Replace All that would join lines into one too long to show is
    // refused and changes nothing; one that makes a long line shows it
    // wrapped anywhere. So is a paste.
    void editsThatMakeALongLine_data()
    {
        QTest::addColumn<bool>("inEditor");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("refused");
        for (bool inEditor : {false, true}) {
            const char *window = inEditor ? "editor" : "main window";
            QTest::addRow("%s: a long line", window) << inEditor << 2'000 << false;
            QTest::addRow("%s: a line too long", window) << inEditor << 170'000 << true;
        }
    }
    void editsThatMakeALongLine()
    {
        QFETCH(int, lines);
        QFETCH(bool, refused);
        const QString line = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
        const QString text = (line + QLatin1Char('\n')).repeated(lines);
        start(text);
        const auto refusal = [](int length) {
            return QStringLiteral("This would make a line of %1 characters, and a line of at "
                                  "most 4,194,304 characters can be shown.")
                .arg(QLocale(QLocale::English).toString(length));
        };
        const auto wrapsAnywhere = [&] {
            return pane()->lineWrapMode() == QPlainTextEdit::WidgetWidth &&
                   pane()->wordWrapMode() == QTextOption::WrapAnywhere;
        };
        QVERIFY(!wrapsAnywhere());

        QApplication::clipboard()->setText(QString(text).remove(QLatin1Char('\n')));
        selectText(pane(), 1, 1);
        if (refused)
            prompter.expectError(refusal(int(line.size()) * (lines + 1)));
        (editor ? Form3->Paste1 : Form1->Paste1)->trigger();
        QVERIFY(prompter.allAnswered());
        if (refused) {
            QCOMPARE(this->text(), text);
            QVERIFY(!wrapsAnywhere());
        } else {
            QCOMPARE(this->text().size(), text.size() + line.size() * lines);
            QVERIFY(wrapsAnywhere());
        }

        start(text);
        FindReplaceDialog *dialog = openReplace(QStringLiteral("x"), QString());
        dialog->FindText->setText(QStringLiteral("\n"));
        if (refused)
            prompter.expectError(refusal(int(line.size()) * lines));
        else
            expectEnd();
        click(dialog->ReplaceAllButton);
        QVERIFY(prompter.allAnswered());
        if (refused) {
            QCOMPARE(this->text(), text);
            QVERIFY(!modified());
            // A refusal on a long text leaves the dialog ready again.
            QVERIFY(dialog->ReplaceAllButton->isEnabled());
            QVERIFY(!dialog->Progress->isVisible());
        } else {
            QCOMPARE(this->text(), QString(text).remove(QLatin1Char('\n')));
            QVERIFY(wrapsAnywhere());
        }
    }

    // Replace All over a large text shows its progress in the dialog, which
    // takes no clicks meanwhile; a key given to the pane meanwhile is
    // delivered when the text is changed, before the message at the end.
    void aLongReplaceAllStaysLive_data()
    {
        addWindowColumn();
        addWindowRows();
    }
    void aLongReplaceAllStaysLive()
    {
        const QString line = QStringLiteral("a needle on a line\n");
        const QString text = line.repeated(80'000);
        QVERIFY(text.size() > 1024 * 1024);
        start(text);
        FindReplaceDialog *dialog = openReplace(QStringLiteral("needle"), QStringLiteral("pin"));
        bool sawProgress = false;
        bool buttonsRefused = false;
        QTimer::singleShot(0, dialog, [&] {
            sawProgress = dialog->Progress->isVisible();
            buttonsRefused =
                !dialog->ReplaceAllButton->isEnabled() && !dialog->FindText->isEnabled();
            // A click on Replace All and a key for the pane, given while
            // the work runs.
            const QPoint middle = dialog->ReplaceAllButton->rect().center();
            for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
                QCoreApplication::postEvent(
                    dialog->ReplaceAllButton,
                    new QMouseEvent(type, middle, dialog->ReplaceAllButton->mapToGlobal(middle),
                                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
            for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
                QCoreApplication::postEvent(
                    pane(), new QKeyEvent(type, Qt::Key_X, Qt::NoModifier, QStringLiteral("x")));
        });
        expectEnd();
        click(dialog->ReplaceAllButton);
        QVERIFY(prompter.allAnswered());
        QVERIFY(sawProgress);
        QVERIFY(buttonsRefused);
        QString replaced = text;
        replaced.replace(QStringLiteral("needle"), QStringLiteral("pin"));
        const qsizetype caret = replaced.lastIndexOf(QStringLiteral("pin")) + 3;
        replaced.insert(caret, QLatin1Char('x'));
        QCOMPARE(this->text(), replaced);
        QVERIFY(!dialog->Progress->isVisible());
        QVERIFY(dialog->ReplaceAllButton->isEnabled());
        QVERIFY(dialog->FindText->isEnabled());
        if (editor) {
            QVERIFY(modified());
            QCOMPARE(Form3->StatusBar1Panels[0]->text(), QStringLiteral("Line:80000"));
        } else {
            QCOMPARE(Form1->Label6->text(), QStringLiteral("File below not saved"));
        }
    }

    // Text shown in another font keeps it through a Replace All around it.
    void replaceAllKeepsTheFontsAroundTheOccurrences()
    {
        // There is no table here, so start() cannot be used and the editor is chosen and shown by
        // hand.
        editor = true;
        Form3->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form3));
        panes::setPaneText(pane(), QStringLiteral("a,b,c,d"));
        selectText(pane(), 2, 3);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        // textCursor() is a copy, but formatting through it changes the document itself, here the
        // "b" at 2.
        pane()->textCursor().mergeCharFormat(bold);
        selectText(pane(), 0, 0);
        FindReplaceDialog *dialog = openReplace(QStringLiteral(","), QStringLiteral(";"));
        prompter.expectInformation(kEnd);
        click(dialog->ReplaceAllButton);
        QCOMPARE(text(), QStringLiteral("a;b;c;d"));
        QTextCursor cursor(pane()->document());
        // charFormat() tells of the character before the cursor, so position 3 stands for the "b"
        // at 2. A comma and a semicolon are equally long, which keeps it there; the seven
        // positions cover the whole text.
        for (int at = 1; at <= 7; ++at) {
            cursor.setPosition(at);
            QCOMPARE(cursor.charFormat().fontWeight() == QFont::Bold, at == 3);
        }
    }

    void replaceAllFindingNothingChangesNothing_data()
    {
        addWindowColumn();
        addWindowRows();
    }
    void replaceAllFindingNothingChangesNothing()
    {
        start(QStringLiteral("one two"));
        // The only "one" starts at 0, before the selection, and the search goes on from 2 without
        // wrapping.
        selectText(pane(), 1, 2);
        FindReplaceDialog *dialog = openReplace(QStringLiteral("one"), QStringLiteral("1"));
        expectEnd();
        click(dialog->ReplaceAllButton);
        QCOMPARE(text(), QStringLiteral("one two"));
        QCOMPARE(selected(), QStringLiteral("1-2"));
        QVERIFY(!modified());
    }

    // In the main window every search clears the pane's modified flag and
    // leaves the unsaved message; a replacement is an edit of the page.
    void mainWindowSearchesClearTheModifiedFlag()
    {
        editor = false;
        showPage("<p>one two one</p>");
        // Set by hand so that the check further down can tell that searching and replacing left
        // this label alone.
        Form1->Label7->setText(QStringLiteral("Project Saved"));
        FindReplaceDialog *dialog = openReplace(QStringLiteral("one"), QStringLiteral("1"));

        click(dialog->ReplaceButton);
        QCOMPARE(text(), QStringLiteral("<p>1 two one</p>"));
        QVERIFY(modified());
        QCOMPARE(Form1->Label6->text(), QStringLiteral("File below not saved"));
        QCOMPARE(Form1->Label5->text(), Form1->ListBox1->entry(0));
        QCOMPARE(Form1->Label9->text(), QStringLiteral("The page"));

        // The replacement set the flag; a search that finds its match clears it but keeps the
        // label.
        click(dialog->FindNextButton);
        QVERIFY(!modified());
        QCOMPARE(Form1->Label6->text(), QStringLiteral("File below not saved"));
        // "<p>1 two one</p>" has 16 characters, so this is its end. Typing raises the flag again,
        // and the search from there finds nothing, which shows that a failed search clears it too.
        selectText(pane(), 16, 16);
        QTest::keyClicks(pane(), QStringLiteral("x"));
        QVERIFY(modified());
        prompter.expectPlain(kEnd);
        click(dialog->FindNextButton);
        QVERIFY(!modified());

        // From the start again, so the remaining "one" is in reach. Replace All ends with the flag
        // clear, unlike the single Replace above.
        selectText(pane(), 0, 0);
        prompter.expectPlain(kEnd);
        click(dialog->ReplaceAllButton);
        QCOMPARE(text(), QStringLiteral("<p>1 two 1</p>x"));
        QVERIFY(!modified());
        QCOMPARE(Form1->Label6->text(), QStringLiteral("File below not saved"));
        QCOMPARE(Form1->Label7->text(), QStringLiteral("Project Saved"));

        // The flag is clear, but the replacements are not on disk: the page
        // does not open in the editor, whose closing would load the page over
        // them, until they are saved.
        prompter.expectPlain(QStringLiteral("Please save the file first"));
        Form1->Openthisfileinthetexteditor1->trigger();
        QVERIFY(!Form3->isVisible());
        QCOMPARE(text(), QStringLiteral("<p>1 two 1</p>x"));
    }

    // In the editor searches leave the modified flag alone and every
    // replacement sets it; nothing else of the window changes.
    void editorModifiedFlag()
    {
        editor = true;
        Form3->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form3));
        panes::setPaneText(pane(), QStringLiteral("one one"));
        Form3->Label1->setText(QStringLiteral("page.htm"));
        const QString caption = Form3->windowTitle();
        FindReplaceDialog *dialog = openReplace(QStringLiteral("one"), QStringLiteral("1"));
        click(dialog->FindNextButton);
        QVERIFY(!modified());
        click(dialog->ReplaceButton);
        QVERIFY(modified());
        // Lowered by hand, so that Replace All has to raise it on its own.
        Form3->setModified(false);
        prompter.expectInformation(kEnd);
        click(dialog->ReplaceAllButton);
        QCOMPARE(text(), QStringLiteral("1 1"));
        QVERIFY(modified());
        // Nothing is left to find, and a failed search must keep the flag set, where the main
        // window would clear it.
        prompter.expectInformation(kEnd);
        click(dialog->FindNextButton);
        QVERIFY(modified());
        QCOMPARE(Form3->windowTitle(), caption);
        QCOMPARE(Form3->Label1->text(), QStringLiteral("page.htm"));
    }

    // Nothing is left to search in once the editor has closed.
    void editorDialogsCloseWithTheEditor()
    {
        Form3->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form3));
        Form3->Find3->trigger();
        Form3->Find2->trigger();
        // The dialogs are not modal, so both can be open at once; seeing them open first gives the
        // checks after hide() their meaning.
        QVERIFY(Form3->FindDialog1->isVisible() && Form3->ReplaceDialog1->isVisible());
        Form3->hide();
        QVERIFY(!Form3->FindDialog1->isVisible());
        QVERIFY(!Form3->ReplaceDialog1->isVisible());
    }
};

// Widgets need a full QApplication, which this main provides. The moc output is included at the
// end because the class with Q_OBJECT is declared in this source file.
QTEST_MAIN(TestFindReplace)
#include "tst_findreplace.moc"
