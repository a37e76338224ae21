// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/tform3.h"
#include "scriptedprompter.h"
#include "testsite.h"
#include "windowinput.h"
#include "windowsfixture.h"
#include "writers/templates.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPageLayout>
#include <QPageSize>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

using platform::Answer;

namespace {

// The question New HTML File asks about an edited text. It has one space after "File", while the
// question on closing the window has two, so one constant cannot serve both.
const QString kSaveNow = QStringLiteral("File has changed. Save now?");

// A program of poppler-utils on a PDF file: its output, or a failure.
QString poppler(const QString &program, const QStringList &arguments)
{
    // Looks the program up in the PATH. A missing program does not end the test here: the caller
    // gets an empty string, and its own comparison fails after the warning has named the cause.
    const QString found = QStandardPaths::findExecutable(program);
    if (found.isEmpty()) {
        qWarning("%s is missing: install poppler-utils", qPrintable(program));
        return {};
    }
    QProcess process;
    process.start(found, arguments);
    // The wait also returns false when the program could not be started or is still running after
    // 30 seconds, so each of these cases ends in the same empty result.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pdfInfo(const QString &pdf, const QString &field)
{
    const QString info = poppler(QStringLiteral("pdfinfo"), {pdf});
    // MultilineOption lets ^ and $ match at each line of the output, so "Pages" finds the line
    // "Pages:   3" and captures "3". The field goes into the pattern unescaped and must hold no
    // characters special to a regular expression.
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(field),
                                  QRegularExpression::MultilineOption);
    // Without a match the capture is empty, and so is the result; a caller that turns it into a
    // number gets 0.
    return line.match(info).captured(1).trimmed();
}

struct Word
{
    QRectF box; // in points, from the top left corner of the page
    QString text;
};

// The words of a page of the PDF with their places, and the page's size.
QList<Word> wordsOfPage(const QString &pdf, int number, QSizeF &page)
{
    // The same number goes to -f and -l, the first and the last page, which limits the output to
    // this one page. Pages count from 1.
    const QString at = QString::number(number);
    const QString html =
        poppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), at,
                                              QStringLiteral("-l"), at, pdf, QStringLiteral("-")});
    const QRegularExpression pageSize(
        QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\""));
    const auto size = pageSize.match(html);
    // Set even when the program failed: the captures are then empty, the numbers 0, and the page
    // is 0 by 0 with no words.
    page = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
    // Each word is an element with the four edges of its box. Its text runs up to the next "<" and
    // is taken as written in the markup, so an entity would not be turned back into its character.
    const QRegularExpression word(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" "
                                                 "xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)<"));
    QList<Word> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto match = it.next();
        // The two points are the top left and the bottom right corner, as y grows downwards in
        // this output.
        words.append({QRectF(QPointF(match.captured(1).toDouble(), match.captured(2).toDouble()),
                             QPointF(match.captured(3).toDouble(), match.captured(4).toDouble())),
                      match.captured(5)});
    }
    return words;
}

// A text of many lines, and one long line that the page must wrap.
QString longText()
{
    QStringList lines;
    // The number is padded to three digits, 1 to "001", so that a search for one line cannot match
    // the beginning of another.
    for (int i = 1; i <= 150; ++i)
        lines << QStringLiteral("Line %1 of the long page").arg(i, 3, 10, QLatin1Char('0'));
    QStringList words;
    for (int i = 1; i <= 120; ++i)
        words << QStringLiteral("word%1").arg(i);
    lines << words.join(QLatin1Char(' '));
    return lines.join(QLatin1Char('\n'));
}

} // namespace

// The editor's tools as a user reaches them: through its menus, its keys and
// its dialogs.
class TestEditorTools : public WindowsTest
{
    Q_OBJECT

    QString lineShown() const { return Form3->StatusBar1Panels[0]->text(); }
    QString columnShown() const { return Form3->StatusBar1Panels[1]->text(); }

    // Writes the bytes to the site, then opens the file as the menu does. The answer is queued
    // before the trigger. The path is returned for tests that read the file again later.
    QString openPage(const QString &name, const QByteArray &bytes)
    {
        const QString page = site->write(name, bytes);
        prompter.answerOpenFile(page);
        Form3->Open1->trigger();
        return page;
    }

private Q_SLOTS:
    void init()
    {
        makeSite();
        QVERIFY(startWindows());
    }

    void cleanup() { endWindows(); }

