// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/projectlists.h"

#include <algorithm>

namespace project {

int ProjectLists::sharedCount() const
{
    return int(std::min(pages.size(), descriptions.size()));
}

bool ProjectLists::holdsBoth(int row) const
{
    return row >= 0 && row < sharedCount();
}

bool ProjectLists::replaceDescription(int row, const QString &description)
{
    if (!holdsBoth(row))
        return false;
    descriptions[row] = description;
    return true;
}

int ProjectLists::move(int row, int step)
{
    const int target = row + step;
    // With 3 shared entries, row 2 and step 1 give target 3, which is refused.
    if (!holdsBoth(row) || !holdsBoth(target))
        return -1;
    pages.swapItemsAt(row, target);
    descriptions.swapItemsAt(row, target);
    return target;
}

bool ProjectLists::remove(int row)
{
    if (!holdsBoth(row))
        return false;
    pages.removeAt(row);
    descriptions.removeAt(row);
    return true;
}

void ProjectLists::appendPagesAsDescriptions(const QStringList &newPages)
{
    pages += newPages;
    // Copies the whole list, which also evens out unequal lengths.
    descriptions = pages;
}

int sharedSelection(int pageRow, int descriptionRow)
{
    return pageRow >= 0 ? pageRow : descriptionRow;
}

} // namespace project
