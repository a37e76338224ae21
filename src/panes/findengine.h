// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <functional>

// Find and replace in a text pane, on the pane's text alone: the same rules
// serve the preview pane and the editor. Positions count characters from 0,
// one for each line break, as the pane's cursor counts them.
namespace panes {

struct FindOptions
{
    bool matchCase = false; // off: letters match in either case
    bool wholeWord = false; // on: only occurrences with no letter or digit on either side
};

// The first occurrence of `what` at or after `from`, or -1. The search runs
// forward to the end of the text and never wraps; an empty `what` is never
// found. Case is folded character by character, so a match is always as long
// as `what`. A word is made of letters and digits.
qsizetype findForward(QStringView text, QStringView what, qsizetype from, FindOptions options);

// The same search in a text of `length` characters that is read in stretches,
// `read(from, to)` giving the characters [from, to): first the `nearLength`
// characters from `from` on, and only when the occurrence is not among them
// the rest of the text. A Find Next that finds the next occurrence close by
// then reads little of a long page.
qsizetype findForwardNearFirst(qsizetype length,
                               const std::function<QString(qsizetype, qsizetype)> &read,
                               QStringView what, qsizetype from, FindOptions options,
                               qsizetype nearLength);

// Whether the selection [start, end) is exactly `what`, character for
// character and in the same case. An empty selection never is.
bool selectionIs(QStringView text, qsizetype start, qsizetype end, QStringView what);

// What Replace All does to a text, worked out in one pass: the replace passes
// run from the selection [selectionStart, selectionEnd) to the end of the
// text. The first pass replaces the selection when it is exactly the find
// text, else the occurrence that a search from its end finds; every further
// pass searches from behind the text it inserted, so a replacement is never
// searched again.
struct ReplaceAll
{
    // Where the occurrences that were replaced start, in the text as it was,
    // in order; each was as long as the find text.
    QList<qsizetype> replaced;
    // Whether a search found one of them (the first may be the selection,
    // replaced without a search).
    bool searchFound = false;
    // The same change as one edit: the characters [from, to) of the text as
    // it was become `text`. Empty when nothing was replaced.
    qsizetype from = 0;
    qsizetype to = 0;
    QString text;
    // The caret afterwards, directly behind the last replacement, in the new
    // text; -1 when nothing was replaced.
    qsizetype caret = -1;
};
ReplaceAll replaceAll(QStringView text, qsizetype selectionStart, qsizetype selectionEnd,
                      QStringView what, QStringView replacement, FindOptions options);

// The text after the edit of `change`.
QString applied(QStringView text, const ReplaceAll &change);

} // namespace panes
