// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/textfile.h"

#include <QString>

namespace panes {

// A text pane's document keeps every character of a file except the few it
// takes for the end of a paragraph (U+2029, U+FDD0, U+FDD1): those would come
// back as line breaks. True when the text holds none of them.
bool paneCanHold(const QString &text);

// The document's own text, where U+2029 separates the lines, in the form the
// program works with: '\n' line breaks, every other character as it is (a
// no-break space stays one).
QString fromDocumentText(QString documentText);

// A file in the pane text form, refused with a clear error when a text pane
// could not keep its text unchanged, when it is a UTF-16 or UTF-32 text
// (told by its byte order mark), whose bytes the pane text form would break,
// or when it has a line too long to show (LineTooLongToShow, longlines.h).
platform::PaneText readPaneFile(const QString &path);

} // namespace panes
