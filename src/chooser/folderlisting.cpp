// SPDX-License-Identifier: GPL-3.0-or-later
#include "chooser/folderlisting.h"

#include "chooser/direntries.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <numeric>
#include <vector>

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

namespace {

// The same as comparing the case-folded characters, with the common ASCII
// ones folded without the Unicode tables.
bool sameFolded(QChar a, QChar b)
{
    const char16_t x = a.unicode();
    const char16_t y = b.unicode();
    if (x < 0x80 && y < 0x80) {
        const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
        return lower(x) == lower(y);
    }
    return a.toCaseFolded() == b.toCaseFolded();
}

} // namespace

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
        } else if (p < pattern.size() && (pattern[p] == u'?' || sameFolded(pattern[p], name[n]))) {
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

FolderStamp stampOf(const struct stat &status)
{
    FolderStamp stamp;
    stamp.valid = true;
    stamp.device = quint64(status.st_dev);
    stamp.inode = quint64(status.st_ino);
    stamp.modifiedSeconds = qint64(status.st_mtim.tv_sec);
    stamp.modifiedNanoseconds = qint64(status.st_mtim.tv_nsec);
    stamp.changedSeconds = qint64(status.st_ctim.tv_sec);
    stamp.changedNanoseconds = qint64(status.st_ctim.tv_nsec);
    return stamp;
}

// A change made in the same tick of the clock as the folder's last one
// would leave its stamp as it was: a stamp less than two seconds old tells
// nothing.
bool oldEnough(const FolderStamp &stamp, const platform::WallClock &clock)
{
    return clock() - std::max(stamp.modifiedSeconds, stamp.changedSeconds) >= 2;
}

// Puts the names in the order in which the collator compares them, those
// that compare equal in the order they came, without comparing through the
// collator at every step, which costs most of the time of listing a large
// folder.
void sortAsCollated(QStringList &names, const QCollator &collator)
{
    if (names.size() < 2)
        return;
    const auto place = [&names](const auto &order, const auto &indexOf) {
        QStringList sorted;
        sorted.reserve(names.size());
        for (const auto &from : order)
            sorted << std::move(names[indexOf(from)]);
        names = std::move(sorted);
    };

    // A collator of the locale itself orders by its sort keys: two keys
    // compare as the collator compares their strings. One that orders by the
    // characters alone (that of the C locale, or one that could not be
    // made) has no keys to tell.
    const bool plain =
        collator.locale().language() == QLocale::C ||
        collator.sortKey(QStringLiteral("a")).compare(collator.sortKey(QStringLiteral("b"))) == 0;
    if (!plain) {
        std::vector<QCollatorSortKey> keys;
        keys.reserve(names.size());
        for (const QString &name : std::as_const(names))
            keys.push_back(collator.sortKey(name));
        std::vector<qsizetype> order(size_t(names.size()));
        std::iota(order.begin(), order.end(), 0);
        // Of plain indices, a stable sort's extra room is small, and fewer
        // comparisons of keys make it the faster.
        std::stable_sort(order.begin(), order.end(), [&keys](qsizetype a, qsizetype b) {
            return keys[size_t(a)].compare(keys[size_t(b)]) < 0;
        });
        place(order, [](qsizetype index) { return index; });
        return;
    }

    // By the characters without regard to case: for two ASCII names, the
    // same as comparing them lowered, byte by byte. Each ASCII name is
    // lowered once, into one buffer, its first 16 bytes also into two
    // numbers that compare as those bytes do (a shorter name padded with
    // zeros, which no name holds), so that most comparisons are of numbers.
    // Other names are compared by the collator.
    struct Entry
    {
        quint64 head[2] = {0, 0};
        qsizetype start = -1; // in `lowered`; -1 for a name not ASCII
        qsizetype length = 0;
        qsizetype index = 0;
    };
    constexpr qsizetype kHead = qsizetype(sizeof(Entry::head));
    std::vector<Entry> entries(size_t(names.size()));
    QByteArray lowered;
    for (qsizetype i = 0; i < names.size(); ++i) {
        Entry &entry = entries[size_t(i)];
        entry.index = i;
        const qsizetype start = lowered.size();
        bool ascii = true;
        for (const QChar c : std::as_const(names[i])) {
            const char16_t u = c.unicode();
            if (u >= 0x80) {
                ascii = false;
                break;
            }
            lowered.append(char(u >= u'A' && u <= u'Z' ? u + 32 : u));
        }
        if (!ascii) {
            lowered.truncate(start);
            continue;
        }
        entry.start = start;
        entry.length = lowered.size() - start;
        for (qsizetype j = 0; j < std::min(entry.length, kHead); ++j)
            entry.head[j / 8] |= quint64(quint8(lowered[start + j])) << (8 * (7 - j % 8));
    }
    const char *bytes = lowered.constData();
    const auto compare = [&](const Entry &a, const Entry &b) {
        if (a.start < 0 || b.start < 0)
            return collator.compare(names[a.index], names[b.index]);
        for (size_t part = 0; part < 2; ++part)
            if (a.head[part] != b.head[part])
                return a.head[part] < b.head[part] ? -1 : 1;
        // The first 16 bytes alike, or both names alike and shorter.
        const qsizetype common = std::min(a.length, b.length);
        if (common > kHead) {
            const int tail = std::memcmp(bytes + a.start + kHead, bytes + b.start + kHead,
                                         size_t(common - kHead));
            if (tail != 0)
                return tail;
        }
        return a.length < b.length ? -1 : a.length > b.length ? 1 : 0;
    };
    // Names alike are told apart by where they came: the order of a stable
    // sort, without its room for a copy of the entries.
    std::sort(entries.begin(), entries.end(), [&](const Entry &a, const Entry &b) {
        const int order = compare(a, b);
        return order != 0 ? order < 0 : a.index < b.index;
    });
    place(entries, [](const Entry &entry) { return entry.index; });
}

bool matchesAny(const QStringList &patterns, const QString &name)
{
    return std::any_of(patterns.cbegin(), patterns.cend(),
                       [&](const QString &pattern) { return wildcardMatch(pattern, name); });
}

} // namespace

