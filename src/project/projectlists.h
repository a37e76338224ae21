// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace project {

// The project: the page list and the description list, entry i of one paired
// with entry i of the other, and one selected index shared by both. The lists
// are equally long except after loading project files of unequal length;
// then only the entries both lists hold are edited, moved or deleted, and
// nothing past the shorter list is touched.
struct ProjectLists
{
    QStringList pages;
    QStringList descriptions;

    // How many entries both lists hold.
    int sharedCount() const;
    // True when both lists hold entry `row`.
    bool holdsBoth(int row) const;

    // Replaces the description of entry `row`; false (nothing changed) when
    // the entry is not in both lists.
    bool replaceDescription(int row, const QString &description);
    // Swaps entry `row` with its neighbour `step` away (-1 up, +1 down) in
    // both lists; the entry's new row, or -1 when it cannot move there.
    int move(int row, int step);
    // Removes entry `row` from both lists; false when it is not in both.
    bool remove(int row);
    // Appends pages; every description becomes its page's path again, as the
    // directory load does.
    void appendPagesAsDescriptions(const QStringList &newPages);
};

// The project's selected index from the two lists' own selections: the page
// list's, else the description list's (they differ only after loading
// unequal project files, or while neither has one).
int sharedSelection(int pageRow, int descriptionRow);

} // namespace project
