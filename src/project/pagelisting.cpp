#include "project/pagelisting.h"

#include "chooser/folderpaths.h"
#include "platform/textfile.h"

#include <QSet>

namespace project {

bool projectFilesCanHold(const QString &entry)
{
    return platform::flattenedToOneLine(entry) == entry;
}

FolderPages pagesOfListing(const QString &folder, const chooser::FolderFiles &listing)
{
    FolderPages result;
    result.leftOut.notUtf8Names = listing.notUtf8Names;
    result.pages.reserve(listing.names.size());
    // A name listed twice (matched by two patterns) is one file left out.
    QSet<QString> unheld;
    for (const QString &name : listing.names) {
        const QString page = chooser::fileInFolder(folder, name);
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

QStringList pagesOfNames(const QString &folder, const QStringList &names)
{
    return pagesOfListing(folder, {names, 0, {}}).pages;
}

QStringList pagesOfFolder(const QString &folder, const QString &mask)
{
    return folderPages(folder, mask).pages;
}

} // namespace project
