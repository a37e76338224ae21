// SPDX-License-Identifier: GPL-3.0-or-later
// Long lines and long edits through the real windows. A page of one line
// without spaces beside a page of as many bytes in ordinary lines, opened in
// the preview pane and in the editor, each until its first picture; a page
// with a line too long to show, refused; and Replace All of "needle" by
// "pin" at every line of a large text in both windows. Each step runs from
// the event loop, as a click would start it, while a timer that wants to
// tick every 10 ms tells the longest time the window went without a chance
// to paint. Medians of the runs. Build it as Release for figures worth
// comparing.
//
//   bench_longedits [--short]   2 MB pages and 50 MB of text (10 MB short)
//   bench_longedits --replace [RUNS] [editor|main]
//                               only Replace All over 50 MB (for a profiler)
#include "app/forms.h"
#include "app/tform1.h"
#include "benchsupport.h"
#include "consoleprompter.h"
#include "editor/tform3.h"
#include "panes/findreplacedialog.h"
#include "panes/longlines.h"
#include "panes/textpane.h"
#include "ui/listbox.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using bench::Step;

// Runs a step from the event loop, up to its first picture, and measures
// its time and the longest the event loop waited meanwhile.
Step runStep(QPlainTextEdit *pane, const std::function<void()> &step)
{
    return bench::runStep(step, [pane] { pane->viewport()->repaint(); });
}

// The median time and the longest wait of `runs` runs of a step.
Step medianOf(int runs, const std::function<Step()> &run)
{
    std::vector<double> times;
    qint64 longest = 0;
    for (int i = 0; i < runs; ++i) {
        const Step step = run();
        times.push_back(step.ms);
        longest = std::max(longest, step.longestWaitMs);
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], longest};
}

QString writePage(const QTemporaryDir &folder, const char *name, const QByteArray &bytes)
{
    QString path = folder.filePath(QString::fromLatin1(name));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QByteArray ordinaryLines(qsizetype bytes)
{
    QByteArray page = "<html><title>Lines</title>\r\n";
    while (page.size() < bytes)
        page += "<p>An ordinary line of a page, with a <a href=\"x.htm\">link</a>.</p>\r\n";
    page.truncate(bytes);
    return page;
}

QByteArray oneLine(qsizetype bytes)
{
    QByteArray page = "<html><title>One line</title>";
    page += QByteArray(bytes - page.size(), 'x');
    return page;
}

void openPages(qsizetype bytes, int runs)
{
    QTemporaryDir folder;
    const QString lines = writePage(folder, "lines.htm", ordinaryLines(bytes));
    const QString line = writePage(folder, "line.htm", oneLine(bytes));
    std::printf("Opening a page of %.1f MB until its first picture (median of %d; ms, longest "
                "wait ms):\n",
                double(bytes) / 1e6, runs);
    std::printf("| page | preview pane | wait | editor | wait |\n|---|---|---|---|---|\n");
    for (const auto &[label, path] :
         {std::pair{"ordinary lines", lines}, std::pair{"one line", line}}) {
        const Step preview = medianOf(runs, [&, path = path] {
            Form1->RichEdit2->clear();
            return runStep(Form1->RichEdit2, [&] { Form1->ShowSelectedPage(path); });
        });
        const Step editor = medianOf(runs, [&, path = path] {
            Form3->RichEdit1->clear();
            return runStep(Form3->RichEdit1, [&] { Form3->loadFile(path); });
        });
        std::printf("| %s | %.0f | %lld | %.0f | %lld |\n", label, preview.ms,
                    static_cast<long long>(preview.longestWaitMs), editor.ms,
                    static_cast<long long>(editor.longestWaitMs));
    }
}

void refuseLongLine(qsizetype bytes, ConsolePrompter &prompter)
{
    QTemporaryDir folder;
    const QString path = writePage(folder, "long.htm", oneLine(bytes));
    const int before = prompter.prompts;
    const Step refused = runStep(Form1->RichEdit2, [&] { Form1->ShowSelectedPage(path); });
    std::printf("A page of one line of %.0f MB in the preview pane: %s in %.0f ms, longest wait "
                "%lld ms\n",
                double(bytes) / 1e6, prompter.prompts > before ? "refused" : "NOT REFUSED",
                refused.ms, static_cast<long long>(refused.longestWaitMs));
}

// Lines of 30 characters, each with the word once.
QString needles(qsizetype characters)
{
    const QString line = QStringLiteral("<p>a needle on a line.....</p>\n");
    return line.repeated(characters / line.size());
}

void replaceAll(qsizetype characters, int runs, ConsolePrompter &prompter,
                const QByteArray &only = {})
{
    const QString text = needles(characters);
    const qsizetype occurrences = text.count(QStringLiteral("needle"));
    std::printf("Replace All \"needle\" -> \"pin\", %lld occurrences in %.1f M characters "
                "(median of %d; ms, longest wait ms):\n",
                static_cast<long long>(occurrences), double(text.size()) / 1e6, runs);
    std::printf("| window | Replace All | wait | all replaced |\n|---|---|---|---|\n");
    struct Window
    {
        const char *label;
        QPlainTextEdit *pane;
        panes::FindReplaceDialog *dialog;
    };
    for (const Window &window : {Window{"main window", Form1->RichEdit2, Form1->ReplaceDialog1},
                                 Window{"editor", Form3->RichEdit1, Form3->ReplaceDialog1}}) {
        if (!only.isEmpty() && !QByteArray(window.label).startsWith(only))
            continue;
        window.dialog->FindText->setText(QStringLiteral("needle"));
        window.dialog->ReplaceText->setText(QStringLiteral("pin"));
        window.dialog->MatchCase->setChecked(true);
        bool allReplaced = true;
        const Step step = medianOf(runs, [&] {
            panes::setPaneText(window.pane, text);
            QCoreApplication::processEvents();
            const int before = prompter.prompts;
            const Step one =
                runStep(window.pane, [&] { window.dialog->ReplaceAllButton->click(); });
            allReplaced =
                allReplaced && prompter.prompts == before + 1 &&
                window.pane->document()->characterCount() - 1 == text.size() - 3 * occurrences;
            return one;
        });
        std::printf("| %s | %.0f | %lld | %s |\n", window.label, step.ms,
                    static_cast<long long>(step.longestWaitMs), allReplaced ? "yes" : "NO");
    }
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const bool isShort = argc > 1 && QByteArray(argv[1]) == "--short";
    bench::printBuild();
    ConsolePrompter prompter;
    createForms({.prompter = &prompter});
    Form1->show();
    Form3->show();
    Form1->Replace1Click();
    Form3->Button9Click();
    QCoreApplication::processEvents();

    if (argc > 1 && QByteArray(argv[1]) == "--replace") {
        replaceAll(50'000'000, argc > 2 ? QByteArray(argv[2]).toInt() : 3, prompter,
                   argc > 3 ? QByteArray(argv[3]) : QByteArray());
        return 0;
    }
    const int runs = isShort ? 1 : 5;
    openPages(2'000'000, runs);
    std::printf("\n");
    refuseLongLine(isShort ? panes::kLongestShownLine + 1 : 60'000'000, prompter);
    std::printf("\n");
    replaceAll(isShort ? 10'000'000 : 50'000'000, isShort ? 1 : 3, prompter);
    return 0;
}
