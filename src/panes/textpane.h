// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/textencoding.h"
#include "ui/savingencoding.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <functional>
#include <optional>

class QPlainTextEdit;
class QTextDocument;

namespace panes {

// The pane's text exactly as it holds it, with '\n' line breaks. (The
// widget's toPlainText() turns no-break spaces into blanks, which would
// change a page's bytes on saving.)
QString paneText(const QPlainTextEdit *pane);

// The bytes the pane's text is saved as: what platform::encodeCrLfText gives
// for paneText(pane), taken from the document a part at a time (a large page
// is not held once more as text) while the window repaints. Nothing when the
// encoding cannot hold one of its characters.
std::optional<QByteArray> paneFileBytes(const QPlainTextEdit *pane,
                                        platform::TextEncoding encoding);

// The pane's text as it goes to the file `path`: in `encoding`, the way its
// file was read. Where that encoding cannot hold every character, the user is
// asked whether to save it as UTF-8 instead; No (nothing to write) gives
// nothing. Throws when not even UTF-8 can hold the text.
std::optional<ui::EncodedText> encodePaneForSaving(platform::Prompter &prompter, QWidget *parent,
                                                   const QString &path, const QPlainTextEdit *pane,
                                                   platform::TextEncoding encoding);

// Replaces the pane's text as setPlainText does. A large text takes long to
// lay out as a document, so it goes in a piece at a time, each ending after a
// line break, and the window repaints between the pieces (input waits). A
// text with a line too long to show is refused (LineTooLongToShow,
// longlines.h) and the pane keeps its text; one with a long line is shown
// wrapped anywhere at the pane's width, others as the pane was made.
// `progress`, when given, is told how many characters are in at each pause.
void setTextInPieces(QPlainTextEdit *pane, const QString &text,
                     const std::function<void(qsizetype done, qsizetype total)> &progress = {});

// Makes the pane wrap its lines at its width wherever they reach it (a line
// without spaces too, in time in proportion to its length), or wrap them as
// it was made to again.
void wrapLinesAnywhere(QPlainTextEdit *pane, bool anywhere);
// Whether the pane wraps its lines anywhere now.
bool wrapsLinesAnywhere(const QPlainTextEdit *pane);

// Replaces the pane's text with a text that paneCanHold() accepts; the
// modified flag is clear afterwards.
void setPaneText(QPlainTextEdit *pane, const QString &text);

// The longest line that putting `inserted` ('\n' line breaks) in place of
// the pane's text from `from` to `to` leaves where it is put.
qsizetype longestLineAfterEdit(const QPlainTextEdit *pane, int from, int to, QStringView inserted);

// Readies the pane for an edit that puts `inserted` ('\n' line breaks) in
// place of its text from `from` to `to`: refused (LineTooLongToShow,
// longlines.h) when that would make a line too long to show, and a long line
// made is shown wrapped anywhere.
void prepareShowableEdit(QPlainTextEdit *pane, int from, int to, QStringView inserted);

// Cuts the pane's selection as its own cut does; refused as above when that
// joins lines into one too long to show.
void cutShowable(QPlainTextEdit *pane);

// Whether the whole text is in the one format a text put into the pane
// afresh has. The document keeps every format it has been given since its
// text was last set, so a font given to some text once is reason enough to
// say no.
bool plainThroughout(const QTextDocument *document);

// Shift+Return types an ordinary line break, as Return does, instead of the
// document's soft line separator, which no file would expect.
void keepPlainLineBreaks(QPlainTextEdit *pane);

} // namespace panes
