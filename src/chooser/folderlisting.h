// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/wallclock.h"

#include <QString>
#include <QStringList>
#include <QStringView>

namespace chooser {

// The mask the chooser starts with, that of its "HTML Files" entry.
inline const QString kDefaultMask = QStringLiteral("*.htm*;shtml;*.asp");

// The patterns of a mask: "*.htm*;shtml;*.asp" gives three; blanks around a
// pattern are dropped, empty ones skipped.
QStringList maskPatterns(const QString &mask);

// "*" any run of characters, "?" any one character, without regard to case.
// "*.*" matches every name, with or without a dot.
bool wildcardMatch(QStringView pattern, QStringView name);

// What a folder's own status says of its entries: any name added, removed or
// renamed in it changes the stamp.
struct FolderStamp
{
    bool valid = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 modifiedSeconds = 0;
    qint64 modifiedNanoseconds = 0;
    qint64 changedSeconds = 0;
    qint64 changedNanoseconds = 0;
    bool operator==(const FolderStamp &) const = default;
};

// The folder's stamp as it is now; not valid when it cannot be read.
FolderStamp folderStamp(const QString &folder);

// The files of a folder that a mask lists, and the files it could not name.
struct FolderFiles
{
    QStringList names;
    // Files the mask matches whose names are not valid UTF-8: no text names
    // them, so they cannot be listed, opened or kept in a project.
    qsizetype notUtf8Names = 0;
    // The folder's stamp taken before the listing, valid only where an equal
    // stamp later means the same listing: no links among the names (their
    // targets change unseen), and no change to the folder so recent that a
    // later one could carry the same time.
    FolderStamp stamp;
};

// The regular files of a folder (and links to them) that the mask matches,
// each pattern searched in turn: hidden files, folders and special files
// (devices, pipes, sockets, links to them, broken links) left out, a name
// matched by two patterns listed twice, sorted ascending without regard to
// case by the locale. The clock tells whether the folder's last change is
// old enough for its stamp to tell a later one.
FolderFiles listFolder(const QString &folder, const QString &mask,
                       const platform::WallClock &clock = platform::secondsSinceEpoch);
// The listing of one folder's files by their names: `names` those that read
// as text, `unnamed` the others, as far as they decode.
FolderFiles matchedFiles(const QStringList &names, const QStringList &unnamed, const QString &mask);
// The names alone.
QStringList listFolderFiles(const QString &folder, const QString &mask);

// The folders in a folder (and links to folders), hidden ones left out,
// sorted without regard to case.
QStringList listSubfolders(const QString &folder);

} // namespace chooser
