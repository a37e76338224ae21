#pragma once

#include <QString>

class QComboBox;
class QTreeWidget;

// The folder list and the drive selector that the directory chooser and the
// wizard show, filled by the chooser's rules.
namespace ui {

// The item data role that holds a folder item's full path.
inline constexpr int folderPathRole = 0x0100; // Qt::UserRole

// The folders from the root down to `folder`, each shown opened, and the
// folders in it, shown closed; `folder` is the current item.
void showFolderTree(QTreeWidget *list, const QString &folder);

// The ready volumes, each with its kind's icon and its caption; the one that
// `folder` is on is chosen.
void showVolumes(QComboBox *drives, const QString &folder);

} // namespace ui
