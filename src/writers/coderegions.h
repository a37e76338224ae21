// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

// The generated code inside a page the user pasted it into, found by the
// code's own marker lines, so that it can be made again in place. A pure
// function of the page's bytes: the markers are ASCII, so they are found
// alike in UTF-8 and in Windows-1252, and every byte outside a region is
// left exactly as it is.
namespace writers {

enum class RegionKind {
    // The link lines between the TOC's start and end marker lines.
    TocLinks,
    // The script between a menu's head code marker lines.
    MenuHead,
    // The menu between its body code marker lines.
    MenuBody,
    // "MyURLs=new Array(" to its closing ")", and "MyTitles=new Array(" to
    // its closing ")": the two statements always come as a pair.
    ArrayAddresses,
    ArrayTitles,
};

struct CodeRegion
{
    RegionKind kind = RegionKind::TocLinks;
    // The bytes that are made again: [begin, end). For the marker lines'
    // regions these are the whole lines between the two marker lines; for
    // the arrays, each statement from its name to its closing ")".
    qsizetype begin = 0;
    qsizetype end = 0;
    // The 1-based line the region starts on.
    qsizetype line = 0;
    // The line break the region's new lines take: the one that ends the
    // start marker's line, or for the arrays the first one after the start.
    QByteArray lineBreak;
    // A menu's body without the Go button (its list jumps when an entry is
    // chosen), told by the code inside the region.
    bool withoutButton = false;
};

struct RegionScan
{
    QList<CodeRegion> regions;
    // Why the page cannot be updated, and the 1-based line it names (0 for
    // none); empty when it can.
    QString error;
    qsizetype errorLine = 0;
    bool ok() const { return error.isEmpty(); }
};

// Every region of the page, in the page's order, or why there is none to
// update: a start marker without its end marker, an end marker without its
// start, a region inside another, both markers on one line, arrays whose
// statements are cut off or apart, or no region at all.
RegionScan findCodeRegions(QByteArrayView page);

// The line break a page's regions take when the region itself tells none:
// the page's first, or CR LF in a page of one line.
QByteArray firstLineBreak(QByteArrayView page);

} // namespace writers
