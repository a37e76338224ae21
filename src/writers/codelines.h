// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "writers/linkpaths.h"

#include <QString>
#include <QStringList>
#include <functional>

// The lines the code writers generate from the project, and how they are
// joined with the templates. A description reaches the table of contents and
// the menus as it is (it may hold markup on purpose); an address is written
// so that the browser reads back the page's name (addressOfPath), in HTML
// with "&" as "&amp;". In the arrays both are JavaScript string literals, so
// what would end the string or the line there is escaped.
namespace writers {

// <a href="LINK">DESCRIPTION</a><br>
QString tocLinkLine(const QString &link, const QString &description);
// <OPTION VALUE="ADDRESS">DESCRIPTION</option>
QString menuEntryLine(const QString &address, const QString &description);
// "TEXT", with a comma unless it is the last element of its array; the text
// as jsStringContent writes it.
QString arrayElement(const QString &text, bool last);
// A text as it stands between the double quotes of a JavaScript string
// literal, which reads back as the text: each backslash and double quote
// escaped with a backslash, and the line separators U+2028 and U+2029, which
// would end the line there, written as \u2028 and \u2029. A text without
// them comes back unchanged.
QString jsStringContent(const QString &text);

// The scratch list as a writer leaves it: a copy of the page list whose
// entries have been replaced by body lines in order. When a page has no
// description the writer stops there: `missingDescription` is that page's
// index, and the entries from it on are still the page entries.
struct ScratchList
{
    QStringList lines;
    qsizetype missingDescription = -1;
    bool complete() const { return missingDescription < 0; }
};

// One link line per page, its link made relative to `basePath`.
ScratchList tocBody(const QStringList &pages, const QStringList &descriptions,
                    const QString &basePath, PathStyle style);

// One menu entry per page, addressed by its full path (menuAddress);
// `fullPath` makes an entry that is not a full path absolute. A large list is
// made on several threads at once: `fullPath` may be called on any of them.
ScratchList menuBody(const QStringList &pages, const QStringList &descriptions,
                     const std::function<QString(const QString &)> &fullPath,
                     PathStyle style = hostPathStyle());

// The address elements of the array of page links; the last has no comma.
QStringList arrayAddressBody(const QStringList &pages, const QString &basePath, PathStyle style);

// Generated code ends with a line break, as every line of it does: the
// output pane's text is its lines, each followed by '\n', the last included,
// and the file saved from it ends in CR LF.

// The head text, the body given as the text of a list file (its lines are
// the lines splitListText gives) and the tail text joined into the output
// pane's text: the head's lines, the body lines and the tail's lines, with no
// blank line at either join, each line followed by '\n'.
QString joinedPaneTextOfListText(QStringView headText, QStringView bodyText, QStringView tailText);

// The two arrays: "MyURLs=new Array(" followed on its line by the address
// elements read back from the temporary file and ")" on a line of its own,
// then "MyTitles=new Array(", a title element per description and ")", each
// line followed by '\n'. With no pages the first array is
// "MyURLs=new Array()" on one line. The address elements come as the text
// of a list file, as the temporary file is read back.
QString arrayPaneTextOfListText(QStringView addressListText, const QStringList &descriptions);

} // namespace writers
