// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// A folder no one can read, root included: its full path is longer than the
// system takes (PATH_MAX), though each name on the way is short enough. It is
// made by hand below `parent`/`name`, one folder at a time, and on the way out
// its first long folder is renamed short, so that the whole can be removed.
class UnreadableFolder
{
public:
    UnreadableFolder(const QString &parent, const QString &name)
        : top_(QFile::encodeName(parent + QLatin1Char('/') + name))
    {
        if (::mkdir(top_.constData(), 0755) != 0)
            return;
        int handle = ::open(top_.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QByteArray path = top_;
        const QByteArray longName(250, 'n');
        while (handle >= 0 && path.size() < PATH_MAX) {
            path += '/' + longName;
            if (::mkdirat(handle, longName.constData(), 0755) != 0)
                break;
            const int next = ::openat(handle, longName.constData(), O_RDONLY | O_DIRECTORY);
            ::close(handle);
            handle = next;
        }
        if (handle >= 0)
            ::close(handle);
        if (path.size() >= PATH_MAX)
            deepest_ = QFile::decodeName(path);
    }
    ~UnreadableFolder()
    {
        const QByteArray first = top_ + '/' + QByteArray(250, 'n');
        ::rename(first.constData(), (top_ + "/n").constData());
    }
    UnreadableFolder(const UnreadableFolder &) = delete;
    UnreadableFolder &operator=(const UnreadableFolder &) = delete;

    bool isValid() const { return !deepest_.isEmpty(); }
    // The folder that cannot be read: the last of the chain.
    const QString &path() const { return deepest_; }

private:
    QByteArray top_;
    QString deepest_;
};
