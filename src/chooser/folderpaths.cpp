// SPDX-License-Identifier: GPL-3.0-or-later
#include "chooser/folderpaths.h"

#include <QDir>
#include <QStringList>

namespace chooser {

QString fileInFolder(const QString &folder, const QString &name)
{
    // Joined by hand: QDir takes a name starting with ":" for a resource and
    // would hand it back as it is, a relative name that follows the current
    // directory wherever it goes.
    QString path = QDir(folder).absolutePath();
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return QDir::toNativeSeparators(path + name);
}

QString projectDirectoryOf(const QString &folder)
{
    QString path = QDir::toNativeSeparators(folder);
    while (path.endsWith(QDir::separator()))
        path.chop(1);
    return path;
}

QString withTrailingSeparator(const QString &folder)
{
    return projectDirectoryOf(folder) + QDir::separator();
}

QString withExtension(const QString &path, const QString &extension)
{
    const qsizetype nameStart = path.lastIndexOf(QDir::separator()) + 1;
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot >= nameStart)
        return path.left(dot) + extension;
    return path + extension;
}

QString shortenFolderPath(const QString &path, const std::function<bool(const QString &)> &fits)
{
    if (fits(path))
        return path;
    const QChar separator = QDir::separator();
    QStringList names = path.split(separator);
    // names[0] is the root part: empty for "/", or a drive.
    const QString root = names.takeFirst() + separator;
    for (qsizetype hidden = 1; hidden < names.size(); ++hidden) {
        QString shortened =
            root + QStringLiteral("...") + separator + names.mid(hidden).join(separator);
        if (fits(shortened) || hidden == names.size() - 1)
            return shortened;
    }
    return path;
}

} // namespace chooser

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>

namespace chooser {

bool renameWithoutReplacing(const QString &from, const QString &to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) ==
        0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without the no-replace rename: check, then rename.
    if (QFileInfo::exists(to) || QFileInfo(to).isSymLink())
        return false;
    return QFile::rename(from, to);
}

} // namespace chooser
