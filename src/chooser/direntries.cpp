// SPDX-License-Identifier: GPL-3.0-or-later
#include "chooser/direntries.h"

#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <cstring>
#include <utility>

#include <sys/stat.h>

namespace chooser {

DecodedName decodedName(const char *rawName)
{
    const size_t length = std::strlen(rawName);
    // An ASCII name reads the same in every encoding, and always back.
    const bool ascii = std::all_of(rawName, rawName + length,
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii)
        return {QString::fromLatin1(rawName, qsizetype(length)), true};
    const QByteArray raw(rawName, qsizetype(length));
    QString name = QFile::decodeName(raw);
    const bool isText = QFile::encodeName(name) == raw;
    return {std::move(name), isText};
}

namespace {

// Follows a link. The folder tells the type of most entries itself, which
// spares asking for each one's status.
bool isOfType(int folderHandle, const dirent *entry, unsigned char type, mode_t mode)
{
    if (!typeUntold(entry))
        return entry->d_type == type;
    struct stat status;
    return ::fstatat(folderHandle, entry->d_name, &status, 0) == 0 &&
           (status.st_mode & S_IFMT) == mode;
}

} // namespace

bool isRegularFile(int folderHandle, const dirent *entry)
{
    return isOfType(folderHandle, entry, DT_REG, S_IFREG);
}

bool isFolder(int folderHandle, const dirent *entry)
{
    return isOfType(folderHandle, entry, DT_DIR, S_IFDIR);
}

} // namespace chooser
