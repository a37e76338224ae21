// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/codelines.h"

#include "platform/offthread.h"
#include "platform/textfile.h"

#include <algorithm>

namespace writers {

namespace {

const QChar kQuote = QLatin1Char('"');

// A large project has a line per page: the lines are made on several
// threads, in chunks of many, and taken in order; a small one's here.
constexpr platform::AheadLimits kLinesAhead{
    .items = 1 << 16, .bytes = 0, .chunk = 4096, .perThread = 4096};

// Replaces each page entry of the scratch list by `lineOf(page, description)`
// in order, stopping at the first page without a description. `lineOf` is
// called on several threads.
ScratchList bodyOf(const QStringList &pages, const QStringList &descriptions,
                   const std::function<QString(const QString &, const QString &)> &lineOf)
{
    ScratchList scratch{pages};
    const qsizetype described = std::min(pages.size(), descriptions.size());
    if (described < pages.size())
        scratch.missingDescription = described;
    platform::inOrder(
        described, [&](qsizetype i) { return lineOf(pages[i], descriptions[i]); },
        [&](qsizetype i, QString &&line) { scratch.lines[i] = std::move(line); }, kLinesAhead);
    return scratch;
}

// Builds the pane text of a text given in pieces, as splitting the whole
// text into list entries (platform::splitListText) and joining them with
// '\n' would: the text ends at its first NUL, each CR LF, lone CR and lone
// LF ends a line, and the line break after the last line is dropped. One
// pass, with no list of lines in between: a large project's code is
// millions of characters.
class PaneTextBuilder
{
public:
    explicit PaneTextBuilder(qsizetype expectedSize) { text_.reserve(expectedSize); }

    // Text as it comes.
    void append(QStringView piece)
    {
        qsizetype from = 0;
        while (!ended_ && from < piece.size()) {
            const qsizetype special = nextSpecial(piece, from);
            if (special > from) {
                text_ += piece.sliced(from, special - from);
                afterCarriageReturn_ = false;
            }
            if (special == piece.size())
                return;
            const QChar ch = piece[special];
            if (ch == QChar(u'\0')) {
                ended_ = true;
            } else if (ch == QLatin1Char('\n') && afterCarriageReturn_) {
                afterCarriageReturn_ = false; // the second half of a CR LF
            } else {
                text_ += QLatin1Char('\n');
                afterCarriageReturn_ = ch == QLatin1Char('\r');
            }
            from = special + 1;
        }
    }

    // The lines of a list text (up to its NUL), each followed by CR LF, as
    // joinListText writes the entries that splitListText gives.
    void appendListText(QStringView listText)
    {
        if (const qsizetype nul = listText.indexOf(QChar(u'\0')); nul >= 0)
            listText = listText.first(nul);
        qsizetype from = 0;
        while (!ended_ && from < listText.size()) {
            const qsizetype special = nextSpecial(listText, from);
            append(listText.sliced(from, special - from));
            if (special == listText.size()) {
                endLine(); // the last line, without a break of its own
                return;
            }
            endLine();
            from = special + 1;
            if (listText[special] == QLatin1Char('\r') && from < listText.size() &&
                listText[from] == QLatin1Char('\n'))
                ++from;
        }
    }

    // Every line ends with a break, the last included.
    QString take()
    {
        if (!text_.isEmpty() && !text_.endsWith(QLatin1Char('\n')))
            text_ += QLatin1Char('\n');
        return std::move(text_);
    }

private:
    static qsizetype nextSpecial(QStringView text, qsizetype from)
    {
        const auto found = std::find_if(text.begin() + from, text.end(), [](QChar ch) {
            return ch == QLatin1Char('\r') || ch == QLatin1Char('\n') || ch == QChar(u'\0');
        });
        return found - text.begin();
    }

    // A CR LF given as text: whatever came before, it ends one line.
    void endLine()
    {
        if (ended_)
            return;
        text_ += QLatin1Char('\n');
        afterCarriageReturn_ = false;
    }

    QString text_;
    bool afterCarriageReturn_ = false;
    bool ended_ = false;
};

} // namespace

QString tocLinkLine(const QString &link, const QString &description)
{
    return QStringLiteral("<a href=\"") + htmlAttributeAddress(link) + QStringLiteral("\">") +
           description + QStringLiteral("</a><br>");
}

QString menuEntryLine(const QString &address, const QString &description)
{
    return QStringLiteral("<OPTION VALUE=\"") + htmlAttributeAddress(address) +
           QStringLiteral("\">") + description + QStringLiteral("</option>");
}

QString jsStringContent(const QString &text)
{
    const auto needsEscape = [](QChar ch) {
        return ch == QLatin1Char('\\') || ch == kQuote || ch == QChar::LineSeparator ||
               ch == QChar::ParagraphSeparator;
    };
    if (std::none_of(text.cbegin(), text.cend(), needsEscape))
        return text;
    QString escaped;
    escaped.reserve(text.size() + 8);
    for (const QChar ch : text) {
        if (ch == QChar::LineSeparator)
            escaped += QLatin1String("\\u2028");
        else if (ch == QChar::ParagraphSeparator)
            escaped += QLatin1String("\\u2029");
        else if (needsEscape(ch))
            escaped += QLatin1Char('\\') + QString(ch);
        else
            escaped += ch;
    }
    return escaped;
}

QString arrayElement(const QString &text, bool last)
{
    QString element = kQuote + jsStringContent(text) + kQuote;
    if (!last)
        element += QLatin1Char(',');
    return element;
}

ScratchList tocBody(const QStringList &pages, const QStringList &descriptions,
                    const QString &basePath, PathStyle style)
{
    return bodyOf(pages, descriptions, [&](const QString &page, const QString &description) {
        return tocLinkLine(linkPath(basePath, page, style), description);
    });
}

ScratchList menuBody(const QStringList &pages, const QStringList &descriptions,
                     const std::function<QString(const QString &)> &fullPath, PathStyle style)
{
    return bodyOf(pages, descriptions, [&](const QString &page, const QString &description) {
        return menuEntryLine(menuAddress(fullPath(page), style), description);
    });
}

QStringList arrayAddressBody(const QStringList &pages, const QString &basePath, PathStyle style)
{
    QStringList elements;
    elements.reserve(pages.size());
    platform::inOrder(
        pages.size(),
        [&](qsizetype i) {
            return arrayElement(linkPath(basePath, pages[i], style), i == pages.size() - 1);
        },
        [&](qsizetype, QString &&element) { elements.append(std::move(element)); }, kLinesAhead);
    return elements;
}

QString joinedPaneTextOfListText(QStringView headText, QStringView bodyText, QStringView tailText)
{
    PaneTextBuilder text(headText.size() + bodyText.size() + tailText.size() + 2);
    text.append(headText);
    text.appendListText(bodyText);
    text.append(tailText);
    return text.take();
}

QString arrayPaneTextOfListText(QStringView addressListText, const QStringList &descriptions)
{
    QString text = joinedPaneTextOfListText(u"MyURLs=new Array(", addressListText, u")");
    text += QLatin1String("MyTitles=new Array(\n");
    for (qsizetype j = 0; j < descriptions.size(); ++j) {
        text += arrayElement(descriptions[j], j == descriptions.size() - 1);
        text += QLatin1Char('\n');
    }
    text += QLatin1String(")\n");
    return text;
}

} // namespace writers
