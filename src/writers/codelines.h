#pragma once

#include "writers/linkpaths.h"

#include <QString>
#include <QStringList>
#include <functional>

// The lines the code writers generate from the project, and how they are
// joined with the templates. A description reaches its line as it is, and so
// does an address, but for the few characters that would stop its link from
// reaching the page (percentEncodedAddress): a space, "&" or an angle bracket
// in a path stays as it is.
namespace writers {

// <a href="LINK">DESCRIPTION</a><br>
QString tocLinkLine(const QString &link, const QString &description);
// <OPTION VALUE="ADDRESS">DESCRIPTION</option>
QString menuEntryLine(const QString &address, const QString &description);
// "TEXT", with a comma unless it is the last element of its array.
QString arrayElement(const QString &text, bool last);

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

// One menu entry per page, addressed by its full path with forward slashes;
// `fullPath` makes an entry that is not a full path absolute. A large list is
// made on several threads at once: `fullPath` may be called on any of them.
ScratchList menuBody(const QStringList &pages, const QStringList &descriptions,
                     const std::function<QString(const QString &)> &fullPath);

// The address elements of the array of page links; the last has no comma.
QStringList arrayAddressBody(const QStringList &pages, const QString &basePath, PathStyle style);

// A pane's text (lines separated by '\n', no break after the last) from lines.
QString paneTextOfLines(const QStringList &lines);

// The head text, the body lines and the tail text joined into the output
// pane's text: the head's lines, the body lines and the tail's lines, with no
// blank line at either join and none at the end.
QString joinedPaneText(const QString &headText, const QStringList &body, const QString &tailText);
// The same with the body given as the text of a list file (its lines are
// the lines splitListText gives).
QString joinedPaneTextOfListText(QStringView headText, QStringView bodyText, QStringView tailText);

// The two arrays: "MyURLs=new Array(" followed on its line by the address
// elements read back from the temporary file and ")" on a line of its own,
// then "MyTitles=new Array(", a title element per description and ")". With
// no pages the first array is "MyURLs=new Array()" on one line.
QString arrayPaneText(const QStringList &addressElements, const QStringList &descriptions);
// The same with the address elements given as the text of a list file, as
// the temporary file is read back.
QString arrayPaneTextOfListText(QStringView addressListText, const QStringList &descriptions);

} // namespace writers
