// SPDX-License-Identifier: GPL-3.0-or-later
#include "chooser/foldertree.h"

#include "chooser/direntries.h"
#include "platform/errors.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <algorithm>
#include <cerrno>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace chooser {

namespace {

// What one reading of a folder finds: its files by name, and its folders.
struct FolderEntries
{
    QStringList names;
    QStringList unnamed; // names not valid UTF-8, as far as they decode
    QList<QByteArray> folders;
};

// Whether an entry is a folder of its own: a link to a folder is not, so
// the walk never follows one.
bool isOwnFolder(int handle, const dirent *entry)
{
    if (entry->d_type != DT_UNKNOWN)
        return entry->d_type == DT_DIR;
    struct stat status;
    return ::fstatat(handle, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISDIR(status.st_mode);
}

using FileIdentity = std::pair<dev_t, ino_t>;

// Reads one folder in a single pass. 0, or the error number that stopped it;
// a folder seen before reads as empty.
int readFolder(const QByteArray &path, bool isTop, QSet<FileIdentity> &seen, FolderEntries &found)
{
    // Below the listed folder nothing is opened through a link, even one put
    // in a folder's place since its parent was read.
    const int handle =
        ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | (isTop ? 0 : O_NOFOLLOW));
    if (handle < 0)
        return errno;
    struct stat status;
    if (::fstat(handle, &status) != 0) {
        const int error = errno;
        ::close(handle);
        return error;
    }
    const FileIdentity identity{status.st_dev, status.st_ino};
    if (seen.contains(identity)) {
        ::close(handle);
        return 0;
    }
    seen.insert(identity);
    DIR *dir = ::fdopendir(handle);
    if (!dir) {
        const int error = errno;
        ::close(handle);
        return error;
    }
    errno = 0;
    while (const dirent *entry = ::readdir(dir)) {
        // Hidden files and folders, "." and ".." among them.
        if (entry->d_name[0] != '.') {
            if (isRegularFile(handle, entry)) {
                DecodedName decoded = decodedName(entry->d_name);
                (decoded.isText ? found.names : found.unnamed) << std::move(decoded.name);
            } else if (isOwnFolder(handle, entry)) {
                found.folders << QByteArray(entry->d_name);
            }
        }
        errno = 0;
    }
    const int error = errno;
    ::closedir(dir);
    if (error != 0)
        found = {};
    return error;
}

// A folder still to be listed: its path as the system takes it, and the path
// its files are listed under ("" for the listed folder, "sub/" below).
struct PendingFolder
{
    QByteArray path;
    QString prefix;
    bool namedAsText = true;
};

} // namespace

TreeFiles listFolderTree(const QString &folder, const QString &mask)
{
    TreeFiles tree;
    QSet<FileIdentity> seen;
    QByteArray top = QFile::encodeName(QDir(folder).absolutePath());
    if (top.endsWith('/') && top.size() > 1)
        top.chop(1);
    // Depth first, the subfolders pushed in reverse so the first comes next.
    QList<PendingFolder> pending{{top, QString(), true}};
    while (!pending.isEmpty()) {
        const PendingFolder current = pending.takeLast();
        FolderEntries found;
        if (const int error = readFolder(current.path, current.prefix.isEmpty(), seen, found)) {
            tree.unreadFolders.append({QDir::toNativeSeparators(QFile::decodeName(current.path)),
                                       platform::ioErrorText(error)});
            continue;
        }
        // Below a folder whose name no text holds, no file has a name.
        if (!current.namedAsText) {
            found.unnamed += found.names;
            found.names.clear();
        }
        const FolderFiles files = matchedFiles(found.names, found.unnamed, mask);
        for (const QString &name : files.names)
            tree.files.names << current.prefix + name;
        tree.files.notUtf8Names += files.notUtf8Names;

        struct Subfolder
        {
            DecodedName decoded;
            QByteArray raw;
        };
        QList<Subfolder> subfolders;
        subfolders.reserve(found.folders.size());
        for (const QByteArray &raw : std::as_const(found.folders))
            subfolders.append({decodedName(raw.constData()), raw});
        // The order of the folder list.
        std::stable_sort(subfolders.begin(), subfolders.end(),
                         [](const Subfolder &a, const Subfolder &b) {
                             return a.decoded.name.compare(b.decoded.name, Qt::CaseInsensitive) < 0;
                         });
        const QByteArray parent = current.path == "/" ? QByteArray() : current.path;
        for (auto it = subfolders.crbegin(); it != subfolders.crend(); ++it)
            pending.append({parent + '/' + it->raw,
                            current.prefix + it->decoded.name + QLatin1Char('/'),
                            current.namedAsText && it->decoded.isText});
    }
    return tree;
}

} // namespace chooser
