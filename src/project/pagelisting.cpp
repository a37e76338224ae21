// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/pagelisting.h"

#include "chooser/folderpaths.h"
#include "platform/textfile.h"

#include <QDir>
#include <QSet>

namespace project {

namespace {

// Whether the project files keep a page entry as it is: one line each, so a
// name holding a line break would come back as another name.
bool projectFilesCanHold(const QString &entry)
{
    return platform::isOneLine(entry);
}

} // namespace

FolderPages pagesOfListing(const QString &folder, const chooser::FolderFiles &listing)
{
    FolderPages result;
    result.leftOut.notUtf8Names = listing.notUtf8Names;
    result.pages.reserve(listing.names.size());
    // A name listed twice (matched by two patterns) is one file left out.
    QSet<QString> unheld;
    // The folder's part of every path, made once: separators are turned
    // character by character, so the joined path is the one fileInFolder
    // makes.
    const QString prefix = chooser::fileInFolder(folder, QString());
    for (const QString &name : listing.names) {
        // Made at its full size at once: a large folder's paths take no
        // growing and no room to spare.
        const QString nativeName = QDir::toNativeSeparators(name);
        QString page;
        page.reserve(prefix.size() + nativeName.size());
        page.append(prefix).append(nativeName);
        if (projectFilesCanHold(page))
            result.pages << page;
        else
            unheld.insert(name);
    }
    result.leftOut.lineBreakPaths = unheld.size();
    return result;
}

FolderPages folderPages(const QString &folder, const QString &mask)
{
    return pagesOfListing(folder, chooser::listFolder(folder, mask));
}

FolderPages folderTreePages(const QString &folder, const QString &mask)
{
    const chooser::TreeFiles tree = chooser::listFolderTree(folder, mask);
    FolderPages result = pagesOfListing(folder, tree.files);
    result.leftOut.unreadFolders = tree.unreadFolders;
    return result;
}

FolderPages folderPages(const QString &folder, const QString &mask, bool withSubfolders)
{
    return withSubfolders ? folderTreePages(folder, mask) : folderPages(folder, mask);
}

QStringList pagesOfNames(const QString &folder, const QStringList &names)
{
    return pagesOfListing(folder, {names, 0, {}}).pages;
}

QString leftOutMessage(const project::LeftOutFiles &leftOut)
{
    const auto files = [](qsizetype count, const char *one, const char *more) {
        return count == 1 ? QStringLiteral("1 file %1").arg(QLatin1String(one))
                          : QStringLiteral("%1 files %2").arg(count).arg(QLatin1String(more));
    };
    QStringList reasons;
    if (leftOut.lineBreakPaths > 0)
        reasons << files(leftOut.lineBreakPaths, "whose path holds a line break",
                         "whose paths hold a line break") +
                       QStringLiteral(", which the project files cannot keep");
    if (leftOut.notUtf8Names > 0)
        reasons << files(leftOut.notUtf8Names, "whose name is not valid UTF-8",
                         "whose names are not valid UTF-8");
    QStringList sentences;
    if (!reasons.isEmpty()) {
        const bool one = leftOut.lineBreakPaths + leftOut.notUtf8Names == 1;
        sentences << QStringLiteral("Left out of the project: %1. %2")
                         .arg(reasons.join(QStringLiteral(", and ")),
                              one ? QStringLiteral("Rename it to take it in")
                                  : QStringLiteral("Rename them to take them in"));
    }
    if (!leftOut.unreadFolders.isEmpty()) {
        QStringList folders;
        for (const chooser::UnreadFolder &folder : leftOut.unreadFolders)
            folders << QStringLiteral("%1 (%2)").arg(folder.path, folder.reason);
        sentences << (leftOut.unreadFolders.size() == 1
                          ? QStringLiteral("This folder could not be read, and its pages are not "
                                           "in the project: %1")
                          : QStringLiteral("These folders could not be read, and their pages are "
                                           "not in the project: %1"))
                         .arg(folders.join(QStringLiteral(", ")));
    }
    return sentences.join(QStringLiteral(".\n"));
}

} // namespace project
