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
    TitleSearch search;
    QStringView closingTag = u"</title>";
    search.openingTag = text.indexOf(u"<title>");
    if (search.openingTag < 0) {
        search.openingTag = text.indexOf(u"<TITLE>");
        closingTag = u"</TITLE>";
    }
    const qsizetype closing = text.indexOf(closingTag);
    if (closing < 0)
        return search;
    const qsizetype start =
        search.openingTagFound() ? search.openingTag + tagLength : eighthCharacter(text);
    // A closing tag before the opening one encloses nothing.
    if (closing >= start)
        search.title = TextRange{start, closing};
    return search;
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
