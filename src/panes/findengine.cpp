// SPDX-License-Identifier: GPL-3.0-or-later
#include "panes/findengine.h"

#include <QChar>

#include <algorithm>

namespace panes {

namespace {

// The character that ends just before `pos`, a surrogate pair taken whole;
// 0 at the start of the text.
char32_t codePointBefore(QStringView text, qsizetype pos)
{
    if (pos <= 0 || pos > text.size())
        return 0;
    const QChar last = text[pos - 1];
    if (last.isLowSurrogate() && pos >= 2 && text[pos - 2].isHighSurrogate())
        return QChar::surrogateToUcs4(text[pos - 2], last);
    return last.unicode();
}

char32_t codePointAt(QStringView text, qsizetype pos)
{
    if (pos < 0 || pos >= text.size())
        return 0;
    const QChar first = text[pos];
    if (first.isHighSurrogate() && pos + 1 < text.size() && text[pos + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(first, text[pos + 1]);
    return first.unicode();
}

bool isWordCharacter(char32_t ch)
{
    return ch != 0 && QChar::isLetterOrNumber(ch);
}

// The search, where the character standing before `from` may differ from the
// text's own (it is then the end of a replacement already made).
qsizetype findFrom(QStringView text, QStringView what, qsizetype from, FindOptions options,
                   char32_t beforeFrom)
{
    if (what.isEmpty() || from < 0 || from > text.size())
        return -1;
    const Qt::CaseSensitivity cs = options.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (qsizetype at = from; at + what.size() <= text.size(); ++at) {
        at = text.indexOf(what, at, cs);
        if (at < 0)
            return -1;
        if (!options.wholeWord)
            return at;
        const char32_t before = at == from ? beforeFrom : codePointBefore(text, at);
        const char32_t after = codePointAt(text, at + what.size());
        if (!isWordCharacter(before) && !isWordCharacter(after))
            return at;
    }
    return -1;
}

} // namespace

qsizetype findForward(QStringView text, QStringView what, qsizetype from, FindOptions options)
{
    return findFrom(text, what, from, options, codePointBefore(text, from));
}

qsizetype findForwardNearFirst(qsizetype length,
                               const std::function<QString(qsizetype, qsizetype)> &read,
                               QStringView what, qsizetype from, FindOptions options,
                               qsizetype nearLength)
{
    if (what.isEmpty() || from < 0 || from > length)
        return -1;
    // Two characters more on the left, so that Whole word sees a surrogate
    // pair whole; on the right the find text's length and two more, so that
    // an occurrence that starts in the stretch, and what follows it, lie in
    // what was read.
    const qsizetype margin = 2;
    qsizetype start = from;
    const qsizetype nearEnd = from + std::max<qsizetype>(nearLength, 1);
    if (nearEnd + what.size() + margin < length) {
        const qsizetype low = std::max<qsizetype>(0, from - margin);
        const qsizetype high = nearEnd + what.size() + margin;
        const qsizetype at = findForward(read(low, high), what, from - low, options);
        if (at >= 0 && low + at < nearEnd)
            return low + at;
        start = nearEnd;
    }
    const qsizetype low = std::max<qsizetype>(0, start - margin);
    const qsizetype at = findForward(read(low, length), what, start - low, options);
    return at < 0 ? -1 : low + at;
}

bool selectionIs(QStringView text, qsizetype start, qsizetype end, QStringView what)
{
    if (start < 0 || end <= start || end > text.size())
        return false;
    return text.sliced(start, end - start) == what;
}

ReplaceAll replaceAll(QStringView text, qsizetype selectionStart, qsizetype selectionEnd,
                      QStringView what, QStringView replacement, FindOptions options)
{
    ReplaceAll result;
    if (what.isEmpty())
        return result;
    qsizetype first = -1;
    if (selectionIs(text, selectionStart, selectionEnd, what)) {
        first = selectionStart;
    } else {
        first = findForward(text, what, selectionEnd, options);
        if (first < 0)
            return result;
        result.searchFound = true;
    }
    result.replaced.append(first);
    result.from = first;
    result.text.reserve(text.size() - first);
    result.text += replacement;
    qsizetype rest = first + what.size(); // the text as it was goes on from here
    while (true) {
        // The character in front of the caret is the end of what has been
        // written so far, which is what Whole word sees in the pane.
        const char32_t before = result.text.isEmpty()
                                    ? codePointBefore(text, result.from)
                                    : codePointBefore(result.text, result.text.size());
        const qsizetype at = findFrom(text, what, rest, options, before);
        if (at < 0)
            break;
        result.searchFound = true;
        result.replaced.append(at);
        result.text += text.sliced(rest, at - rest);
        result.text += replacement;
        rest = at + what.size();
    }
    result.to = rest;
    result.caret = result.from + result.text.size();
    result.text.squeeze();
    return result;
}

QString applied(QStringView text, const ReplaceAll &change)
{
    if (change.replaced.isEmpty())
        return text.toString();
    QString out;
    out.reserve(text.size() - (change.to - change.from) + change.text.size());
    out += text.first(change.from);
    out += change.text;
    out += text.sliced(change.to);
    return out;
}

} // namespace panes
