// SPDX-License-Identifier: GPL-3.0-or-later
// zephrane-make over a generated site of 10,000 pages (--recursive: a fifth
// of them are in subfolders, which the peers read too), beside the floor (a
// plain C program that only reads the same files) and a Python script that
// takes the titles by a regular expression. Figures only: each program runs
// once to warm the file cache, then several times; the best and the median
// wall-clock times are printed. The companion reads the pages on several
// threads; one row holds it to a single processor. Build it as Release for figures worth
// comparing.
//
//   bench_cli [PAGES] [RUNS]
#include "benchsupport.h"
#include "sitegenerator.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

#include <sched.h>

namespace {

using bench::Figures;

// Wall-clock milliseconds of each run of the program, its output thrown
// away; nothing if it failed.
Figures timeRuns(const QString &program, const QStringList &arguments, int runs,
                 const std::function<void()> &inChild = {})
{
    return bench::timeRuns(runs, [&] {
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        if (inChild)
            process.setChildProcessModifier(inChild);
        process.start(program, arguments);
        if (!process.waitForFinished(600000) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0) {
            std::fprintf(stderr, "%s failed: %s\n", qPrintable(program),
                         process.readAllStandardError().constData());
            return false;
        }
        return true;
    });
}

void print(const char *what, const Figures &figures, const Figures &floor)
{
    if (!figures.ran) {
        std::printf("  %-48s  (not run)\n", what);
        return;
    }
    std::printf("  %-48s %9.1f ms %9.1f ms %7.2fx\n", what, figures.best, figures.median,
                floor.ran ? figures.median / floor.median : 0.0);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int pages = args.size() > 1 ? args[1].toInt() : 10000;
    const int runs = std::max(1, args.size() > 2 ? args[2].toInt() : 5);

    QTemporaryDir dir;
    const QString site = dir.filePath(QStringLiteral("site"));
    const bench::SiteStats stats = bench::generateSite(site, pages);
    const QString output = dir.filePath(QStringLiteral("toc.htm"));
    std::printf("zephrane-make, %lld pages, %.1f MB, warm cache, %d runs each (%s build)\n",
                static_cast<long long>(stats.pages.size()), double(stats.bytes) / 1e6, runs,
                ZEPHRANE_BUILD_CONFIG);
    std::printf("  %-48s %12s %12s %8s\n", "", "best", "median", "vs C");

    const Figures floor = timeRuns(QStringLiteral(READFILES), {site}, runs);
    print("plain C, reading every file", floor, floor);
    print("zephrane-make toc --titles --output",
          timeRuns(QStringLiteral(ZEPHRANE_MAKE),
                   {QStringLiteral("toc"), site, QStringLiteral("--recursive"),
                    QStringLiteral("--titles"), QStringLiteral("--output"), output},
                   runs),
          floor);
    // Its threads held to one processor, as on a small server.
    print("zephrane-make toc --titles --output, one CPU",
          timeRuns(QStringLiteral(ZEPHRANE_MAKE),
                   {QStringLiteral("toc"), site, QStringLiteral("--recursive"),
                    QStringLiteral("--titles"), QStringLiteral("--output"), output},
                   runs,
                   [] {
                       cpu_set_t one;
                       CPU_ZERO(&one);
                       CPU_SET(0, &one);
                       sched_setaffinity(0, sizeof one, &one);
                   }),
          floor);
    print("zephrane-make arrays --titles (standard output)",
          timeRuns(QStringLiteral(ZEPHRANE_MAKE),
                   {QStringLiteral("arrays"), site, QStringLiteral("--recursive"),
                    QStringLiteral("--titles")},
                   runs),
          floor);
    print("zephrane-make toc (paths, no page read)",
          timeRuns(QStringLiteral(ZEPHRANE_MAKE),
                   {QStringLiteral("toc"), site, QStringLiteral("--recursive")}, runs),
          floor);
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        std::printf("  python3 not found: no figure for the Python script\n");
    else
        print("python3, titles by a regular expression",
              timeRuns(python, {QStringLiteral(TITLES_PY), site, QStringLiteral("--links")}, runs),
              floor);
    return 0;
}