FolderFiles listFolder(const QString &folder, const QString &mask, const platform::WallClock &clock)
{
    // Read by the system's own calls: Qt leaves a name that is not valid
    // UTF-8 out without a word, and takes a link to a device for a file.
    QStringList names;
    QStringList unnamed; // names not valid UTF-8, as far as they decode
    FolderStamp stamp;
    if (DIR *dir = ::opendir(QFile::encodeName(folder).constData())) {
        const int handle = ::dirfd(dir);
        struct stat status;
        if (::fstat(handle, &status) == 0)
            stamp = stampOf(status);
        while (const dirent *entry = ::readdir(dir)) {
            // Hidden files, "." and ".." among them.
            if (entry->d_name[0] == '.')
                continue;
            if (typeUntold(entry))
                stamp.valid = false;
            if (!isRegularFile(handle, entry))
                continue;
            DecodedName decoded = decodedName(entry->d_name);
            (decoded.isText ? names : unnamed) << std::move(decoded.name);
        }
        ::closedir(dir);
    }
    if (stamp.valid && !oldEnough(stamp, clock))
        stamp.valid = false;

    FolderFiles files = matchedFiles(names, unnamed, mask);
    files.stamp = stamp;
    return files;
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
    sortAsCollated(files.names, collator);
    return files;
}

QStringList listFolderFiles(const QString &folder, const QString &mask)
{
    return listFolder(folder, mask).names;
}

FolderStamp folderStamp(const QString &folder)
{
    struct stat status;
    if (::stat(QFile::encodeName(folder).constData(), &status) != 0 || !S_ISDIR(status.st_mode))
        return {};
    return stampOf(status);
}

QStringList listSubfolders(const QString &folder)
{
    // Read by the system's own calls, which tell most entries' types without
    // a status of each; a link counts as what it leads to. A name that is not
    // valid UTF-8 cannot be opened by its text, and is left out.
    QStringList names;
    if (DIR *dir = ::opendir(QFile::encodeName(folder).constData())) {
        const int handle = ::dirfd(dir);
        while (const dirent *entry = ::readdir(dir)) {
            if (entry->d_name[0] == '.' || !isFolder(handle, entry))
                continue;
            DecodedName decoded = decodedName(entry->d_name);
            if (decoded.isText)
                names << std::move(decoded.name);
        }
        ::closedir(dir);
    }
    names.sort(Qt::CaseInsensitive);
    return names;
}

} // namespace chooser
