// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/alltitles.h"

#include "platform/currentdirectory.h"
#include "platform/offthread.h"
#include "platform/textencoding.h"
#include "platform/textfile.h"
#include "writers/titlesearch.h"

#include <algorithm>
#include <functional>
#include <new>

namespace writers {

namespace {

// The description of the page an entry names; a failure names the entry as
// the list holds it.
QString describePage(const QString &path, const QString &entry, std::optional<QString> *foundTitle,
                     const std::function<void(qint64)> &sizeKnown)
{
    const QByteArray bytes = platform::readFileBytes(path, entry, sizeKnown);
    try {
        return descriptionOfPageBytes(bytes, foundTitle);
    } catch (const std::bad_alloc &) {
        throw platform::PlatformError(
            QStringLiteral("Cannot open file %1: there is not enough memory to hold it")
                .arg(entry));
    }
}

QString descriptionOfTitle(const QString &title, std::optional<QString> *foundTitle)
{
    if (foundTitle)
        *foundTitle = title;
    return title.isEmpty() ? titleWasEmptyMarker.toString() : title;
}

bool continuesACharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

bool isAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
}

} // namespace

QString descriptionOfPageText(const QString &text, std::optional<QString> *foundTitle)
{
    const TitleSearch search = searchTitle(text);
    if (!search.title)
        return noTitleFoundMarker.toString();
    return descriptionOfTitle(
        cleanTitle(QStringView(text).sliced(search.title->start, search.title->length())),
        foundTitle);
}

QString descriptionOfPageBytes(QByteArrayView bytes, std::optional<QString> *foundTitle)
{
    using platform::TextEncoding;
    // Most pages are told by their bytes alone: decoding a whole page costs
    // far more than reading it. The tags are ASCII, and an ASCII byte in
    // UTF-8 or Windows-1252 is always that character: the first tag in the
    // bytes is the first in the text, and the title's bytes start and end
    // between two characters, so they decode on their own as they do inside
    // the page.
    if (const std::optional<TitleSearch> search = searchTitleInBytes(bytes)) {
        if (!search->title)
            return noTitleFoundMarker.toString();
        const QByteArrayView raw = bytes.sliced(search->title->start, search->title->length());
        // ASCII is the same text in either encoding: the page need not be
        // checked then.
        const bool utf8 = isAscii(raw) || platform::encodingOf(bytes) != TextEncoding::Windows1252;
        return descriptionOfTitle(cleanTitle(platform::decodedAs(
                                      raw, utf8 ? TextEncoding::Utf8 : TextEncoding::Windows1252)),
                                  foundTitle);
    }

    // A closing tag without an opening one ("</TITLE>", since neither
    // opening tag is there): the title starts at the eighth character, which
    // the first few characters tell.
    const TextEncoding encoding = platform::encodingOf(bytes);
    const QByteArrayView text = encoding == TextEncoding::Utf8WithBom ? bytes.sliced(3) : bytes;
    // The text's parts are UTF-8 or Windows-1252, the BOM cut off already.
    const TextEncoding parts =
        encoding == TextEncoding::Windows1252 ? TextEncoding::Windows1252 : TextEncoding::Utf8;
    const qsizetype closing = text.indexOf(QByteArrayView("</TITLE>"));
    // The first nine characters decide where the eighth stands, and no
    // character takes more than four bytes.
    qsizetype prefixEnd = std::min<qsizetype>(text.size(), 40);
    if (parts == TextEncoding::Utf8)
        while (prefixEnd < text.size() && continuesACharacter(text[prefixEnd]))
            --prefixEnd;
    const QString prefix = platform::decodedAs(text.first(prefixEnd), parts);
    const qsizetype eighth = eighthCharacter(prefix);
    // A start between the halves of a character beyond 16 bits has no place
    // in the bytes: the text is searched whole.
    if (eighth > 0 && prefix[eighth - 1].isHighSurrogate())
        return descriptionOfPageText(platform::decodedAs(bytes, encoding), foundTitle);
    const qsizetype start = parts == TextEncoding::Windows1252
                                ? eighth
                                : QStringView(prefix).first(eighth).toUtf8().size();
    // A closing tag before the title's start encloses nothing.
    if (closing < start)
        return noTitleFoundMarker.toString();
    return descriptionOfTitle(
        cleanTitle(platform::decodedAs(text.sliced(start, closing - start), parts)), foundTitle);
}

namespace {

// One page's outcome, made on another thread and taken in order.
struct PageOutcome
{
    QString description;
    std::optional<QString> title;
    std::optional<platform::PlatformError> failure;
};

// The pages held ahead: their descriptions are small, and the bytes being
// read at once stay within bounds, so that a site of many large pages is not
// held whole.
constexpr platform::AheadLimits kPagesAhead{
    .items = 2048, .bytes = qint64(256) * 1024 * 1024, .chunk = 16, .perThread = 1};

} // namespace

AllTitles takeAllTitles(const QStringList &pages, QStringList descriptions,
                        const TitleProgress &progress)
{
    AllTitles result;
    result.descriptions = std::move(descriptions);
    const qsizetype count = pages.size();
    // Entries are resolved here, where the current directory is the one a
    // click on them would use.
    QStringList resolved;
    resolved.reserve(count);
    for (const QString &entry : pages)
        resolved << platform::absoluteAgainstCurrent(entry);
    const auto readPage = [&](qsizetype i, platform::BytesHeld &bytes) {
        PageOutcome outcome;
        try {
            outcome.description = describePage(resolved.at(i), pages.at(i), &outcome.title,
                                               [&](qint64 size) { bytes.hold(size); });
        } catch (const platform::PlatformError &error) {
            outcome.failure = error;
        }
        return outcome;
    };
    // The outcomes are taken here one by one in the list's order, as reading
    // the pages in turn would give them.
    const auto takePage = [&](qsizetype i, PageOutcome &&outcome) {
        if (outcome.failure) {
            result.failure = std::move(outcome.failure);
            return false;
        }
        result.lastRead = i;
        if (outcome.title)
            result.latestTitle = std::move(outcome.title);
        if (i < result.descriptions.size())
            result.descriptions[i] = std::move(outcome.description);
        else
            result.descriptions.append(std::move(outcome.description));
        if (progress)
            progress(i + 1, result);
        return true;
    };
    platform::inOrder(count, readPage, takePage, kPagesAhead);
    if (result.failure)
        return result;
    // A description beyond the last page would be paired with no page.
    result.descriptions.resize(std::min(result.descriptions.size(), count));
    return result;
}

} // namespace writers
