// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/errors.h"

#include <QString>
#include <QStringView>

// How long a line a text pane shows. The pane lays out each line whole, in
// one piece: for a line without spaces that takes time growing with the
// square of its length when the pane wraps at word boundaries, and a line of
// some hundred million characters overruns the layout's own counters. So a
// line may be at most kLongestShownLine characters long, and a pane whose
// text has a line longer than kWrappedAnywhereFrom wraps its lines at the
// pane's width wherever they reach it, which takes time in proportion to a
// line's length. The breaks are only on screen: the text keeps its lines.
namespace panes {

inline constexpr qsizetype kLongestShownLine = qsizetype(4) * 1024 * 1024;
inline constexpr qsizetype kWrappedAnywhereFrom = 32 * 1024;

// The length of the text's longest line, lines ending at '\n'.
qsizetype longestLine(QStringView text);

// The longest of the lines that an edit leaves where it inserts `inserted`
// (lines ending at `lineEnd`) between `headLength` characters of its line
// before it and `tailLength` characters after it.
qsizetype longestLineAfterInsert(qsizetype headLength, QStringView inserted, qsizetype tailLength,
                                 QChar lineEnd);

// A text that a pane will not show because of a line longer than
// kLongestShownLine; nothing is changed when it is thrown.
class LineTooLongToShow : public platform::PlatformError
{
public:
    using platform::PlatformError::PlatformError;
};

// "Cannot open file <name>: ...", for a page with such a line.
LineTooLongToShow fileLineTooLong(const QString &name, qsizetype length);
// The same for a text that comes from no file (the program's own, or the
// result of an edit).
LineTooLongToShow textLineTooLong(qsizetype length);

// Throws textLineTooLong when the text has a line longer than
// kLongestShownLine; gives the length of its longest line otherwise.
qsizetype checkedLongestLine(QStringView text);

} // namespace panes
