// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the benchmarks share: the build line they open with, the best and
// median of timed runs, and a step timed from the event loop. Each benchmark
// defines ZEPHRANE_BUILD_CONFIG as its build type.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QString>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace bench {

// The build type, with a warning unless it is Release: only a Release build
// gives figures worth comparing.
inline void printBuild()
{
    const QString build = QStringLiteral(ZEPHRANE_BUILD_CONFIG);
    std::printf("build: %s%s\n", build.isEmpty() ? "(no build type)" : qPrintable(build),
                build == QLatin1String("Release")
                    ? ""
                    : " -- not a Release build: these figures say little");
}

// Wall-clock milliseconds of timed runs.
struct Figures
{
    double best = 0;
    double median = 0;
    bool ran = false; // every run succeeded
};

// Runs `run` once to warm the caches, then `runs` times, timing each; nothing
// when a run returns false.
inline Figures timeRuns(int runs, const std::function<bool()> &run)
{
    std::vector<double> times;
    for (int i = 0; i <= runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        if (!run())
            return {};
        if (i > 0) // the first run only warms the caches
            times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return {times.front(), times[times.size() / 2], true};
}

// A step run from the event loop, as a click starts it: its time, and the
// longest the event loop waited meanwhile.
struct Step
{
    double ms = 0;
    qint64 longestWaitMs = 0;
    double seconds() const { return ms / 1000; }
};

// Runs `step` from the event loop, then what it left for the event loop
// (laying out and painting what it changed), then `finish` (a repaint up to
// the first picture, say), and measures the whole, with a timer that wants
// to tick every 10 ms telling the longest wait.
inline Step runStep(const std::function<void()> &step, const std::function<void()> &finish = {})
{
    QElapsedTimer sinceTick;
    qint64 longest = 0;
    QTimer ticker;
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longest = std::max(longest, sinceTick.elapsed());
        sinceTick.restart();
    });
    QEventLoop loop;
    QElapsedTimer timer;
    Step measured;
    QTimer::singleShot(0, [&] {
        ticker.start();
        sinceTick.start();
        timer.start();
        step();
        QCoreApplication::processEvents();
        if (finish)
            finish();
        measured.ms = double(timer.nsecsElapsed()) / 1e6;
        longest = std::max(longest, sinceTick.elapsed());
        loop.quit();
    });
    loop.exec();
    measured.longestWaitMs = longest;
    return measured;
}

} // namespace bench
