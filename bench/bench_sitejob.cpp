// SPDX-License-Identifier: GPL-3.0-or-later
// The site job through the real windows, step by step: the chooser opens a
// folder, OK loads it with "Include subfolders" ticked, "Add Titles to All
// Descriptions", "Write TOC Code". Each step runs from the event loop, as a
// click would start it, and a timer that wants to tick every 10 ms tells the
// longest time the window went without a chance to paint. Prints one line of
// figures for bench/run-all.sh.
//
//   bench_sitejob site FOLDER   the site job over a folder
//   bench_sitejob page FILE     a large page opened and saved in the editor and
//                               the preview pane (the file is written back)
//   bench_sitejob startup       the windows made and the main one shown
#include "app/forms.h"
#include "app/tform1.h"
#include "benchsupport.h"
#include "chooser/tform2.h"
#include "consoleprompter.h"
#include "editor/tform3.h"
#include "platform/prompter.h"
#include "ui/listbox.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>

#include <sys/resource.h>

namespace {

double peakMegabytes()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

using bench::runStep;
using bench::Step;

int siteJob(const QString &folder)
{
    Form1->show();
    Form2->show();
    QCoreApplication::processEvents();
    const double startPeak = peakMegabytes();
    const Step open = runStep([&] { Form2->openFolder(folder); });
    const double openPeak = peakMegabytes();
    // The pages of the folders below too, as a site keeps some of them.
    Form2->SubfoldersCheckBox->setChecked(true);
    const Step load = runStep([] { Form2->BitBtn1Click(); });
    const double loadPeak = peakMegabytes();
    const Step titles = runStep([] { Form1->FindandAddTitlestoAll1->trigger(); });
    const double titlesPeak = peakMegabytes();
    const Step toc = runStep([] { Form1->ListBoxToMemo(); });
    // The peak as each step ends, for where the memory goes.
    std::fprintf(stderr, "peak MB: start %.0f, open %.0f, load %.0f, titles %.0f, toc %.0f\n",
                 startPeak, openPeak, loadPeak, titlesPeak, peakMegabytes());
    const Step steps[] = {open, load, titles, toc};
    double total = 0;
    qint64 gap = 0;
    for (const Step &step : steps) {
        total += step.seconds();
        gap = std::max(gap, step.longestWaitMs);
    }
    std::printf(
        "pages=%d open=%.3f load=%.3f titles=%.3f toc=%.3f job=%.3f "
        "gap_open=%lld gap_load=%lld gap_titles=%lld gap_toc=%lld gap=%lld rss=%.0f "
        "code=%lld\n",
        int(Form1->ListBox1->count()), open.seconds(), load.seconds(), titles.seconds(),
        toc.seconds(), total, static_cast<long long>(open.longestWaitMs),
        static_cast<long long>(load.longestWaitMs), static_cast<long long>(titles.longestWaitMs),
        static_cast<long long>(toc.longestWaitMs), static_cast<long long>(gap), peakMegabytes(),
        static_cast<long long>(Form1->RichEdit1->document()->characterCount()));
    return 0;
}

int pageJob(const QString &path)
{
    Form1->show();
    QCoreApplication::processEvents();
    const Step previewOpen = runStep([&] { Form1->ShowSelectedPage(path); });
    Form1->RichEdit2->document()->setModified(true);
    const Step previewSave = runStep([] { Form1->Save1Click(); });
    Form1->RichEdit2->clear();
    Form3->show();
    const Step editorOpen = runStep([&] {
        Form3->loadFile(path);
        Form3->setRememberedFileName(path);
    });
    const Step editorSave = runStep([] { Form3->Button2Click(); });
    std::printf(
        "preview_open=%.3f preview_save=%.3f editor_open=%.3f editor_save=%.3f "
        "gap=%lld rss=%.0f\n",
        previewOpen.seconds(), previewSave.seconds(), editorOpen.seconds(), editorSave.seconds(),
        static_cast<long long>(std::max({previewOpen.longestWaitMs, previewSave.longestWaitMs,
                                         editorOpen.longestWaitMs, editorSave.longestWaitMs})),
        peakMegabytes());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString mode = args.value(1);
    ConsolePrompter prompter;
    createForms({.prompter = &prompter});
    if (mode == QLatin1String("site") && args.size() > 2)
        return siteJob(args[2]);
    if (mode == QLatin1String("page") && args.size() > 2)
        return pageJob(args[2]);
    if (mode == QLatin1String("startup")) {
        Form1->show();
        Form1->grab(); // painted, as a window on the screen is
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
        return app.exec();
    }
    std::fprintf(stderr, "usage: bench_sitejob site FOLDER | page FILE | startup\n");
    return 2;
}
