// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chooser/folderlisting.h"
#include "chooser/foldertree.h"

#include <QString>
#include <QStringList>

namespace project {

// The files of a folder that a directory load does not take, by why.
struct LeftOutFiles
{
    // Files whose path (their name, or their folder's) holds a line break,
    // which the project files cannot keep.
    qsizetype lineBreakPaths = 0;
    // Names that are not valid UTF-8, which no entry can name.
    qsizetype notUtf8Names = 0;
    // Folders below the loaded one that could not be read, with subfolders.
    QList<chooser::UnreadFolder> unreadFolders;
    bool any() const { return lineBreakPaths > 0 || notUtf8Names > 0 || !unreadFolders.isEmpty(); }
};

// What a directory load left out, as the user is told once at its end.
QString leftOutMessage(const LeftOutFiles &leftOut);

// The pages a directory load takes: the full path of each listed file, in the
// listing's order, and what it leaves out.
struct FolderPages
{
    QStringList pages;
    LeftOutFiles leftOut;
};

FolderPages pagesOfListing(const QString &folder, const chooser::FolderFiles &listing);
// The same for a folder as the chooser lists it for the mask.
FolderPages folderPages(const QString &folder, const QString &mask);
// The pages of a folder and of every folder below it, folder by folder.
FolderPages folderTreePages(const QString &folder, const QString &mask);
// The pages a load takes, with subfolders or without.
FolderPages folderPages(const QString &folder, const QString &mask, bool withSubfolders);

// The pages alone, for file names listed already (the wizard's file list).
QStringList pagesOfNames(const QString &folder, const QStringList &names);

} // namespace project
