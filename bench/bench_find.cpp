// SPDX-License-Identifier: GPL-3.0-or-later
// Find and replace on large pages, through the real windows: Replace All of a
// word that occurs 100,000 times in a 10 MB text, Find Next of a word near the
// end of a 50 MB text, and Find Next walking through the 10 MB text, each in
// the main window's preview pane and in the editor, beside the engine alone and Python's
// str.replace and str.find on the same text where python3 is installed. Build it as Release for
// figures worth comparing.
//
//   bench_find
#include "app/forms.h"
#include "app/tform1.h"
#include "benchsupport.h"
#include "consoleprompter.h"
#include "editor/tform3.h"
#include "panes/findengine.h"
#include "panes/findreplacedialog.h"
#include "panes/textpane.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <cstdio>

namespace {

// The Python script in python() spells this word out as a literal of its own, so the two must
// change together. No filler word contains it, so the text holds just the occurrences that
// makeText puts in.
const QString kWord = QStringLiteral("needle");

// Lines of about 100 characters of filler words; `needles` of them carry the
// word, spread evenly, or only the last line does when `needles` is 1.
QString makeText(qsizetype bytes, int needles)
{
    static const char *const filler[] = {"lorem", "ipsum", "dolor", "sit",    "amet", "page",
                                         "site",  "table", "menu",  "anchor", "href", "body"};
    // A fixed seed gives the same text on each run, so figures from different builds stay
    // comparable.
    QRandomGenerator random(7);
    QString text;
    text.reserve(bytes + 200);
    const qsizetype lines = bytes / 100;
    // The spacing between rows with the word. 10,000,000 bytes and 100,000 needles give 100,000
    // rows and a spacing of 1, so every row carries it. The needles must not outnumber the rows:
    // the spacing would be 0, and the remainder below a division by zero.
    const qsizetype every = needles > 1 ? lines / needles : lines;
    for (qsizetype line = 0; line < lines; ++line) {
        QString row;
        // With several needles the word sits in the middle of each group of rows: a spacing of 10
        // picks rows 5, 15, 25. With one needle it goes in the last row but one, row 499,998 of
        // 500,000 for the 50 MB text.
        const bool needle = needles > 1 ? line % every == every / 2 : line == lines - 2;
        // The longest filler word and its space add 7 characters, so a row ends at 93 to 99. The
        // word, where present, and the line break bring it to about 100.
        while (row.size() < 93) {
            row += QLatin1String(filler[random.bounded(12)]);
            row += QLatin1Char(' ');
        }
        // The row already ends in a space and a line break follows, so the word stands alone and a
        // whole-word search finds it too.
        if (needle)
            row += kWord;
        text += row;
        text += QLatin1Char('\n');
    }
    return text;
}

// Taken from nanoseconds to keep the fraction, since a single press of Find Next may take less
// than a millisecond.
double msSince(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// The pane's next picture after a command: how long the window then takes.
double repaintMs(QPlainTextEdit *pane)
{
    QElapsedTimer timer;
    timer.start();
    QCoreApplication::processEvents();
    pane->viewport()->repaint();
    return msSince(timer);
}

// Loads the text afresh, so an earlier replacement or search leaves nothing behind, and puts the
// caret at 0, where the search is to start. The pending events are handled here so that their cost
// stays out of the caller's timing.
void preparePane(QPlainTextEdit *pane, const QString &text)
{
    panes::setPaneText(pane, text);
    QTextCursor caret = pane->textCursor();
    caret.setPosition(0);
    pane->setTextCursor(caret);
    QCoreApplication::processEvents();
}

void replaceAllIn(const char *where, QPlainTextEdit *pane, panes::FindReplaceDialog *dialog,
                  const QString &text, ConsolePrompter &prompter, const QString &what = kWord,
                  const QString &replacement = QStringLiteral("pin"))
{
    preparePane(pane, text);
    dialog->FindText->setText(what);
    dialog->ReplaceText->setText(replacement);
    dialog->MatchCase->setChecked(true);
    // The prompter is shared by all the measurements, so the messages of this one are the
    // difference from the count before it.
    const int before = prompter.prompts;
    QElapsedTimer timer;
    timer.start();
    dialog->ReplaceAllButton->click();
    const double took = msSince(timer);
    const double paint = repaintMs(pane);
    // Read after both timings, so the check costs them nothing. The check respects case, so the
    // replacement must not contain the searched text in the same case; "e" to "E" passes.
    // Replacing "needle" by "pin" drops 3 characters each time, 300,000 over 100,000 occurrences.
    const QString after = pane->document()->toRawText();
    std::printf("  %-12s Replace All %8.1f ms, then repaint %6.1f ms  (%lld characters, %s, "
                "%d message)\n",
                where, took, paint, static_cast<long long>(after.size()),
                after.contains(what) ? "NOT ALL REPLACED" : "all replaced",
                prompter.prompts - before);
}

void findNextIn(const char *where, QPlainTextEdit *pane, panes::FindReplaceDialog *dialog,
                const QString &text)
{
    preparePane(pane, text);
    // Match case is left as it stands; main ticks it in both Find dialogs before the first call.
    dialog->FindText->setText(kWord);
    QElapsedTimer timer;
    timer.start();
    dialog->FindNextButton->click();
    const double took = msSince(timer);
    const double paint = repaintMs(pane);
    std::printf("  %-12s Find Next   %8.1f ms, then repaint %6.1f ms  (found at %d of %lld)\n",
                where, took, paint, pane->textCursor().selectionStart(),
                static_cast<long long>(text.size()));
}

// Presses of Find Next walking from one occurrence to the next, close by.
void findNextWalk(const char *where, QPlainTextEdit *pane, panes::FindReplaceDialog *dialog,
                  const QString &text, int presses)
{
    preparePane(pane, text);
    dialog->FindText->setText(kWord);
    QElapsedTimer timer;
    timer.start();
    // The caret is not moved between presses, so each search goes on from where the last one left
    // it. With the word in every row, 1,000 presses cover about the first 100,000 characters.
    for (int press = 0; press < presses; ++press)
        dialog->FindNextButton->click();
    const double took = msSince(timer);
    std::printf("  %-12s Find Next   %8.3f ms a press over %d presses, each to the next "
                "occurrence (the last at %d)\n",
                where, took / presses, presses, pane->textCursor().selectionStart());
}

// Python on the same text, read from a UTF-8 file; its own clock.
void python(const QString &text, bool replace)
{
    const QString python3 = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python3.isEmpty()) {
        std::printf("  python3 not found: no comparison\n");
        return;
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("text.txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
        return;
    // Closing writes out what is still buffered; Python would otherwise read a shortened text.
    file.close();
    // The clock starts after the file is read and decoded, so neither that nor Python's startup
    // counts. Both markers are filled in one call, and "%.1f" survives it because a marker needs a
    // digit right after the percent sign.
    const QString script =
        QStringLiteral("import sys, time\n"
                       "s = open(sys.argv[1], encoding='utf-8').read()\n"
                       "t = time.perf_counter()\n"
                       "r = %1\n"
                       "print('%2 %.1f ms' % ((time.perf_counter() - t) * 1000))\n")
            .arg(replace ? QStringLiteral("s.replace('needle', 'pin')")
                         : QStringLiteral("s.find('needle')"),
                 replace ? QStringLiteral("str.replace") : QStringLiteral("str.find   "));
    QProcess process;
    process.start(python3, {QStringLiteral("-c"), script, path});
    process.waitForFinished(60000);
    std::printf("  %-12s %s", "python3", process.readAllStandardOutput().constData());
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    bench::printBuild();
    ConsolePrompter prompter;
    createForms({.prompter = &prompter});
    Form1->show();
    Form3->show();
    Form1->Replace1Click();
    Form3->Button9Click();

    const QString tenMegabytes = makeText(10'000'000, 100'000);
    std::printf("Replace All \"needle\" -> \"pin\", %lld occurrences in %lld characters:\n",
                static_cast<long long>(tenMegabytes.count(kWord)),
                static_cast<long long>(tenMegabytes.size()));
    {
        QElapsedTimer timer;
        timer.start();
        const panes::ReplaceAll change =
            panes::replaceAll(tenMegabytes, 0, 0, kWord, QStringLiteral("pin"), {true, false});
        std::printf("  %-12s replaceAll  %8.1f ms  (%lld replaced)\n", "engine", msSince(timer),
                    static_cast<long long>(change.replaced.size()));
    }
    replaceAllIn("main window", Form1->RichEdit2, Form1->ReplaceDialog1, tenMegabytes, prompter);
    replaceAllIn("editor", Form3->RichEdit1, Form3->ReplaceDialog1, tenMegabytes, prompter);
    python(tenMegabytes, true);
    std::printf("Replace All \"e\" -> \"E\", %lld occurrences in the same text:\n",
                static_cast<long long>(tenMegabytes.count(QLatin1Char('e'))));
    replaceAllIn("main window", Form1->RichEdit2, Form1->ReplaceDialog1, tenMegabytes, prompter,
                 QStringLiteral("e"), QStringLiteral("E"));
    replaceAllIn("editor", Form3->RichEdit1, Form3->ReplaceDialog1, tenMegabytes, prompter,
                 QStringLiteral("e"), QStringLiteral("E"));

    const QString fiftyMegabytes = makeText(50'000'000, 1);
    std::printf("Find Next \"needle\" from the start, once near the end of %lld characters:\n",
                static_cast<long long>(fiftyMegabytes.size()));
    {
        QElapsedTimer timer;
        timer.start();
        const qsizetype at = panes::findForward(fiftyMegabytes, kWord, 0, {true, false});
        std::printf("  %-12s findForward %8.1f ms  (found at %lld)\n", "engine", msSince(timer),
                    static_cast<long long>(at));
        timer.restart();
        const qsizetype folded = panes::findForward(fiftyMegabytes, kWord, 0, {false, true});
        std::printf("  %-12s  no case, whole word %5.1f ms  (found at %lld)\n", "engine",
                    msSince(timer), static_cast<long long>(folded));
    }
    Form1->FindDialog1->MatchCase->setChecked(true);
    Form3->FindDialog1->MatchCase->setChecked(true);
    findNextIn("main window", Form1->RichEdit2, Form1->FindDialog1, fiftyMegabytes);
    findNextIn("editor", Form3->RichEdit1, Form3->FindDialog1, fiftyMegabytes);
    python(fiftyMegabytes, false);

    std::printf("Find Next walking through the %lld occurrences of the 10 MB text:\n",
                static_cast<long long>(tenMegabytes.count(kWord)));
    findNextWalk("main window", Form1->RichEdit2, Form1->FindDialog1, tenMegabytes, 1000);
    findNextWalk("editor", Form3->RichEdit1, Form3->FindDialog1, tenMegabytes, 1000);

    destroyForms();
    return 0;
}
