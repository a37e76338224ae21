// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace ui {

// Files and folders dragged from a file manager onto a window. `takes` says
// whether the window takes these local paths; if it does, the drop is
// accepted and `open` runs with them once the drag has ended (so that it may
// ask questions). Any other drag of files or addresses is refused with the
// usual cursor, also over the window's text boxes, which would otherwise
// insert the paths as text; drags of plain text keep working as before.
using DropTest = std::function<bool(const QStringList &paths)>;
using DropAction = std::function<void(const QStringList &paths)>;
void takeDroppedPaths(QWidget *window, DropTest takes, DropAction open);

// The tests the windows use: one folder, or one regular file.
bool isOneFolder(const QStringList &paths);
bool isOneFile(const QStringList &paths);

} // namespace ui
