#pragma once

#include <QString>

class QPlainTextEdit;

namespace panes {

// The pane's text exactly as it holds it, with '\n' line breaks. (The
// widget's toPlainText() turns no-break spaces into blanks, which would
// change a page's bytes on saving.)
QString paneText(const QPlainTextEdit *pane);

// Replaces the pane's text as setPlainText does. A large text takes long to
// lay out as a document, so it goes in a piece at a time, each ending after a
// line break, and the window repaints between the pieces (input waits).
void setTextInPieces(QPlainTextEdit *pane, const QString &text);

// Replaces the pane's text with a text that paneCanHold() accepts; the
// modified flag is clear afterwards.
void setPaneText(QPlainTextEdit *pane, const QString &text);

// Shift+Return types an ordinary line break, as Return does, instead of the
// document's soft line separator, which no file would expect.
void keepPlainLineBreaks(QPlainTextEdit *pane);

} // namespace panes
