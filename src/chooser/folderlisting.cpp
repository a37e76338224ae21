#include "chooser/folderlisting.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include <dirent.h>
#include <sys/stat.h>

namespace chooser {

QStringList maskPatterns(const QString &mask)
{
    QStringList patterns;
    for (const QString &part : mask.split(QLatin1Char(';'))) {
        const QString pattern = part.trimmed();
        if (!pattern.isEmpty())
            patterns << pattern;
    }
    return patterns;
}

bool wildcardMatch(QStringView pattern, QStringView name)
{
    if (pattern == u"*.*")
        return true;
    // Iterative matching with one back-tracking point for the last star.
    qsizetype p = 0, n = 0, starP = -1, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() &&
                   (pattern[p] == u'?' || pattern[p].toCaseFolded() == name[n].toCaseFolded())) {
            ++p;
            ++n;
        } else if (starP >= 0) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

namespace {

// Whether a name as the file system holds it reads as text and back: a name
// that is not valid UTF-8 comes back changed, so no text names its file.
bool isTextName(const QByteArray &rawName, const QString &name)
{
    return QFile::encodeName(name) == rawName;
}

// Follows a link: a link counts as what it leads to.
bool isRegularFile(int folderHandle, const char *rawName)
{
    struct stat status;
    return ::fstatat(folderHandle, rawName, &status, 0) == 0 && S_ISREG(status.st_mode);
}

bool matchesAny(const QStringList &patterns, const QString &name)
{
    return std::any_of(patterns.cbegin(), patterns.cend(),
                       [&](const QString &pattern) { return wildcardMatch(pattern, name); });
}

} // namespace

FolderFiles listFolder(const QString &folder, const QString &mask)
{
    // Read by the system's own calls: Qt leaves a name that is not valid
    // UTF-8 out without a word, and takes a link to a device for a file.
    QStringList names;
    QStringList unnamed; // names not valid UTF-8, as far as they decode
    if (DIR *dir = ::opendir(QFile::encodeName(folder).constData())) {
        const int handle = ::dirfd(dir);
        while (const dirent *entry = ::readdir(dir)) {
            const QByteArray rawName(entry->d_name);
            // Hidden files, "." and ".." among them.
            if (rawName.startsWith('.') || !isRegularFile(handle, entry->d_name))
                continue;
            const QString name = QFile::decodeName(rawName);
            (isTextName(rawName, name) ? names : unnamed) << name;
        }
        ::closedir(dir);
    }

    return matchedFiles(names, unnamed, mask);
}

FolderFiles matchedFiles(const QStringList &names, const QStringList &unnamed, const QString &mask)
{
    FolderFiles files;
    const QStringList patterns = maskPatterns(mask);
    for (const QString &pattern : patterns) {
        for (const QString &name : std::as_const(names)) {
            if (wildcardMatch(pattern, name))
                files.names << name;
        }
    }
    files.notUtf8Names = std::count_if(unnamed.cbegin(), unnamed.cend(), [&](const QString &name) {
        return matchesAny(patterns, name);
    });
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(
        files.names.begin(), files.names.end(),
        [&collator](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
    return files;
}

QStringList listFolderFiles(const QString &folder, const QString &mask)
{
    return listFolder(folder, mask).names;
}

QStringList listSubfolders(const QString &folder)
{
    QStringList names;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::NoSort);
    // Qt lists a link to a device among the folders too: only what opens as
    // a folder is one.
    for (const QFileInfo &info : entries)
        if (info.isDir() && !info.fileName().startsWith(QLatin1Char('.')) && !info.isHidden())
            names << info.fileName();
    names.sort(Qt::CaseInsensitive);
    return names;
}

} // namespace chooser
