// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QPlainTextEdit;

namespace panes {

class FindReplaceDialog;

// What the find and replace routines of a window do in its text pane; the
// window adds its own message and what it does after a search.

// Looks for the dialog's find text from the end of the pane's selection to
// the end of the text. Found: gives the pane the keyboard focus and selects
// the occurrence, and returns true. Not found: leaves the selection alone and
// returns false.
bool selectNextOccurrence(QPlainTextEdit *pane, const FindReplaceDialog &dialog);

// One press of Replace or Replace All, in passes: a selection that is exactly
// the find text is replaced, else the occurrence that `search` (the window's
// search routine, run with the same dialog) selects; Replace All goes on until
// a search finds nothing. Replace All is worked out in one go and put into the
// pane as one edit, with the end state the passes would leave. Replacements
// are not kept for Undo.
//
// On a long text Replace All is worked out on another thread and put into
// the pane a piece at a time: the window repaints meanwhile, the dialog shows
// the progress and takes no input, and what is typed or clicked elsewhere
// meanwhile is delivered when the text is changed, before the message at
// the end.
void replaceInPane(QPlainTextEdit *pane, FindReplaceDialog &dialog,
                   const std::function<bool()> &search);

} // namespace panes
