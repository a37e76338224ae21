// SPDX-License-Identifier: GPL-3.0-or-later
#include "panes/popupshortcuts.h"
#include "panes/textpane.h"
#include "platform/textfile.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QVBoxLayout>

// The text pane helpers on real widgets.
class TestTextPane : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textComesBackCharacterForCharacter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("NUL") << QString(QStringLiteral("a%1b\n%1\nend%1")).arg(QChar(0));
        QTest::newRow("no-break space") << QStringLiteral("caf\u00e9\u00a0\u20ac");
        QTest::newRow("line separator") << QStringLiteral("a\u2028b");
        QTest::newRow("controls") << QStringLiteral("\t\v\f\u0081\u009d");
        QTest::newRow("empty lines") << QStringLiteral("\n\nx\n\n");
        QTest::newRow("object mark") << QStringLiteral("\ufffc");
    }
    void textComesBackCharacterForCharacter()
    {
        QFETCH(QString, text);
        QPlainTextEdit pane;
        panes::setPaneText(&pane, text);
        QCOMPARE(panes::paneText(&pane), text);
        QVERIFY(!pane.document()->isModified());
    }

    // A large text goes into the pane in pieces of growing size and comes
    // out of it in parts: no character is lost, doubled or changed where a
    // piece or a part ends, and the pane stays unmodified with nothing to
    // undo.
    void largeTextComesBackCharacterForCharacter()
    {
        QString text;
        for (int line = 0; text.size() < 3 * 1024 * 1024; ++line)
            text += QStringLiteral("%1 caf\u00e9\u00a0na\u00efve \u2013 \U0001F600 <p>line</p>\n")
                        .arg(line);
        // A surrogate pair across the place where a part of 1 Mi characters
        // would end, and a text without a final line break.
        text.insert(1024 * 1024 - 1, QStringLiteral("\U0001F600"));
        text += QStringLiteral("end\u00a0");
        QPlainTextEdit pane;
        pane.resize(300, 200);
        pane.show();
        panes::setPaneText(&pane, text);
        QCOMPARE(panes::paneText(&pane), text);
        QVERIFY(!pane.document()->isModified());
        QVERIFY(!pane.document()->isUndoAvailable());
        QVERIFY(pane.document()->isUndoRedoEnabled());
        for (const auto encoding :
             {platform::TextEncoding::Utf8, platform::TextEncoding::Utf8WithBom})
            QCOMPARE(panes::paneFileBytes(&pane, encoding),
                     platform::encodeCrLfText(text, encoding));
        // Windows-1252 cannot hold the pair.
        QCOMPARE(panes::paneFileBytes(&pane, platform::TextEncoding::Windows1252), std::nullopt);
    }

    // A long text put into a pane whose window is not shown yet is wrapped,
    // once the window is shown, at the width it is shown at, as in a pane
    // that was shown all along; and it is all there.
    void textSetWhileHiddenWrapsAtTheShownWidth()
    {
        QString text = QStringLiteral("a long first line that wraps ").repeated(40) + '\n';
        while (text.size() < 400 * 1024)
            text += QStringLiteral("<p>a line of a long page</p>\n");
        const auto makeWindow = [](QWidget &window) {
            auto *layout = new QVBoxLayout(&window);
            auto *pane = new QPlainTextEdit(&window);
            pane->setLineWrapMode(QPlainTextEdit::WidgetWidth);
            layout->addWidget(pane);
            window.resize(400, 300);
            return pane;
        };
        QWidget shownWindow;
        QPlainTextEdit *shown = makeWindow(shownWindow);
        shownWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shownWindow));
        panes::setPaneText(shown, text);
        QWidget hiddenWindow;
        QPlainTextEdit *hidden = makeWindow(hiddenWindow);
        panes::setPaneText(hidden, text);
        hiddenWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&hiddenWindow));
        QCOMPARE(hidden->viewport()->width(), shown->viewport()->width());
        const auto firstLineCount = [](QPlainTextEdit *pane) {
            const QTextBlock first = pane->document()->firstBlock();
            pane->document()->documentLayout()->blockBoundingRect(first);
            return first.layout()->lineCount();
        };
        QVERIFY(firstLineCount(shown) > 1);
        QCOMPARE(firstLineCount(hidden), firstLineCount(shown));
        QCOMPARE(panes::paneText(hidden), text);
    }

    // The bytes a pane's text is saved as, taken from its document, are the
    // bytes of its text as the program works with it, in every encoding.
    void paneFileBytesAreThoseOfItsText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("line breaks") << QStringLiteral("\n\na\n\nb\n");
        QTest::newRow("no-break space") << QStringLiteral("caf\u00e9\u00a0\u20ac\n");
        QTest::newRow("line separator") << QStringLiteral("a\u2028b");
        QTest::newRow("controls") << QStringLiteral("\t\v\f\u0081\u009d");
        QTest::newRow("beyond Windows-1252") << QStringLiteral("\u4e00\n");
        QTest::newRow("surrogate pair") << QStringLiteral("\U0001F600\n");
    }
    void paneFileBytesAreThoseOfItsText()
    {
        QFETCH(QString, text);
        QPlainTextEdit pane;
        panes::setPaneText(&pane, text);
        for (const auto encoding :
             {platform::TextEncoding::Utf8, platform::TextEncoding::Utf8WithBom,
              platform::TextEncoding::Windows1252})
            QCOMPARE(panes::paneFileBytes(&pane, encoding),
                     platform::encodeCrLfText(text, encoding));
    }

    void shiftReturnTypesAnOrdinaryLineBreak()
    {
        QPlainTextEdit pane;
        panes::keepPlainLineBreaks(&pane);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        QTest::keyClicks(&pane, QStringLiteral("ab"));
        QTest::keyClick(&pane, Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClick(&pane, Qt::Key_Enter, Qt::ShiftModifier | Qt::KeypadModifier);
        QTest::keyClicks(&pane, QStringLiteral("c"));
        QCOMPARE(panes::paneText(&pane), QStringLiteral("ab\n\nc"));
    }

    // A window whose menu has Ctrl+X and Ctrl+A, and a pane whose pop-up has Ctrl+X.
    void popupKeysWinInTheirControlOnly_data()
    {
        QTest::addColumn<bool>("focusInPane");
        QTest::addColumn<bool>("popupEnabled");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("fired");
        QTest::newRow("Ctrl+X in the pane") << true << true << int(Qt::Key_X) << "cut";
        QTest::newRow("Ctrl+X elsewhere") << false << true << int(Qt::Key_X) << "exit";
        QTest::newRow("Ctrl+X, entry disabled") << true << false << int(Qt::Key_X) << "exit";
        QTest::newRow("Ctrl+A in the pane") << true << true << int(Qt::Key_A) << "save as";
        QTest::newRow("Ctrl+A elsewhere") << false << true << int(Qt::Key_A) << "save as";
    }
    void popupKeysWinInTheirControlOnly()
    {
        QFETCH(bool, focusInPane);
        QFETCH(bool, popupEnabled);
        QFETCH(int, key);
        QFETCH(QString, fired);

        QMainWindow window;
        auto *client = new QWidget(&window);
        auto *layout = new QVBoxLayout(client);
        auto *pane = new QPlainTextEdit(client);
        auto *box = new QPushButton(QStringLiteral("elsewhere"), client);
        layout->addWidget(pane);
        layout->addWidget(box);
        window.setCentralWidget(client);
        QStringList log;
        QMenu *file = window.menuBar()->addMenu(QStringLiteral("&File"));
        QAction *exit =
            file->addAction(QStringLiteral("E&xit"), [&] { log << QStringLiteral("exit"); });
        exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
        QAction *saveAs =
            file->addAction(QStringLiteral("Save &As"), [&] { log << QStringLiteral("save as"); });
        saveAs->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
        auto *popup = new QMenu(&window);
        QAction *cut =
            popup->addAction(QStringLiteral("Cu&t"), [&] { log << QStringLiteral("cut"); });
        cut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
        cut->setEnabled(popupEnabled);
        panes::routePopupShortcuts(pane, popup);
        pane->setPlainText(QStringLiteral("some text"));

        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QWidget *target = focusInPane ? static_cast<QWidget *>(pane) : box;
        target->setFocus();
        QTRY_VERIFY(target->hasFocus());
        QTest::keyClick(target, Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(log, QStringList{fired});
        // The pane's own handling of the key did not run as well.
        QCOMPARE(pane->toPlainText(), QStringLiteral("some text"));
        QVERIFY(!pane->textCursor().hasSelection());
    }
};

QTEST_MAIN(TestTextPane)
#include "tst_textpane.moc"
