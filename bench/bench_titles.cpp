// "Add Titles to All Descriptions" over a large generated site, through the
// real main window: how long it takes, and how long the window ever went
// without painting.
//
//   bench_titles [PAGES]      benchmark (10000 pages by default), offscreen
//   bench_titles --site DIR   the same over the pages of a site made by sitegen
//   bench_titles --show [N]   a folder of N pages (12) taken in through the
//                             directory chooser, all titles added, and the
//                             main window left open, for a look or a screenshot
#include "app/forms.h"
#include "app/listbox.h"
#include "app/tform1.h"
#include "chooser/tform2.h"
#include "platform/prompter.h"
#include "platform/textencoding.h"
#include "platform/textfile.h"
#include "sitegenerator.h"
#include "writers/titlesearch.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

namespace {

// Shows every message on the console and answers cautiously, so that the
// benchmark never waits for a person.
class ConsolePrompter : public platform::Prompter
{
public:
    void plain(QWidget *, const QString &text) override { say("message", text); }
    void information(QWidget *, const QString &text) override { say("information", text); }
    void error(QWidget *, const QString &text) override { say("error", text); }
    platform::Answer confirm(QWidget *, const QString &text, platform::ConfirmButtons) override
    {
        say("question", text);
        return platform::Answer::Cancel;
    }
    QString openFileName(QWidget *, const platform::FileDialogRequest &) override { return {}; }
    QString saveFileName(QWidget *, const platform::FileDialogRequest &) override { return {}; }
    void showModal(QWidget *) override {}

private:
    static void say(const char *kind, const QString &text)
    {
        std::fprintf(stderr, "%s: %s\n", kind, qPrintable(text));
    }
};

double seconds(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

bench::SiteStats existingSite(const QString &folder)
{
    bench::SiteStats site;
    const QDir dir(folder);
    for (const QFileInfo &page :
         dir.entryInfoList({QStringLiteral("*.htm")}, QDir::Files, QDir::Name)) {
        site.pages << page.absoluteFilePath();
        site.bytes += page.size();
    }
    return site;
}

int benchmark(int count, const QString &siteFolder)
{
    QTemporaryDir folder;
    QElapsedTimer timer;
    timer.start();
    const bench::SiteStats site =
        siteFolder.isEmpty() ? bench::generateSite(folder.path(), count) : existingSite(siteFolder);
    count = int(site.pages.size());
    std::printf("site: %d pages, %.1f MB, ready in %.2f s\n", count, double(site.bytes) / 1e6,
                seconds(timer));

    // The rule alone: read, decode and search every page.
    timer.restart();
    int titled = 0;
    for (const QString &page : site.pages) {
        const QString text = platform::decodeText(platform::readFileBytes(page)).text;
        titled += writers::searchTitle(text).title ? 1 : 0;
    }
    std::printf("title search alone: %.2f s (%d pages with a title)\n", seconds(timer), titled);

    ConsolePrompter prompter;
    createForms(&prompter);
    Form1->show();
    Form1->ListBox1->setEntries(site.pages);
    Form1->ListBox2->setEntries(site.pages);
    QCoreApplication::processEvents();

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
    QObject::connect(Form1->Gauge1, &QProgressBar::valueChanged, [&] { ++gaugeSteps; });

    ticker.start();
    sinceTick.start();
    timer.restart();
    Form1->FindandAddTitlestoAll1->trigger();
    const double took = seconds(timer);
    ticker.stop();

    std::printf("Add Titles to All Descriptions: %.2f s, %.0f pages/s\n", took, count / took);
    std::printf("window: %d event-loop ticks, longest wait %lld ms, gauge moved %d times\n", ticks,
                static_cast<long long>(longestWait), gaugeSteps);
    std::printf("end: %d descriptions, gauge %s, last: \"%s\"\n", int(Form1->ListBox2->count()),
                Form1->Gauge1->isVisible() ? "shown" : "hidden",
                qPrintable(Form1->ListBox2->entry(Form1->ListBox2->count() - 1)));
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
