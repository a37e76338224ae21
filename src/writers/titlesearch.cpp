// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/titlesearch.h"

#include "platform/textfile.h"

namespace writers {

namespace {

constexpr qsizetype tagLength = 7; // "<title>"

bool isLineBreak(QChar ch)
{
    return ch == QLatin1Char('\r') || ch == QLatin1Char('\n');
}

// A line break of any kind a page may hold: CR, LF, or the Unicode line and
// paragraph separators, which a text pane and a list box also break lines at.
bool breaksTheLine(QChar ch)
{
    return isLineBreak(ch) || ch == QChar::LineSeparator || ch == QChar::ParagraphSeparator;
}

// What is cut from both ends of a title: the blanks and control characters,
// and line breaks of every kind.
bool trimmed(QChar ch)
{
    return ch.unicode() <= 32 || breaksTheLine(ch);
}

// The tags of the title search, as text or as the bytes of a page.
template <typename View> struct TitleTags
{
    View lowerOpening, lowerClosing, upperOpening, upperClosing;
};

// The title search over characters or bytes; `startWithoutTag` gives the
// title's start when the opening tag is missing, or -1 when it cannot tell.
template <typename View, typename StartWithoutTag>
std::optional<TitleSearch> searchTags(View text, const TitleTags<View> &tags,
                                      StartWithoutTag startWithoutTag)
{
    TitleSearch search;
    View closingTag = tags.lowerClosing;
    search.openingTag = text.indexOf(tags.lowerOpening);
    if (search.openingTag < 0) {
        search.openingTag = text.indexOf(tags.upperOpening);
        closingTag = tags.upperClosing;
    }
    const qsizetype closing = text.indexOf(closingTag);
    if (closing < 0)
        return search;
    const qsizetype start =
        search.openingTagFound() ? search.openingTag + tagLength : startWithoutTag(text);
    if (start < 0)
        return std::nullopt;
    // A closing tag before the opening one encloses nothing.
    if (closing >= start)
        search.title = TextRange{start, closing};
    return search;
}

} // namespace

// Where the eighth character of a page stands, a line break counting as the
// two characters CR LF whether the text holds it as CR LF, LF or CR.
qsizetype eighthCharacter(QStringView text)
{
    qsizetype counted = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        const bool halfOfCrLf =
            (ch == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ||
            (ch == QLatin1Char('\n') && i > 0 && text[i - 1] == QLatin1Char('\r'));
        const qsizetype width = isLineBreak(ch) && !halfOfCrLf ? 2 : 1;
        if (counted + width > tagLength)
            return i;
        counted += width;
    }
    return text.size();
}

TitleSearch searchTitle(QStringView text)
{
    static const TitleTags<QStringView> tags{u"<title>", u"</title>", u"<TITLE>", u"</TITLE>"};
    return *searchTags(text, tags, eighthCharacter);
}

std::optional<TitleSearch> searchTitleInBytes(QByteArrayView bytes)
{
    static const TitleTags<QByteArrayView> tags{"<title>", "</title>", "<TITLE>", "</TITLE>"};
    return searchTags(bytes, tags, [](QByteArrayView) { return qsizetype(-1); });
}

QString cleanTitle(QStringView rawTitle)
{
    qsizetype first = 0;
    qsizetype last = rawTitle.size();
    while (first < last && trimmed(rawTitle[first]))
        ++first;
    while (last > first && trimmed(rawTitle[last - 1]))
        --last;
    const QStringView kept = rawTitle.sliced(first, last - first);

    // A NUL would end the description list when it is read back from a
    // project file, and a line break would split it there.
    return platform::flattenedToOneLine(kept);
}

} // namespace writers
