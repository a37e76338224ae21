// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <optional>

class QFontMetrics;
class QPlainTextEdit;
class QPrinter;

namespace editor {

// A line as the pane shows it: a long line that the pane wraps at its width
// is several of them.
struct ShownLine
{
    qsizetype number = 0; // from 0 at the top of the text
    qsizetype start = 0;  // position of its first character
};

// The shown line that holds the position. The pane keeps what it counted
// for the next time. Counting the lines of a large text lets the window
// repaint now and then; nothing when the text or the pane's width changed
// meanwhile, or when another count is under way.
std::optional<ShownLine> shownLineAt(QPlainTextEdit *pane, qsizetype position);

// The width of each status bar panel: 50 pixels, or as much as the line and
// column texts of a 7-digit number take in the panel's font, whichever is
// wider, so that a long text's numbers are always shown whole.
int statusPanelWidth(const QFontMetrics &metrics, int margin);

// Prints the pane's whole text, with the fonts it shows, as one job titled
// "My Document", laid out over the printable area of each page. Throws a
// platform error when the printer cannot take the job.
void printPaneText(const QPlainTextEdit *pane, QPrinter &printer);

} // namespace editor
