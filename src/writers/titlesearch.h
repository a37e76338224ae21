// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>

// Finding a page's title in its text.
namespace writers {

// A range of a text: [start, end).
struct TextRange
{
    qsizetype start = 0;
    qsizetype end = 0;
    qsizetype length() const { return end - start; }
    bool operator==(const TextRange &) const = default;
};

struct TitleSearch
{
    // Where the opening tag ("<title>", else "<TITLE>") stands, or -1.
    qsizetype openingTag = -1;
    // The text between the opening and the closing tag (the raw title), or
    // nothing when the page has no usable title.
    std::optional<TextRange> title;

    bool openingTagFound() const { return openingTag >= 0; }
};

// Looks for the title of a page:
//  - "<title>" is searched over the whole text, matching case; only when it is
//    not there, "<TITLE>". The closing tag is the one of the same case,
//    "</title>" or "</TITLE>", also searched from the start of the text.
//  - The title runs from just after the opening tag up to the closing tag.
//    Without an opening tag it runs from the eighth character of the text,
//    counting a line break as two characters as a page on disk does (CR LF),
//    in whichever form the text holds its line breaks.
//  - No closing tag, or a closing tag before that start, is no title.
TitleSearch searchTitle(QStringView text);

// The same search on the bytes of a page, positions counted in bytes: the
// tags are ASCII, which stands for itself in UTF-8 and in Windows-1252 alike,
// so the answer is that of the decoded text. Nothing when the page has a
// closing tag but no opening one: the title's start is then counted in
// characters, and only the decoded text can tell.
std::optional<TitleSearch> searchTitleInBytes(QByteArrayView bytes);

// Where a title without an opening tag starts: the eighth character of the
// text, a line break counting as two characters.
qsizetype eighthCharacter(QStringView text);

// The description a raw title gives: every leading and trailing character of
// code 32 or less or line separator removed, and each line break left inside
// (CR LF, LF, CR, U+2028 or U+2029) and each NUL made one space, so that a
// title written over several lines stays one line of the project and reads
// back whole from the project files.
QString cleanTitle(QStringView rawTitle);

// What stands in the description list when a page has no usable title.
inline constexpr QStringView titleNotFoundMarker =
    u"###Title not found####"; // one page, blank title
inline constexpr QStringView noTitleFoundMarker = u"####No title found####"; // all pages, no title
inline constexpr QStringView titleWasEmptyMarker =
    u"####Title was empty####"; // all pages, blank title

} // namespace writers
