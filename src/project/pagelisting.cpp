#include "project/pagelisting.h"

#include "chooser/folderpaths.h"
#include "platform/textfile.h"

#include <QDir>
#include <QSet>
#include <algorithm>

namespace project {

bool projectFilesCanHold(const QString &entry)
{
    // What flattenedToOneLine would change, found without making its copy.
    return std::none_of(entry.cbegin(), entry.cend(), [](QChar ch) {
        return ch == QLatin1Char('\r') || ch == QLatin1Char('\n') || ch == QChar::LineSeparator ||
               ch == QChar::ParagraphSeparator || ch == QChar(u'\0');
    });
}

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
        const QString page = prefix + QDir::toNativeSeparators(name);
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
