// SPDX-License-Identifier: GPL-3.0-or-later
// The directory load of 100,000 pages, once from one flat folder and once
// from a tree of 100 folders of 1,000 pages each taken in with "Include
// subfolders": the listing alone (the core's pages of a folder), and the
// whole load through the chooser's OK into the main window. Figures only:
// each runs once to warm the caches, then several times; the best and the
// median wall-clock times are printed. Build it as Release for figures worth
// comparing.
//
//   bench_subfolders [PAGES] [FOLDERS] [RUNS]
#include "app/forms.h"
#include "app/tform1.h"
#include "benchsupport.h"
#include "chooser/tform2.h"
#include "consoleprompter.h"
#include "project/pagelisting.h"
#include "ui/listbox.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

using bench::Figures;
using bench::timeRuns;

// Empty pages: the load lists names and reads no page.
bool writePages(const QString &folder, int first, int count)
{
    if (!QDir().mkpath(folder))
        return false;
    for (int i = first; i < first + count; ++i) {
        QFile page(folder + QStringLiteral("/page%1.htm").arg(i, 6, 10, QLatin1Char('0')));
        if (!page.open(QIODevice::WriteOnly))
            return false;
    }
    return true;
}

void print(const char *what, const Figures &flat, const Figures &tree)
{
    std::printf("%-34s flat %9.1f ms best %9.1f ms median | tree %9.1f ms best %9.1f ms median "
                "(%.2fx)\n",
                what, flat.best, flat.median, tree.best, tree.median, tree.median / flat.median);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int pages = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int folders = argc > 2 ? std::atoi(argv[2]) : 100;
    const int runs = argc > 3 ? std::atoi(argv[3]) : 5;
    if (pages <= 0 || folders <= 0 || runs <= 0 || pages % folders != 0) {
        std::fprintf(stderr, "usage: bench_subfolders [PAGES] [FOLDERS] [RUNS]\n");
        return 2;
    }

    QTemporaryDir dir;
    const QString flat = dir.filePath(QStringLiteral("flat"));
    const QString tree = dir.filePath(QStringLiteral("tree"));
    bool written = writePages(flat, 0, pages);
    const int perFolder = pages / folders;
    for (int f = 0; written && f < folders; ++f)
        written = writePages(tree + QStringLiteral("/folder%1").arg(f, 3, 10, QLatin1Char('0')),
                             f * perFolder, perFolder);
    if (!written) {
        std::fprintf(stderr, "cannot write the pages in %s\n", qPrintable(dir.path()));
        return 1;
    }
    std::printf("bench_subfolders (%s build): %d pages, flat and in %d folders, %d runs\n",
                ZEPHRANE_BUILD_CONFIG, pages, folders, runs);

    qsizetype listed = 0;
    const Figures flatListing = timeRuns(runs, [&] {
        listed = project::folderPages(flat, chooser::kDefaultMask, false).pages.size();
        return true;
    });
    const Figures treeListing = timeRuns(runs, [&] {
        listed += project::folderPages(tree, chooser::kDefaultMask, true).pages.size();
        return true;
    });
    print("listing (the core's folder pages)", flatListing, treeListing);

    ConsolePrompter prompter;
    createForms({.prompter = &prompter});
    Form1->show();
    const auto load = [&](const QString &folder, bool withSubfolders) {
        return timeRuns(runs, [&] {
            Form1->Button3Click(); // New Project
            Form2->openFolder(folder);
            Form2->SubfoldersCheckBox->setChecked(withSubfolders);
            Form1->selectFilesbuttonClick();
            Form2->BitBtn1Click();
            return true;
        });
    };
    const Figures flatLoad = load(flat, false);
    const bool flatTaken = Form1->ListBox1->count() == pages;
    const Figures treeLoad = load(tree, true);
    const bool treeTaken = Form1->ListBox1->count() == pages;
    print("load through the chooser's OK", flatLoad, treeLoad);
    const bool unprompted = prompter.prompts == 0;
    destroyForms();
    if (!flatTaken || !treeTaken || !unprompted) {
        std::fprintf(stderr, "the load did not take every page\n");
        return 1;
    }
    return 0;
}
