// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/folderviews.h"

#include "chooser/folderlisting.h"
#include "chooser/folderpaths.h"
#include "chooser/volumes.h"
#include "ui/controls.h"
#include "ui/hints.h"
#include "ui/standardicons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <QStyle>
#include <QTreeWidget>

namespace ui {

// The header gives the role as a bare number; the build stops here if that number and Qt's ever
// differ.
static_assert(folderPathRole == Qt::UserRole);

namespace {

QIcon driveIcon(chooser::VolumeKind kind)
{
    switch (kind) {
    case chooser::VolumeKind::Removable:
        return standardIcon(QStyle::SP_DriveFDIcon);
    case chooser::VolumeKind::Network:
        return standardIcon(QStyle::SP_DriveNetIcon);
    case chooser::VolumeKind::CD:
        return standardIcon(QStyle::SP_DriveCDIcon);
    case chooser::VolumeKind::Fixed:
    case chooser::VolumeKind::Ram:
        break;
    }
    // Fixed and RAM volumes come here by their break, and so would a kind the switch does not
    // list.
    return standardIcon(QStyle::SP_DriveHDIcon);
}

QIcon currentFolderIcon()
{
    // Not every style draws an opened linked folder; the linked folder is
    // the next best icon of its own.
    const QIcon icon = standardIcon(QStyle::SP_DirLinkOpenIcon);
    return icon.isNull() ? standardIcon(QStyle::SP_DirLinkIcon) : icon;
}

} // namespace

QTreeWidget *makeFolderList(QWidget *parent, const char *name)
{
    auto *list = named(new QTreeWidget(parent), name);
    list->setHeaderHidden(true);
    list->setRootIsDecorated(false);
    list->setIndentation(12);
    // With this and the next line the user can neither open nor close a branch in place, so the
    // chain of folders stays in view once showFolderTree has expanded it.
    list->setItemsExpandable(false);
    list->setExpandsOnDoubleClick(false);
    list->setStyleSheet(QStringLiteral("QTreeView::branch { image: none; border-image: none; }"));
    return list;
}

QCheckBox *makeSubfoldersCheckBox(QWidget *parent, const char *name)
{
    auto *box = named(new QCheckBox(QStringLiteral("Include &subfolders"), parent), name);
    setHint(box, QStringLiteral("Also take the listed files of every folder below this one, "
                                "folder by folder. Hidden folders and links to folders are left "
                                "out."));
    box->setToolTip(hintOf(box));
    return box;
}

void showFolderTree(QTreeWidget *list, const QString &folder)
{
    list->clear();
    const QIcon openIcon = standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closedIcon = standardIcon(QStyle::SP_DirClosedIcon);
    QDir dir(QDir::fromNativeSeparators(folder));
    QStringList chain; // from the root down to the folder
    for (;;) {
        // For "/usr/share" the chain becomes "/", "/usr", "/usr/share". cdUp() fails where the
        // parent does not exist, and the chain then starts below the root.
        chain.prepend(dir.absolutePath());
        if (dir.isRoot() || !dir.cdUp())
            break;
    }
    QTreeWidgetItem *parentItem = nullptr;
    for (qsizetype i = 0; i < chain.size(); ++i) {
        const bool isCurrent = i == chain.size() - 1;
        // The file name of a root such as "/" is empty, so the first entry shows its whole path
        // instead.
        const QString name =
            i == 0 ? QDir::toNativeSeparators(chain[i]) : QFileInfo(chain[i]).fileName();
        auto *item = parentItem ? new QTreeWidgetItem(parentItem) : new QTreeWidgetItem(list);
        item->setText(0, name);
        item->setIcon(0, isCurrent ? currentFolderIcon() : openIcon);
        item->setData(0, folderPathRole, QDir::toNativeSeparators(chain[i]));
        parentItem = item;
    }
    if (!parentItem)
        return;
    for (const QString &name : chooser::listSubfolders(chain.constLast())) {
        auto *item = new QTreeWidgetItem(parentItem);
        item->setText(0, name);
        item->setIcon(0, closedIcon);
        item->setData(0, folderPathRole, chooser::fileInFolder(chain.constLast(), name));
    }
    // Comes after the last item is added, because it opens only the items that exist by now.
    list->expandAll();
    list->setCurrentItem(parentItem);
}

void showVolumes(QComboBox *drives, const QString &folder)
{
    drives->clear();
    // This is the mount point: a folder "/media/disk/a" on a volume mounted at "/media/disk" gives
    // "/media/disk", the form the volumes' root paths are compared with.
    const QString current = QStorageInfo(folder).rootPath();
    for (const chooser::Volume &volume : chooser::readyVolumes()) {
        drives->addItem(driveIcon(chooser::volumeKind(volume)), chooser::volumeCaption(volume),
                        volume.rootPath);
        // The entry just added is the last, hence count() - 1. Choosing it here emits
        // currentIndexChanged but not activated, which Qt keeps for the user's own choice.
        if (volume.rootPath == current)
            drives->setCurrentIndex(drives->count() - 1);
    }
}

void openChosenDrive(QComboBox *drives, int index, const QString &folder,
                     const std::function<bool(const QString &)> &openFolder)
{
    const QString root = drives->itemData(index).toString();
    if (root == QStorageInfo(folder).rootPath())
        return; // the drive it is on already: its folder stays
    if (!openFolder(root))
        drives->setCurrentIndex(index); // shows the new drive all the same
}

} // namespace ui
