// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Which file the preview pane's text belongs to. The pane remembers the file
// its text was loaded from; the selected page entry can move on without the
// pane being loaded again (closing the editor highlights the first entry).
namespace panes {

// True when the entry, resolved against the current directory, names the
// pane's file (a full path).
bool entryNamesPaneFile(const QString &entry, const QString &paneFile);

// The file label: the selected entry as stored, or the pane's own file where
// the pane holds the text of another file than the entry names.
QString fileLabelText(const QString &selectedEntry, const QString &paneFile);

// The message of a Save refused because the pane's text came from no file.
QString noPaneFileMessage();

} // namespace panes