    // The Edit menu and the pane's pop-up run the same commands.
    void clipboardAndUndo_data()
    {
        // The entry is the object name of an action. The other columns apply to the text "abc
        // def", in which 4 to 7 is "def", and to a clipboard that starts as "XYZ". A row that
        // expects "XYZ" there says that the command leaves the clipboard alone.
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<bool>("modified");
        QTest::newRow("Cut") << "Cut1" << 4 << 7 << "abc "
                             << "def"
                             << "" << true;
        QTest::newRow("Cut from the pop-up") << "Cut2" << 0 << 3 << " def"
                                             << "abc"
                                             << "" << true;
        // With nothing selected, Cut must neither empty the clipboard nor mark the text as
        // changed.
        QTest::newRow("Cut without a selection") << "Cut1" << 4 << 4 << "abc def"
                                                 << "XYZ"
                                                 << "" << false;
        QTest::newRow("Copy") << "Copy1" << 4 << 7 << "abc def"
                              << "def"
                              << "def" << false;
        QTest::newRow("Copy from the pop-up") << "Copy2" << 0 << 3 << "abc def"
                                              << "abc"
                                              << "abc" << false;
        QTest::newRow("Paste over the selection") << "Paste1" << 4 << 7 << "abc XYZ"
                                                  << "XYZ"
                                                  << "" << true;
        QTest::newRow("Paste at the caret") << "Paste2" << 4 << 4 << "abc XYZdef"
                                            << "XYZ"
                                            << "" << true;
        QTest::newRow("Sellect All") << "SellectAll1" << 2 << 2 << "abc def"
                                     << "XYZ"
                                     << "abc def" << false;
        QTest::newRow("Select All from the pop-up") << "SelectAll1" << 2 << 2 << "abc def"
                                                    << "XYZ"
                                                    << "abc def" << false;
    }
    void clipboardAndUndo()
    {
        QFETCH(QString, entry);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, text);
        QFETCH(QString, clipboard);
        QFETCH(QString, selected);
        QFETCH(bool, modified);
        openPage(QStringLiteral("page.htm"), "abc def");
        QApplication::clipboard()->setText(QStringLiteral("XYZ"));
        showEditor();
        // The first position is the anchor and the second the caret; equal positions only place
        // the caret.
        selectText(Form3->RichEdit1, from, to);
        // Found by object name, so the same steps run for the menu's "Cut1" and the pop-up's
        // "Cut2". A misspelt name gives null, which the check stops before it is used.
        auto *action = Form3->findChild<QAction *>(entry);
        QVERIFY(action);
        action->trigger();
        QCOMPARE(Form3->text(), text);
        QCOMPARE(QApplication::clipboard()->text(), clipboard);
        QCOMPARE(Form3->RichEdit1->textCursor().selectedText(), selected);
        QCOMPARE(Form3->isModified(), modified);
    }

    // Undo takes back the last edit; back at the text of the file, the pane
    // knows the file is as it was.
    void undoTakesBackTheLastEdit()
    {
        openPage(QStringLiteral("page.htm"), "abc def");
        showEditor();
        // Position 7 is the end of "abc def", so the typing below gives "abc def ghi".
        selectText(Form3->RichEdit1, 7, 7);
        QTest::keyClicks(Form3->RichEdit1, QStringLiteral(" ghi"));
        // Moves the caret away from the typed text and selects "abc". The history then holds two
        // steps: the typed run " ghi", whose characters merge into one, and the cut.
        selectText(Form3->RichEdit1, 0, 3);
        Form3->Cut1->trigger();
        QCOMPARE(Form3->text(), QStringLiteral(" def ghi"));
        Form3->Undo1->trigger();
        QCOMPARE(Form3->text(), QStringLiteral("abc def ghi"));
        // Only the cut has been taken back; " ghi" is still there and is not in the file.
        QVERIFY(Form3->isModified());
        QTest::keyClick(Form3->RichEdit1, Qt::Key_Z, Qt::ControlModifier); // pop-up "Undo"
        QCOMPARE(Form3->text(), QStringLiteral("abc def"));
        QVERIFY(!Form3->isModified());
    }

    void scriptTags_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("caretLine"); // the caret stands at the start of this line
        const QString opening = QStringLiteral("<SCRIPT LANGUAGE=\"JavaScript\">");
        const QString closing = QStringLiteral("</SCRIPT>");
        const QString open = QStringLiteral("<!--//");
        const QString close = QStringLiteral("//-->");
        QTest::newRow("around a word in the middle of a line")
            << "AddJavaScriptTags1"
            << "before word after" << 7 << 11
            << QStringList{QStringLiteral("before "), QString(), opening, open,    QString(),
                           QStringLiteral("word"),    QString(), close,   closing, QString(),
                           QStringLiteral(" after")}
            << 6;
        QTest::newRow("around nothing") << "AddJavaScriptTags1"
                                        << "before after" << 7 << 7
                                        << QStringList{QStringLiteral("before "),
                                                       QString(),
                                                       opening,
                                                       open,
                                                       QString(),
                                                       QString(),
                                                       QString(),
                                                       close,
                                                       closing,
                                                       QString(),
                                                       QStringLiteral("after")}
                                        << 6;
        QTest::newRow("around a selection made backwards")
            << "AddJavaScriptTags1"
            << "one\ntwo" << 5 << 1 << QStringList{QStringLiteral("o"),
                                                   QString(),
                                                   opening,
                                                   open,
                                                   QString(),
                                                   QStringLiteral("ne"),
                                                   QStringLiteral("t"),
                                                   QString(),
                                                   close,
                                                   closing,
                                                   QString(),
                                                   QStringLiteral("wo")}
            << 7;
        QTest::newRow("block in place of a selection") << "AddJavaScriptTags2"
                                                       << "before word after" << 7 << 11
                                                       << QStringList{QStringLiteral("before "),
                                                                      QString(),
                                                                      opening,
                                                                      open,
                                                                      QString(),
                                                                      QString(),
                                                                      QString(),
                                                                      close,
                                                                      closing,
                                                                      QString(),
                                                                      QStringLiteral(" after")}
                                                       << 10;
        QTest::newRow("block at the caret") << "AddJavaScriptTags2"
                                            << "before after" << 7 << 7
                                            << QStringList{QStringLiteral("before "),
                                                           QString(),
                                                           opening,
                                                           open,
                                                           QString(),
                                                           QString(),
                                                           QString(),
                                                           close,
                                                           closing,
                                                           QString(),
                                                           QStringLiteral("after")}
                                            << 10;
    }
    void scriptTags()
    {
        QFETCH(QString, entry);
        QFETCH(QString, text);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, lines);
        QFETCH(int, caretLine);
        Form3->setNewText(text);
        showEditor();
        selectText(Form3->RichEdit1, from, to);
        Form3->findChild<QAction *>(entry)->trigger();
        QCOMPARE(Form3->text().split(QLatin1Char('\n')), lines);
        const QTextCursor caret = Form3->RichEdit1->textCursor();
        QVERIFY(!caret.hasSelection());
        QCOMPARE(caret.blockNumber(), caretLine);
        QCOMPARE(caret.positionInBlock(), 0);
        QCOMPARE(lineShown(), QStringLiteral("Line:%1").arg(caretLine + 1));
        QCOMPARE(columnShown(), QStringLiteral("Col: 1"));
        QVERIFY(Form3->isModified());
        // The tags cannot be taken back, from the menu or by the key.
        Form3->Undo1->trigger();
        QCOMPARE(Form3->text().split(QLatin1Char('\n')), lines);
        QTest::keyClick(Form3->RichEdit1, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Form3->text().split(QLatin1Char('\n')), lines);
        QVERIFY(Form3->isModified());
        // What is typed afterwards is one step again.
        QTest::keyClicks(Form3->RichEdit1, QStringLiteral("x"));
        Form3->Undo1->trigger();
        QCOMPARE(Form3->text().split(QLatin1Char('\n')), lines);
    }

    // What was typed before the tags goes out of the undo history with them:
    // Undo cannot take it back past the tags.
    void typingBeforeTheTagsStaysThroughUndo()
    {
        Form3->setNewText(QStringLiteral("page"));
        showEditor();
        QTest::keyClick(Form3->RichEdit1, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(Form3->RichEdit1, QStringLiteral(" typed"));
        Form3->AddJavaScriptTags2->trigger();
        const QString withTags = Form3->text();
        QVERIFY(withTags.startsWith(QLatin1String("page typed\n\n<SCRIPT")));
        Form3->Undo1->trigger();
        QCOMPARE(Form3->text(), withTags);
    }

    void lineAndColumnOfTheSelectionStart()
    {
        // A line break counts as one position in the pane, whatever the file holds: "first" is at
        // 0 to 5, "second line" at 6 to 17 and "third" at 18 to 23. The positions and columns
        // below follow from this.
        openPage(QStringLiteral("page.htm"), "first\r\nsecond line\r\nthird");
        showEditor();
        QTest::keyClick(Form3->RichEdit1, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(lineShown(), QStringLiteral("Line:1"));
        QCOMPARE(columnShown(), QStringLiteral("Col: 1"));
        QTest::keyClick(Form3->RichEdit1, Qt::Key_Down);
        QTest::keyClick(Form3->RichEdit1, Qt::Key_End);
        QCOMPARE(lineShown(), QStringLiteral("Line:2"));
        // The eleven characters of "second line" are to the left of the caret, which therefore
        // stands in column 12.
        QCOMPARE(columnShown(), QStringLiteral("Col: 12"));
        // "line" selected backwards and forwards: its start either way.
        for (const auto &[from, to] : {std::pair{17, 13}, std::pair{13, 17}}) {
            selectText(Form3->RichEdit1, from, to);
            QCOMPARE(Form3->RichEdit1->textCursor().selectedText(), QStringLiteral("line"));
            QCOMPARE(lineShown(), QStringLiteral("Line:2"));
            // The word starts at 13 and its line at 6, so the column is 13 - 6 + 1 = 8.
            QCOMPARE(columnShown(), QStringLiteral("Col: 8"));
        }
        // A selection from the last line back over the line break.
        selectText(Form3->RichEdit1, 20, 11);
        // The selection starts at 11, five characters into the second line, hence column 6. The
        // caret is there too, but the anchor at 20 is on the third line.
        QCOMPARE(lineShown(), QStringLiteral("Line:2"));
        QCOMPARE(columnShown(), QStringLiteral("Col: 6"));
        QTest::keyClick(Form3->RichEdit1, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(lineShown(), QStringLiteral("Line:3"));
        QCOMPARE(columnShown(), QStringLiteral("Col: 6"));
    }

    // Line and column numbers of a long text are shown whole: a caret on
    // line 100,016 of a text, and the widest 7-digit numbers, fit their
    // panels.
    void statusPanelsShowLongNumbersWhole()
    {
        const auto fits = [](const QLabel *panel, const QString &text) {
            return panel->fontMetrics().horizontalAdvance(text) <= panel->contentsRect().width();
        };
        QString text = QStringLiteral("line\n").repeated(100'015);
        text += QStringLiteral("last");
        Form3->setNewText(text);
        showEditor();
        QTest::keyClick(Form3->RichEdit1, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(lineShown(), QStringLiteral("Line:100016"));
        QCOMPARE(columnShown(), QStringLiteral("Col: 5"));
        QVERIFY(fits(Form3->StatusBar1Panels[0], lineShown()));
        QVERIFY(fits(Form3->StatusBar1Panels[1], columnShown()));
        for (const QString &widest :
             {QStringLiteral("Line:9999999"), QStringLiteral("Line:8888888"),
              QStringLiteral("Line:4444444")})
            QVERIFY2(fits(Form3->StatusBar1Panels[0], widest), qPrintable(widest));
        for (const QString &widest :
             {QStringLiteral("Col: 9999999"), QStringLiteral("Col: 8888888"),
              QStringLiteral("Col: 4444444")})
            QVERIFY2(fits(Form3->StatusBar1Panels[1], widest), qPrintable(widest));
        // Never narrower than the 50 pixels they had.
        for (const QLabel *panel : Form3->StatusBar1Panels)
            QVERIFY(panel->width() >= 50);
    }

    // A long line wrapped at the pane's width counts as the lines it shows,
    // also where the pane has not shown it yet.
    void wrappedLinesCountAsTheyAreShown()
    {
        // The text has 123 lines: a long one of 550 characters, 60 short ones, the long one again,
        // 60 more short ones and "last". The short lines keep the second long one out of sight
        // when the window opens.
        QStringList words;
        for (int i = 1; i <= 80; ++i)
            words << QStringLiteral("word%1").arg(i);
        const QString wrapped = words.join(QLatin1Char(' '));
        QStringList lines{wrapped};
        for (int i = 0; i < 60; ++i)
            lines << QStringLiteral("short");
        lines << wrapped;
        for (int i = 0; i < 60; ++i)
            lines << QStringLiteral("short");
        lines << QStringLiteral("last");
        Form3->setNewText(lines.join(QLatin1Char('\n')));
        showEditor();
        QPlainTextEdit *pane = Form3->RichEdit1;
        QTest::keyClick(pane, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(pane, Qt::Key_Down);
        // Still in the first line of the text, on its second shown line.
        const QTextCursor second = pane->textCursor();
        // Down moved the caret, yet it is still in block 0, so the long line really wraps and the
        // two counts, of blocks and of shown lines, differ from here on.
        QCOMPARE(second.blockNumber(), 0);
        QVERIFY(second.position() > 0);
        QCOMPARE(lineShown(), QStringLiteral("Line:2"));
        // The column counts from the start of the shown line, not from the start of the paragraph.
        QCOMPARE(columnShown(), QStringLiteral("Col: 1"));
        QTest::keyClick(pane, Qt::Key_Right);
        QTest::keyClick(pane, Qt::Key_Right);
        QCOMPARE(columnShown(), QStringLiteral("Col: 3"));

        // Straight to the end, past the second long line, never shown; then
        // again after the text above has grown, and after the pane has
        // become narrower.
        const auto checkTheEnd = [&](int &shown) {
            // The number is read right after the jump and before the walk below, because the walk
            // brings each line into view and would hide a count that is wrong for lines not shown
            // yet.
            QTest::keyClick(pane, Qt::Key_End, Qt::ControlModifier);
            const QString atEnd = lineShown();
            QCOMPARE(columnShown(), QStringLiteral("Col: 5"));
            // The shown lines, as the Down key walks them from the top.
            QTest::keyClick(pane, Qt::Key_Home, Qt::ControlModifier);
            shown = 0;
            // Counts the presses of Down, including the last one, which leaves the caret where it
            // was. With three shown lines two presses move, the third does not, and shown is 3.
            // Starting previous at -1 lets the first pass run.
            for (int previous = -1; pane->textCursor().position() != previous; ++shown) {
                previous = pane->textCursor().position();
                QTest::keyClick(pane, Qt::Key_Down);
            }
            // More than 127 for the first text of 123 lines. Otherwise the long lines would hardly
            // have wrapped, and the comparison below would say nothing about wrapping.
            QVERIFY(shown > int(lines.size()) + 4);
            QCOMPARE(atEnd, QStringLiteral("Line:%1").arg(shown));
        };
        int first = 0, typed = 0, narrower = 0;
        checkTheEnd(first);
        // A failed check inside the lambda returns from the lambda only, so the test has to look
        // for the failure itself before it goes on.
        if (QTest::currentTestFailed())
            return;
        QTest::keyClick(pane, Qt::Key_Home, Qt::ControlModifier);
        // Puts 220 characters in front of the first long line. The number of blocks stays the same
        // and only the wrapping grows, so a count kept from before would now be too small.
        QTest::keyClicks(pane, QStringLiteral("more words ").repeated(20));
        checkTheEnd(typed);
        QVERIFY(typed > first);
        // A paste above lands the caret below the lines it added.
        QApplication::clipboard()->setText(QStringLiteral("pasted words ").repeated(30) +
                                           QLatin1Char('\n'));
        QTest::keyClick(pane, Qt::Key_Home, Qt::ControlModifier);
        Form3->Paste1->trigger();
        // The pasted text ends in a line break, so it becomes block 0 and the caret lands at the
        // start of the old first line, now block 1.
        QCOMPARE(pane->textCursor().blockNumber(), 1);
        const QString afterPaste = lineShown();
        QTest::keyClick(pane, Qt::Key_Home, Qt::ControlModifier);
        int pasted = 1;
        for (; pane->textCursor().blockNumber() == 0; ++pasted)
            QTest::keyClick(pane, Qt::Key_Down);
        // A pasted block that did not wrap would give exactly 2.
        QVERIFY(pasted > 2);
        QCOMPARE(afterPaste, QStringLiteral("Line:%1").arg(pasted));
        // Stores the count again with the paste included, so that the last comparison is between
        // two widths of the same text.
        checkTheEnd(typed);
        Form3->resize(Form3->width() - 150, Form3->height());
        // The new width reaches the pane through events, which this wait lets run. Measuring at
        // once could still see the old wrapping.
        QTRY_VERIFY(pane->viewport()->width() < 400);
        checkTheEnd(narrower);
        QVERIFY(narrower > typed);
    }

    // Lines the count takes as one shown line without laying them out, and
    // lines that only look short: tabs, and letters of another script, that
    // the pane wraps all the same.
    void shortLookingLinesCountAsShown()
    {
        QStringList lines;
        for (int i = 0; i < 30; ++i)
            lines << QStringLiteral("<p>short %1</p>").arg(i);
        lines << QStringLiteral("\tx").repeated(40);
        lines << QStringLiteral("\u3042").repeated(120);
        lines << QStringLiteral("\t\t<td>cell</td>");
        for (int i = 0; i < 30; ++i)
            lines << QStringLiteral("<p>short %1</p>").arg(i);
        lines << QStringLiteral("last");
        Form3->setNewText(lines.join(QLatin1Char('\n')));
        showEditor();
        QPlainTextEdit *pane = Form3->RichEdit1;
        QTest::keyClick(pane, Qt::Key_End, Qt::ControlModifier);
        const QString atEnd = lineShown();
        QTest::keyClick(pane, Qt::Key_Home, Qt::ControlModifier);
        int shown = 0;
        for (int previous = -1; pane->textCursor().position() != previous; ++shown) {
            previous = pane->textCursor().position();
            QTest::keyClick(pane, Qt::Key_Down);
        }
        QVERIFY(shown > int(lines.size()) + 2);
        QCOMPARE(atEnd, QStringLiteral("Line:%1").arg(shown));
    }

    void newHtmlFile_data()
    {
        // "replaced" tells whether the skeleton takes the place of the text, and "saved" whether
        // the edit reaches the old file first.
        QTest::addColumn<bool>("edited");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<bool>("saved");
        // The answer in this row is never queued, because an unedited text must bring up no
        // question.
        QTest::newRow("unedited: no question") << false << Answer::Ok << true << false;
        QTest::newRow("edited, Yes saves first") << true << Answer::Yes << true << true;
        QTest::newRow("edited, No drops the edit") << true << Answer::No << true << false;
        QTest::newRow("edited, Cancel keeps it") << true << Answer::Cancel << false << false;
    }
    void newHtmlFile()
    {
        QFETCH(bool, edited);
        QFETCH(Answer, answer);
        QFETCH(bool, replaced);
        QFETCH(bool, saved);
        const QString page = openPage(QStringLiteral("page.htm"), "old text");
        const QString caption = Form3->windowTitle();
        showEditor();
        if (edited) {
            // The caret stands at the start of a page just opened, so the text becomes "new old
            // text".
            QTest::keyClicks(Form3->RichEdit1, QStringLiteral("new "));
            prompter.answerConfirm(answer, kSaveNow);
        }
        Form3->NewHTMLFile1->trigger();
        QCOMPARE(TestSite::read(page), QByteArray(saved ? "new old text" : "old text"));
        QCOMPARE(Form3->Label1->text(), page); // the label stays
        // After Cancel nothing may have moved on: the edit, the caption and the remembered file
        // name are all as before.
        if (!replaced) {
            QCOMPARE(Form3->text(), QStringLiteral("new old text"));
            QCOMPARE(Form3->windowTitle(), caption);
            QCOMPARE(Form3->rememberedFileName(), page);
            return;
        }
        const QStringList skeleton = writers::htmlPageSkeletonLines();
        // The expected text below comes from the same function, so it would change along with it.
        // This fixed count notices a line lost or added there.
        QCOMPARE(skeleton.size(), 24);
        QCOMPARE(Form3->text(), skeleton.join(QLatin1Char('\n')) + QLatin1Char('\n'));
        QVERIFY(Form3->isModified());
        // No file name follows the space, whereas the caption held one, or nothing at all, before.
        QCOMPARE(Form3->windowTitle(), QStringLiteral("Orvel Editor "));
        // No file any more: Save asks for a name, and writes the skeleton.
        const QString saveTo = site->file(QStringLiteral("new page"));
        prompter.answerSaveFile(saveTo);
        Form3->Save1->trigger();
        QCOMPARE(TestSite::read(saveTo + QStringLiteral(".htm")),
                 writers::templateText(skeleton).toUtf8());
    }

    void fontOfTheSelection()
    {
        openPage(QStringLiteral("page.htm"), "plain bold plain");
        showEditor();
        QPlainTextEdit *pane = Form3->RichEdit1;
        // The dialog must start from this font each time, so it is kept for the comparisons below.
        const QFont own = pane->font();
        QCOMPARE(own.pixelSize(), 13);
        QFont chosen(QStringLiteral("DejaVu Serif"));
        chosen.setPointSize(20);
        chosen.setBold(true);
        chosen.setItalic(true);
        // In "plain bold plain" the word "bold" is at 6 to 10. Of the positions looked at below, 8
        // is inside it, and 4 and 13 are in the plain words on either side.
        selectText(Form3->RichEdit1, 6, 10);
        prompter.answerFont(chosen, QColor(Qt::red));
        Form3->Font1->trigger();
        QCOMPARE(prompter.seen.last().font, own);
        // Uses a cursor of its own, so that looking does not move the pane's caret. charFormat
        // describes the character before the position: formatAt(17) is the one at index 16.
        const auto formatAt = [&](int position) {
            QTextCursor cursor(pane->document());
            cursor.setPosition(position);
            return cursor.charFormat();
        };
        QVERIFY(formatAt(8).font().bold());
        QVERIFY(formatAt(8).font().italic());
        QCOMPARE(formatAt(8).font().pointSize(), 20);
        QCOMPARE(formatAt(8).foreground().color(), QColor(Qt::red));
        QVERIFY(!formatAt(4).font().bold());
        QVERIFY(!formatAt(13).font().bold());
        // Formatting is a change to a QTextDocument like any other, so without special care the
        // editor would offer to save a file whose text is the same.
        QVERIFY(!Form3->isModified()); // the file holds no font

        // Loaded afresh from the pane's own font; with no selection the font
        // is for what is typed next.
        prompter.answerFont(QFont(QStringLiteral("DejaVu Sans Mono"), 16));
        // Position 16 is the end of the text, with nothing selected.
        selectText(Form3->RichEdit1, 16, 16);
        Form3->Font1->trigger();
        QCOMPARE(prompter.seen.last().font, own);
        QCOMPARE(prompter.seen.last().color, pane->palette().color(QPalette::Text));
        QTest::keyClicks(pane, QStringLiteral("!"));
        QCOMPARE(formatAt(17).font().pointSize(), 16);
        QCOMPARE(formatAt(17).font().family(), QStringLiteral("DejaVu Sans Mono"));

        prompter.cancelFont();
        // Cancelling must leave the selected word in the pane's own font, not in the one chosen
        // for the dialog before.
        selectText(Form3->RichEdit1, 0, 5);
        Form3->Font1->trigger();
        QCOMPARE(formatAt(3).font().family(), own.family());
        QVERIFY(!formatAt(3).font().bold());

        // The file gets the text alone, including the "!" typed with the chosen font.
        Form3->Save1->trigger();
        QCOMPARE(TestSite::read(site->file(QStringLiteral("page.htm"))),
                 QByteArray("plain bold plain!"));
    }

    // What a print is checked by: the PDF's pages, title and text.
    void printsTheWholeTextAsOneJob_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QStringList>("seen");
        QTest::newRow("short") << "A short page\nof two lines" << 1
                               << QStringList{QStringLiteral("A short page"),
                                              QStringLiteral("of two lines")};
        // The samples are the first and the last numbered line and both ends of the wrapped one,
        // so a text cut off at the page's edge or at its end is noticed.
        QTest::newRow("long") << longText() << 0
                              << QStringList{QStringLiteral("Line 001 of the long page"),
                                             QStringLiteral("Line 150 of the long page"),
                                             QStringLiteral("word1 word2"),
                                             QStringLiteral("word120")};
    }
    void printsTheWholeTextAsOneJob()
    {
        QFETCH(QString, text);
        QFETCH(int, pages); // 0: more than one
        QFETCH(QStringList, seen);
        Form3->setNewText(text);
        showEditor();
        selectText(Form3->RichEdit1, 3, 5); // only the selection is never printed
        const QString pdf = site->file(QStringLiteral("printed.pdf"));
        // The answer to the print dialog is the path of the PDF to write.
        prompter.answerPrint(pdf);
        Form3->Print1->trigger();
        QVERIFY(QFileInfo::exists(pdf));
        QCOMPARE(pdfInfo(pdf, QStringLiteral("Title")), QStringLiteral("My Document"));
        // When the program fails this is 0, which fails either check below.
        const int printed = pdfInfo(pdf, QStringLiteral("Pages")).toInt();
        if (pages > 0)
            QCOMPARE(printed, pages);
        else
            QVERIFY2(printed > 1, qPrintable(QString::number(printed)));
        const QString extracted = poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        for (const QString &part : seen)
            QVERIFY2(extracted.contains(part), qPrintable(part));
        // Every line once: none lost or printed twice at a page break.
        QCOMPARE(extracted.count(QStringLiteral(" of the long page")),
                 text.count(QStringLiteral(" of the long page")));
    }

    // The settings of Print Setup are those of the next Print: the text fills
    // the printable area of the chosen paper.
    void printSetupChoosesThePaperForTheNextPrint()
    {
        Form3->setNewText(longText());
        const QString pdf = site->file(QStringLiteral("printed.pdf"));
        // The function stands in for the user of the setup dialog and works on the printer it is
        // given. The margins are left, top, right and bottom: 10 mm at the sides, 15 mm above and
        // below.
        prompter.answerPrintSetup([](QPrinter &printer) {
            printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape,
                                              QMarginsF(10, 15, 10, 15), QPageLayout::Millimeter));
        });
        Form3->PrintSetup1->trigger();
        prompter.answerPrint(pdf);
        Form3->Print1->trigger();
        QSizeF page;
        const QList<Word> words = wordsOfPage(pdf, 1, page);
        QVERIFY(!words.isEmpty());
        // Points per millimetre, about 2.83. The 210 by 148 mm of the page become 595 by 420
        // points.
        const qreal mm = 72 / 25.4;
        QCOMPARE(qRound(page.width()), qRound(210 * mm)); // A5 across
        QCOMPARE(qRound(page.height()), qRound(148 * mm));
        // Grows into the smallest rectangle around all the words of page 1, to be compared with
        // the area inside the margins.
        QRectF used;
        for (const Word &word : words)
            used = used.isNull() ? word.box : used.united(word.box);
        QCOMPARE(words.first().text, QStringLiteral("Line"));
        QVERIFY2(qAbs(used.left() - 10 * mm) < 2, qPrintable(QString::number(used.left())));
        // The top margin is 42.5 points. The box of the first line may start a little below it, so
        // up to 8 points more are allowed, but hardly any less.
        QVERIFY2(used.top() >= 15 * mm - 1 && used.top() < 15 * mm + 8,
                 qPrintable(QString::number(used.top())));
        // The area ends at about 377.5 points. Only whole lines fit, so the last one may end up to
        // 30 points higher, but not in the margin.
        QVERIFY2(used.bottom() <= page.height() - 15 * mm + 1 &&
                     used.bottom() > page.height() - 15 * mm - 30,
                 qPrintable(QString::number(used.bottom())));

        // The long line at the end fills the width and wraps inside it.
        const QList<Word> last =
            wordsOfPage(pdf, pdfInfo(pdf, QStringLiteral("Pages")).toInt(), page);
        // The area ends at about 567 points. A line breaks between words, so the widest one may
        // stop up to 40 points short of that.
        qreal right = 0;
        for (const Word &word : last)
            right = qMax(right, word.box.right());
        QVERIFY2(right <= page.width() - 10 * mm + 1 && right > page.width() - 10 * mm - 40,
                 qPrintable(QString::number(right)));
    }

    void cancelledDialogsPrintAndChangeNothing()
    {
        Form3->setNewText(QStringLiteral("text"));
        // An empty path stands for a cancelled dialog.
        prompter.answerPrint(QString());
        Form3->Print1->trigger();
        const QString pdf = site->file(QStringLiteral("printed.pdf"));
        // An empty function cancels the setup, and the path answers the second Print, which must
        // still work after both cancelled dialogs.
        prompter.answerPrintSetup({}).answerPrint(pdf);
        const QPageLayout before = Form3->printer().pageLayout();
        Form3->PrintSetup1->trigger();
        QVERIFY(Form3->printer().pageLayout().isEquivalentTo(before));
        Form3->Print1->trigger();
        QVERIFY(QFileInfo::exists(pdf));
        // The one file is from the second Print, so the cancelled one has left nothing behind.
        QCOMPARE(QDir(site->path()).entryList(QDir::Files), QStringList{"printed.pdf"});
    }

    void aPrinterThatCannotPrintIsReported()
    {
        Form3->setNewText(QStringLiteral("text"));
        // An ordinary file where the path below needs a directory: nothing can be created under
        // it, whatever the user's rights.
        site->write(QStringLiteral("file.txt"), "x");
        const QString bad = site->file(QStringLiteral("file.txt/printed.pdf"));
        prompter.answerPrint(bad).expectError(QStringLiteral("Cannot create file %1.").arg(bad));
        Form3->Print1->trigger();
        // The failed print has not touched the file in its way.
        QCOMPARE(TestSite::read(site->file(QStringLiteral("file.txt"))), QByteArray("x"));
    }
};

// Supplies a main with a QApplication, which widgets need. The include after it brings in the moc
// code for a Q_OBJECT class defined in a source file.
QTEST_MAIN(TestEditorTools)
#include "tst_editortools.moc"
