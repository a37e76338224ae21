// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QCheckBox;
class QComboBox;
class QTreeWidget;
class QWidget;

// The folder list and the drive selector that the directory chooser and the
// wizard show, filled by the chooser's rules.
namespace ui {

// The item data role that holds a folder item's full path.
inline constexpr int folderPathRole = 0x0100; // Qt::UserRole

// The folder list, without a header or branch marks: its folders open by a
// double click, not by arrows.
QTreeWidget *makeFolderList(QWidget *parent, const char *name);

// The "Include subfolders" check box, off, with its hint.
QCheckBox *makeSubfoldersCheckBox(QWidget *parent, const char *name);

// The folders from the root down to `folder`, each shown opened, and the
// folders in it, shown closed; `folder` is the current item.
void showFolderTree(QTreeWidget *list, const QString &folder);

// The ready volumes, each with its kind's icon and its caption; the one that
// `folder` is on is chosen.
void showVolumes(QComboBox *drives, const QString &folder);

// Opens the root of the drive chosen at `index` with `openFolder`, unless
// `folder` is on that drive already: then its folder stays. A root that
// cannot be opened still shows as the chosen drive.
void openChosenDrive(QComboBox *drives, int index, const QString &folder,
                     const std::function<bool(const QString &)> &openFolder);

} // namespace ui
