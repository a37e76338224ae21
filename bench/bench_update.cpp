// SPDX-License-Identifier: GPL-3.0-or-later
// zephrane-make update of a site's index page beside zephrane-make toc of the
// same folder (the same listing and titles, the code written once), on a
// generated site of 10,000 pages with a fifth in subfolders; then the idle
// processor time of --watch and how soon it takes in a page added. Figures
// only, medians of paired runs (each run of one beside a run of the other),
// with the machine's load. Build it as Release for figures worth comparing.
//
//   bench_update [PAGES] [RUNS]
#include "benchsupport.h"
#include "sitegenerator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <unistd.h>

namespace {

const QByteArray kStalePage = "<html><head><title>Home</title></head><body>\r\n"
                              "<!--start of toc code - Begin copying here!-->\r\n"
                              "<a href=\"gone.htm\">Gone</a><br>\r\n"
                              "<!-- End of code - Stop copying here!-->\r\n"
                              "</body></html>\r\n";

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times.empty() ? 0 : times[times.size() / 2];
}

// Milliseconds of one run, or a negative number when it failed.
double timedRun(const QStringList &arguments)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(QStringLiteral(ZEPHRANE_MAKE), arguments);
    if (!process.waitForFinished(600000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        std::fprintf(stderr, "zephrane-make %s failed: %s\n", qPrintable(arguments.join(' ')),
                     process.readAllStandardError().constData());
        return -1;
    }
    return double(timer.nsecsElapsed()) / 1e6;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

QByteArray loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray("?");
}

// The processor time a process has used, in clock ticks.
long long cpuTicks(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray stat = file.readAll();
    // Past the command's name in parentheses: utime and stime are fields 14, 15.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 13 ? fields[11].toLongLong() + fields[12].toLongLong() : -1;
}

bool waitForLine(QProcess &process, int lines)
{
    QElapsedTimer waited;
    waited.start();
    while (process.peek(1 << 20).count('\n') < lines && waited.elapsed() < 600000)
        process.waitForReadyRead(50);
    return process.peek(1 << 20).count('\n') >= lines;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int pages = args.size() > 1 ? args[1].toInt() : 10000;
    const int runs = std::max(1, args.size() > 2 ? args[2].toInt() : 7);

    QTemporaryDir dir;
    const QString site = dir.filePath(QStringLiteral("site"));
    const bench::SiteStats stats = bench::generateSite(site, pages);
    const QString index = site + QStringLiteral("/index.htm");
    const QString output = dir.filePath(QStringLiteral("toc.htm"));
    writeFile(index, kStalePage);
    std::printf("zephrane-make update beside toc, %lld pages, %.1f MB, warm cache, %d paired "
                "runs (%s build)\nload before: %s\n",
                static_cast<long long>(stats.pages.size()), double(stats.bytes) / 1e6, runs,
                ZEPHRANE_BUILD_CONFIG, loadAverage().constData());

    const QString r = QStringLiteral("--recursive");
    for (const bool titles : {true, false}) {
        QStringList options{r};
        if (titles)
            options << QStringLiteral("--titles");
        const QStringList toc = QStringList{QStringLiteral("toc"), site} + options +
                                QStringList{QStringLiteral("--output"), output};
        const QStringList update = QStringList{QStringLiteral("update"), index} + options;
        std::vector<double> tocTimes, staleTimes, currentTimes, ratios;
        timedRun(toc); // into the file cache
        for (int i = 0; i < runs; ++i) {
            const double tocTime = timedRun(toc);
            writeFile(index, kStalePage);
            const double stale = timedRun(update);   // writes the page
            const double current = timedRun(update); // finds it current
            if (tocTime < 0 || stale < 0 || current < 0)
                return 1;
            tocTimes.push_back(tocTime);
            staleTimes.push_back(stale);
            currentTimes.push_back(current);
            ratios.push_back(stale / tocTime);
        }
        std::printf("  %s\n", titles ? "--titles (every page read)" : "paths (no page read)");
        std::printf("    %-40s %9.1f ms\n", "toc --output, median", median(tocTimes));
        std::printf("    %-40s %9.1f ms  (%.2fx toc, median of the pairs' ratios)\n",
                    "update, stale page written, median", median(staleTimes), median(ratios));
        std::printf("    %-40s %9.1f ms\n", "update, page current, median", median(currentTimes));
    }

    // --watch: the first update, then idle, then a page added.
    QProcess watch;
    watch.start(QStringLiteral(ZEPHRANE_MAKE),
                {QStringLiteral("update"), index, r, QStringLiteral("--titles"),
                 QStringLiteral("--watch")});
    if (!waitForLine(watch, 1))
        return 1;
    const long long ticksPerSecond = sysconf(_SC_CLK_TCK);
    const long long before = cpuTicks(watch.processId());
    const int idleSeconds = 5;
    QThread::sleep(idleSeconds);
    const long long after = cpuTicks(watch.processId());
    std::printf("  --watch idle: %lld ticks of CPU in %d s (%.2f %% of one processor)\n",
                after - before, idleSeconds,
                100.0 * double(after - before) / double(ticksPerSecond * idleSeconds));
    std::vector<double> latencies;
    for (int i = 0; i < std::min(runs, 5); ++i) {
        const QByteArray name = "added" + QByteArray::number(i) + ".htm";
        QElapsedTimer timer;
        timer.start();
        writeFile(site + QLatin1Char('/') + QString::fromLatin1(name), "<title>Added</title>");
        QByteArray page;
        while (!page.contains(name) && timer.elapsed() < 600000) {
            QThread::msleep(5);
            QFile file(index);
            page = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }
        latencies.push_back(double(timer.nsecsElapsed()) / 1e6);
        waitForLine(watch, i + 2);
    }
    std::printf("  --watch: a page added is in the index after %.0f ms (median; 300 ms of it "
                "the quiet wait)\n",
                median(latencies));
    watch.terminate();
    watch.waitForFinished();
    std::printf("load after: %s\n", loadAverage().constData());
    return 0;
}
