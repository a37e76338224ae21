// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/watch.h"

#include "chooser/folderlisting.h"
#include "cli/complain.h"
#include "cli/update.h"
#include "project/projectfiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QSocketNotifier>
#include <QTimer>

#include <sys/inotify.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace cli {

namespace {

// The quiet time after a change before the pages are updated, and the
// longest a steady stream of changes may put the update off.
constexpr int kQuietMilliseconds = 300;
constexpr int kLongestWaitMilliseconds = 3000;

constexpr uint32_t kEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_CLOSE_WRITE |
                             IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

// Every folder below `folder` that a recursive listing reads: hidden folders
// and links to folders left out.
QStringList foldersBelow(const QString &folder)
{
    QStringList folders;
    QDirIterator it(folder, QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!path.mid(folder.size()).contains(QLatin1String("/.")))
            folders.append(path);
    }
    return folders;
}

class Watcher : public QObject
{
public:
    explicit Watcher(const UpdateRequest &request)
        : request_(request)
        , patterns_(chooser::maskPatterns(request.listing.mask))
    {}

    // False when the watching cannot start; the reason is said.
    bool start()
    {
        // Ctrl-C and SIGTERM arrive as readable data between two events,
        // never in the middle of writing a page.
        sigset_t signals;
        sigemptyset(&signals);
        sigaddset(&signals, SIGINT);
        sigaddset(&signals, SIGTERM);
        if (sigprocmask(SIG_BLOCK, &signals, nullptr) != 0)
            return failed("cannot take Ctrl-C");
        signalHandle_ = signalfd(-1, &signals, SFD_NONBLOCK | SFD_CLOEXEC);
        inotifyHandle_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (signalHandle_ < 0 || inotifyHandle_ < 0)
            return failed("cannot watch folders");
        signals_ = new QSocketNotifier(signalHandle_, QSocketNotifier::Read, this);
        connect(signals_, &QSocketNotifier::activated, this, [] { QCoreApplication::quit(); });
        changes_ = new QSocketNotifier(inotifyHandle_, QSocketNotifier::Read, this);
        connect(changes_, &QSocketNotifier::activated, this, [this] { readChanges(); });
        quiet_.setSingleShot(true);
        connect(&quiet_, &QTimer::timeout, this, &Watcher::round);
        // Watched from before the first update, so that no change made while
        // it runs is missed.
        QStringList folders;
        if (request_.project)
            folders.append(*request_.project);
        for (const QString &page : request_.pages)
            if (const QString folder = QFileInfo(page).absolutePath(); !folders.contains(folder))
                folders.append(folder);
        watch(folders);
        round();
        return true;
    }

    ~Watcher() override
    {
        if (inotifyHandle_ >= 0)
            ::close(inotifyHandle_);
        if (signalHandle_ >= 0)
            ::close(signalHandle_);
    }

private:
    bool failed(const char *what)
    {
        complainLine(QString::fromLatin1(what) + QStringLiteral(": ") +
                     QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }

    void round()
    {
        waiting_.invalidate();
        const RoundResult result = updateRound(request_);
        const QString line =
            QStringLiteral("[%1] %2 updated, %3 current, %4 refused\n")
                .arg(QDateTime::currentDateTime().toString(QStringLiteral("HH:mm:ss")))
                .arg(result.updated)
                .arg(result.current)
                .arg(result.refused);
        // The round's own writes are in the queue by now: they are let go,
        // anything else in it still counts.
        written_ = result.written;
        readChanges();
        written_.clear();
        watch(result.folders);
        std::fputs(line.toLocal8Bit().constData(), stdout);
        std::fflush(stdout);
    }

    void watch(const QStringList &listed)
    {
        QStringList folders;
        for (const QString &folder : listed) {
            folders.append(folder);
            if (request_.listing.recursive)
                folders += foldersBelow(folder);
        }
        for (auto it = folderOf_.begin(); it != folderOf_.end();) {
            if (folders.contains(*it)) {
                ++it;
                continue;
            }
            inotify_rm_watch(inotifyHandle_, it.key());
            it = folderOf_.erase(it);
        }
        for (const QString &folder : folders) {
            const int handle =
                inotify_add_watch(inotifyHandle_, QFile::encodeName(folder).constData(), kEvents);
            if (handle >= 0)
                folderOf_.insert(handle, folder);
            else if (!unwatchable_.contains(folder)) {
                unwatchable_.insert(folder);
                complainLine(QStringLiteral("cannot watch %1: %2")
                                 .arg(folder, QString::fromLocal8Bit(std::strerror(errno))));
            }
        }
    }

    bool counts(const inotify_event &event) const
    {
        if (event.mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_Q_OVERFLOW))
            return true;
        if (event.len == 0)
            return false;
        const QString name = QFile::decodeName(event.name);
        if (name.startsWith(QLatin1Char('.')))
            return false;
        const QString folder = folderOf_.value(event.wd);
        const QString path = folder + QLatin1Char('/') + name;
        for (const QString &page : written_)
            if (path == page || path.startsWith(page + QLatin1Char('.')))
                return false;
        if (event.mask & IN_ISDIR)
            return request_.listing.recursive;
        if (request_.project && folder == *request_.project &&
            (name == project::pageListFile || name == project::descriptionListFile))
            return true;
        for (const QString &pattern : patterns_)
            if (chooser::wildcardMatch(pattern, name))
                return true;
        return false;
    }

    // Reads what is queued, and waits for quiet when any of it counts.
    void readChanges()
    {
        alignas(inotify_event) char buffer[16 * 1024];
        bool any = false;
        for (;;) {
            const ssize_t size = ::read(inotifyHandle_, buffer, sizeof buffer);
            if (size <= 0)
                break;
            for (ssize_t at = 0; at < size;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                any = any || counts(*event);
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        if (any)
            changed();
    }

    void changed()
    {
        if (!waiting_.isValid())
            waiting_.start();
        const qint64 left = kLongestWaitMilliseconds - waiting_.elapsed();
        quiet_.start(int(std::max<qint64>(0, std::min<qint64>(kQuietMilliseconds, left))));
    }

    const UpdateRequest &request_;
    QStringList patterns_;
    int inotifyHandle_ = -1;
    int signalHandle_ = -1;
    QSocketNotifier *signals_ = nullptr;
    QSocketNotifier *changes_ = nullptr;
    QHash<int, QString> folderOf_;
    QSet<QString> unwatchable_;
    QSet<QString> written_;
    QTimer quiet_;
    QElapsedTimer waiting_;
};

} // namespace

int watchAndUpdate(const UpdateRequest &request)
{
    Watcher watcher(request);
    if (!watcher.start())
        return 1;
    return QCoreApplication::exec();
}

} // namespace cli
