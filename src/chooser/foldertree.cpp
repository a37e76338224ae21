#include "chooser/foldertree.h"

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

// Whether an entry is a regular file, a link to one counted as one, or a
// folder of its own (a link to a folder is neither).
enum class EntryKind { File, Folder, Other };

EntryKind kindOf(int handle, const dirent *entry)
{
    unsigned char type = entry->d_type;
    struct stat status;
    if (type == DT_UNKNOWN) {
        if (::fstatat(handle, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0)
            return EntryKind::Other;
        type = S_ISDIR(status.st_mode)   ? DT_DIR
               : S_ISREG(status.st_mode) ? DT_REG
               : S_ISLNK(status.st_mode) ? DT_LNK
                                         : DT_UNKNOWN;
    }
    if (type == DT_DIR)
        return EntryKind::Folder;
    if (type == DT_REG)
        return EntryKind::File;
    if (type == DT_LNK)
        return ::fstatat(handle, entry->d_name, &status, 0) == 0 && S_ISREG(status.st_mode)
                   ? EntryKind::File
                   : EntryKind::Other;
    return EntryKind::Other;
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
        const QByteArray rawName(entry->d_name);
        // Hidden files and folders, "." and ".." among them.
        if (rawName.startsWith('.'))
            continue;
        switch (kindOf(handle, entry)) {
        case EntryKind::File: {
            const QString name = QFile::decodeName(rawName);
            (QFile::encodeName(name) == rawName ? found.names : found.unnamed) << name;
            break;
        }
        case EntryKind::Folder:
            found.folders << rawName;
            break;
        case EntryKind::Other:
            break;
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
            QString name;
            QByteArray raw;
        };
        QList<Subfolder> subfolders;
        subfolders.reserve(found.folders.size());
        for (const QByteArray &raw : std::as_const(found.folders))
            subfolders.append({QFile::decodeName(raw), raw});
        // The order of the folder list.
        std::stable_sort(subfolders.begin(), subfolders.end(),
                         [](const Subfolder &a, const Subfolder &b) {
                             return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
                         });
        const QByteArray parent = current.path == "/" ? QByteArray() : current.path;
        for (auto it = subfolders.crbegin(); it != subfolders.crend(); ++it)
            pending.append({parent + '/' + it->raw, current.prefix + it->name + QLatin1Char('/'),
                            current.namedAsText && QFile::encodeName(it->name) == it->raw});
    }
    return tree;
}

} // namespace chooser
