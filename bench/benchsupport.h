// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the benchmarks share: the build line they open with, and the best and
// median of timed runs. Each benchmark defines ZEPHRANE_BUILD_CONFIG as its
// build type.
#include <QElapsedTimer>
#include <QString>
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

} // namespace bench
