// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The editor's tools, as far as they need no window.
namespace editor {

// A text to put in place of the selection, and where the caret goes
// afterwards: an offset from the start of the replaced selection. The text
// has '\n' line breaks, as the pane holds them.
struct Insertion
{
    QString text;
    qsizetype caret = 0;
};

// The block command: an empty pair of script tags on lines of their own; the
// selection is dropped, and the caret goes after the block.
Insertion scriptBlock();
// The wrapping command: the selected text inside a pair of script tags; the
// caret goes to the empty line above the closing comment, ready for typing.
Insertion scriptTagsAround(const QString &selected);

// The status bar's line and column panels: `line` counts the lines the pane
// shows from 0, `lineStart` is the position where that line begins.
QString lineStatus(qsizetype line);
QString columnStatus(qsizetype position, qsizetype lineStart);

// The title of every print job of the editor.
QString printJobTitle();

} // namespace editor
