// SPDX-License-Identifier: GPL-3.0-or-later
// "Add Titles to All Descriptions" over a large generated site, through the
// real main window: how long it takes, and how long the window ever went
// without painting. It runs twice: first with the pages dropped from the
// system's file cache (as after a restart, where the system lets them go),
// then again with them cached (as when the folder was just listed or read).
// On a virtual machine the host may still cache what the guest let go, so the
// first figure is the best a cold start can do there.
// Build it as Release for figures worth comparing.
//
//   bench_titles [PAGES]      benchmark (10000 pages by default), offscreen
//   bench_titles --site DIR   the same over the pages of a site made by sitegen
//   bench_titles --show [N]   a folder of N pages (12) taken in through the
//                             directory chooser, all titles added, and the
//                             main window left open, for a look or a screenshot
#include "app/forms.h"
#include "app/tform1.h"
#include "benchsupport.h"
#include "chooser/tform2.h"
#include "consoleprompter.h"
#include "platform/prompter.h"
#include "platform/textencoding.h"
#include "platform/textfile.h"
#include "project/pagelisting.h"
#include "sitegenerator.h"
#include "ui/listbox.h"
#include "writers/titlesearch.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

double seconds(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

// Writes a file back and asks the system to let its cached pages go.
void dropFromCache(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return;
    ::fdatasync(fd);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
}

// How many bytes of the file the system holds in its cache.
qint64 cachedBytes(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return 0;
    qint64 cached = 0;
    const off_t size = ::lseek(fd, 0, SEEK_END);
    if (size > 0) {
        void *map = ::mmap(nullptr, size_t(size), PROT_READ, MAP_SHARED, fd, 0);
        if (map != MAP_FAILED) {
            const long page = ::sysconf(_SC_PAGESIZE);
            std::vector<unsigned char> resident(size_t((size + page - 1) / page));
            if (::mincore(map, size_t(size), resident.data()) == 0)
                for (size_t i = 0; i < resident.size(); ++i)
                    if (resident[i] & 1)
                        cached += std::min<qint64>(page, size - qint64(i) * page);
            ::munmap(map, size_t(size));
        }
    }
    ::close(fd);
    return cached;
}

double cachedShare(const bench::SiteStats &site)
{
    qint64 cached = 0;
    for (const QString &page : site.pages)
        cached += cachedBytes(page);
    return site.bytes > 0 ? 100.0 * double(cached) / double(site.bytes) : 0.0;
}

// The command through the window's menu, with the figures of one run.
void runCommand(const char *label, const bench::SiteStats &site)
{
    // As after a directory load: every description a copy of its path.
    Form1->ListBox1->setEntries(site.pages);
    Form1->ListBox2->setEntries(site.pages);
    QCoreApplication::processEvents();
    const int count = int(site.pages.size());
    std::printf("%s (%.0f %% of the site in the file cache before):\n", label, cachedShare(site));

    // A timer that wants to tick every 10 ms tells how long the event loop
    // was kept waiting.
    QElapsedTimer sinceTick;
    qint64 longestWait = 0;
    int ticks = 0;
    QTimer ticker;
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longestWait = std::max(longestWait, sinceTick.elapsed());
        sinceTick.restart();
        ++ticks;
    });
    int gaugeSteps = 0;
    const auto counting =
        QObject::connect(Form1->Gauge1, &QProgressBar::valueChanged, [&] { ++gaugeSteps; });

    QElapsedTimer timer;
    ticker.start();
    sinceTick.start();
    timer.start();
    Form1->FindandAddTitlestoAll1->trigger();
    const double took = seconds(timer);
    ticker.stop();
    QObject::disconnect(counting);

    std::printf("  Add Titles to All Descriptions: %.2f s, %.0f pages/s\n", took, count / took);
    std::printf("  window: %d event-loop ticks, longest wait %lld ms, gauge moved %d times\n",
                ticks, static_cast<long long>(longestWait), gaugeSteps);
    std::printf("  end: %d descriptions, gauge %s, last: \"%s\"\n", int(Form1->ListBox2->count()),
                Form1->Gauge1->isVisible() ? "shown" : "hidden",
                qPrintable(Form1->ListBox2->entry(Form1->ListBox2->count() - 1)));
}

// The pages a load with "Include subfolders" takes from the folder, as the
// generated site gives them.
bench::SiteStats existingSite(const QString &folder)
{
    bench::SiteStats site;
    site.pages = project::folderPages(folder, chooser::kDefaultMask, true).pages;
    for (const QString &page : std::as_const(site.pages))
        site.bytes += QFileInfo(page).size();
    return site;
}

int benchmark(int count, const QString &siteFolder)
{
    bench::printBuild();
    QTemporaryDir folder;
    QElapsedTimer timer;
    timer.start();
    const bench::SiteStats site =
        siteFolder.isEmpty() ? bench::generateSite(folder.path(), count) : existingSite(siteFolder);
    count = int(site.pages.size());
    std::printf("site: %d pages, %.1f MB, ready in %.2f s\n", count, double(site.bytes) / 1e6,
                seconds(timer));

    ConsolePrompter prompter;
    createForms({.prompter = &prompter});
    Form1->show();

    for (const QString &page : site.pages)
        dropFromCache(page);
    runCommand("pages read from the disk", site);
    runCommand("pages in the file cache", site);

    // The rule alone, cached: read, decode and search every page.
    timer.restart();
    int titled = 0;
    for (const QString &page : site.pages) {
        const QString text = platform::decodeText(platform::readFileBytes(page)).text;
        titled += writers::searchTitle(text).title ? 1 : 0;
    }
    std::printf("title search alone, cached: %.2f s (%d pages with a title)\n", seconds(timer),
                titled);
    destroyForms();
    return 0;
}

int show(QApplication &app, int count)
{
    QTemporaryDir folder;
    bench::generateSite(folder.path(), count);
    createForms();
    Form1->show();
    Form2->openFolder(folder.path());
    Form1->selectFilesbuttonClick();
    Form2->BitBtn1->click();
    Form1->FindandAddTitlestoAll1->trigger();
    const int result = app.exec();
    destroyForms();
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    const bool showing = argc > 1 && qstrcmp(argv[1], "--show") == 0;
    if (!showing && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (showing)
        return show(app, args.size() > 2 ? args[2].toInt() : 12);
    if (args.size() > 2 && args[1] == QLatin1String("--site"))
        return benchmark(0, args[2]);
    return benchmark(args.size() > 1 ? args[1].toInt() : 10000, QString());
}
