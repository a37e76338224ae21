// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chooser/folderlisting.h"

#include <QList>
#include <QString>

namespace chooser {

// A folder below the listed one that could not be read, and why.
struct UnreadFolder
{
    QString path; // full path, native separators
    QString reason;
    bool operator==(const UnreadFolder &) const = default;
};

// The files of a folder and of every folder below it that a mask lists.
struct TreeFiles
{
    // Each file by its path from the listed folder ("sub/page.htm"), folder
    // by folder: a folder's own files as listFolder lists them, then each of
    // its subfolders in the order the folder list shows them, whole.
    FolderFiles files;
    QList<UnreadFolder> unreadFolders;
};

// Hidden folders are left out, and links to folders are not followed (a
// folder reached twice, through a bind mount say, is listed once), so a loop
// in the tree cannot hold the listing up. A folder that cannot be read is
// named with its reason, and the others are listed all the same.
TreeFiles listFolderTree(const QString &folder, const QString &mask);

} // namespace chooser
