// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tform1.h"
#include "editor/tform3.h"
#include "panes/textpane.h"
#include "scriptedprompter.h"
#include "windowinput.h"
#include "windowsfixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QLocale>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// Two lines that together are just too long to show, and one short line.
constexpr int kHalf = 2'100'000;

QString refusal(qsizetype length)
{
    return QStringLiteral("This would make a line of %1 characters, and a line of at most "
                          "4,194,304 characters can be shown.")
        .arg(QLocale(QLocale::English).toString(length));
}

} // namespace

// Every way an edit can make a line too long to show, in the preview pane and
// in the editor: refused in the error box, the pane's text as it was.
class TestLongLineEdits : public WindowsTest
{
    Q_OBJECT

    bool editor = false;

    QPlainTextEdit *pane() const { return editor ? Form3->RichEdit1 : Form1->RichEdit2; }

    void start(const QString &text)
    {
        QFETCH(bool, inEditor);
        editor = inEditor;
        QWidget *window = editor ? static_cast<QWidget *>(Form3) : Form1;
        window->show();
        QApplication::setActiveWindow(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        panes::setPaneText(pane(), text);
        pane()->setFocus();
    }

    bool wrapsAnywhere() const
    {
        return pane()->lineWrapMode() == QPlainTextEdit::WidgetWidth &&
               pane()->wordWrapMode() == QTextOption::WrapAnywhere;
    }

    // A drop of `text` at the end of the pane's text, as a drag from another
    // program brings it.
    void drop(const QString &text)
    {
        QMimeData data;
        data.setText(text);
        pane()->moveCursor(QTextCursor::End);
        const QPoint at = pane()->cursorRect().center();
        QDragEnterEvent entered(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(pane()->viewport(), &entered);
        QVERIFY(entered.isAccepted());
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(pane()->viewport(), &dropped);
        // The error box comes once the drop is done.
        QCoreApplication::processEvents();
    }

private Q_SLOTS:
    void init() { QVERIFY(startWindows()); }
    void cleanup() { endWindows(); }

    void editsRefused_data()
    {
        QTest::addColumn<bool>("inEditor");
        QTest::addColumn<QString>("how");
        for (bool inEditor : {false, true})
            for (const char *how : {"Shift+Insert", "middle click", "drop", "Backspace", "Delete",
                                    "a key over lines", "Ctrl+X over lines", "Cut over lines"})
                QTest::addRow("%s: %s", inEditor ? "editor" : "main window", how)
                    << inEditor << QString::fromLatin1(how);
    }
    void editsRefused()
    {
        QFETCH(QString, how);
        const QString half(kHalf, QLatin1Char('x'));
        // Pasted at the end of a long line, or joining two long lines.
        const bool pastes = how == u"Shift+Insert" || how == u"middle click" || how == u"drop";
        const QString text = pastes ? QStringLiteral("short\n") + half
                                    : half + QStringLiteral("\n") + half + QStringLiteral("z");
        start(text);
        QCOMPARE(pane()->document()->blockCount(), 2);
        QTextCursor caret(pane()->document());
        caret.movePosition(QTextCursor::End);
        qsizetype made = 2 * kHalf;
        if (how == u"Backspace") {
            caret.setPosition(kHalf + 1);
        } else if (how == u"Delete") {
            caret.setPosition(kHalf);
        } else if (!pastes) {
            // From inside the first line to inside the second.
            caret.setPosition(kHalf - 1);
            caret.setPosition(kHalf + 2, QTextCursor::KeepAnchor);
            made = 2 * kHalf - 2 + (how == u"a key over lines" ? 1 : 0);
        }
        pane()->setTextCursor(caret);
        if (!pastes)
            made += 1; // the last line's "z"
        prompter.expectError(refusal(made));

        if (how == u"Shift+Insert") {
            QApplication::clipboard()->setText(half);
            QTest::keyClick(pane(), Qt::Key_Insert, Qt::ShiftModifier);
        } else if (how == u"middle click") {
            if (!QApplication::clipboard()->supportsSelection()) {
                prompter.reset();
                QSKIP("no selection clipboard on this platform; the drop takes the same way");
            }
            QApplication::clipboard()->setText(half, QClipboard::Selection);
            QTest::mouseClick(pane()->viewport(), Qt::MiddleButton, {},
                              pane()->cursorRect().center());
        } else if (how == u"drop") {
            drop(half);
        } else if (how == u"Backspace") {
            QTest::keyClick(pane(), Qt::Key_Backspace);
        } else if (how == u"Delete") {
            QTest::keyClick(pane(), Qt::Key_Delete);
        } else if (how == u"a key over lines") {
            QTest::keyClick(pane(), Qt::Key_Q);
        } else if (how == u"Ctrl+X over lines") {
            QTest::keyClick(pane(), Qt::Key_X, Qt::ControlModifier);
        } else {
            (editor ? Form3->Cut1 : Form1->Cut1)->trigger();
        }
        QVERIFY(prompter.allAnswered());
        QCOMPARE(panes::paneText(pane()), text);
        QCOMPARE(pane()->document()->blockCount(), 2);
    }

    // An edit that joins lines into a long line that can still be shown goes
    // through, and the pane wraps anywhere from then on.
    void longLinesJoined_data()
    {
        QTest::addColumn<bool>("inEditor");
        QTest::addColumn<QString>("how");
        for (bool inEditor : {false, true})
            for (const char *how : {"Backspace", "drop", "Shift+Insert"})
                QTest::addRow("%s: %s", inEditor ? "editor" : "main window", how)
                    << inEditor << QString::fromLatin1(how);
    }
    void longLinesJoined()
    {
        QFETCH(QString, how);
        // Two lines that the pane shows as they are, joined into a long one.
        const QString half(20'000, QLatin1Char('y'));
        start(half + QLatin1Char('\n') + half);
        QVERIFY(!wrapsAnywhere());
        if (how == u"Backspace") {
            selectText(pane(), 20'001, 20'001);
            QTest::keyClick(pane(), Qt::Key_Backspace);
            QCOMPARE(panes::paneText(pane()), half + half);
        } else {
            if (how == u"drop") {
                drop(half);
            } else {
                QApplication::clipboard()->setText(half);
                pane()->moveCursor(QTextCursor::End);
                QTest::keyClick(pane(), Qt::Key_Insert, Qt::ShiftModifier);
            }
            QCOMPARE(panes::paneText(pane()), half + QLatin1Char('\n') + half + half);
        }
        QVERIFY(wrapsAnywhere());
    }
};

QTEST_MAIN(TestLongLineEdits)
#include "tst_longlineedits.moc"
