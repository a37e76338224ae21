#include "project/pagelisting.h"

#include "chooser/folderlisting.h"
#include "chooser/folderpaths.h"

namespace project {

QStringList pagesOfNames(const QString &folder, const QStringList &names)
{
    QStringList pages;
    pages.reserve(names.size());
    for (const QString &name : names)
        pages << chooser::fileInFolder(folder, name);
    return pages;
}

QStringList pagesOfFolder(const QString &folder, const QString &mask)
{
    return pagesOfNames(folder, chooser::listFolderFiles(folder, mask));
}

} // namespace project
