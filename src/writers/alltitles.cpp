// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/alltitles.h"

#include "platform/currentdirectory.h"
#include "platform/textencoding.h"
#include "platform/textfile.h"
#include "writers/titlesearch.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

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

// One page's outcome, made by a reader and taken in order by the caller.
struct PageOutcome
{
    QString description;
    std::optional<QString> title;
    std::optional<platform::PlatformError> failure;
    std::exception_ptr fault; // anything else that went wrong
    bool done = false;
};

// Reads and searches pages on a few threads, a bounded number ahead of the
// one the caller takes, so that only a few pages are ever held at once.
class PageReaders
{
public:
    explicit PageReaders(const QStringList &pages)
        : pages_(pages)
    {
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        const qsizetype readers = std::min<qsizetype>(pages.size(), std::min(cores, 16u));
        ahead_ = std::max<qsizetype>(64, readers * 16);
        // One slot for each page that may be read ahead: the page `ahead_`
        // before a page read has been taken already.
        outcomes_.resize(size_t(ahead_));
        // Entries are resolved here, where the current directory is the one
        // a click on them would use.
        resolved_.reserve(pages.size());
        for (const QString &entry : pages)
            resolved_ << platform::absoluteAgainstCurrent(entry);
        try {
            threads_.reserve(size_t(readers));
            for (qsizetype i = 0; i < readers; ++i)
                threads_.emplace_back([this] { read(); });
        } catch (const std::system_error &) {
            // No more threads to be had: the ones there read, or, without
            // any, each page is read when it is taken.
        } catch (...) {
            // No memory for another thread: the readers started end first.
            stop();
            throw;
        }
    }
    ~PageReaders() { stop(); }
    PageReaders(const PageReaders &) = delete;
    PageReaders &operator=(const PageReaders &) = delete;

    // Waits for the page's outcome; pages are taken in order.
    PageOutcome take(qsizetype page)
    {
        if (threads_.empty())
            return readOne(page);
        std::unique_lock lock(mutex_);
        taken_ = page;
        PageOutcome &slot = outcomes_[size_t(page % ahead_)];
        // Readers that are a whole window ahead wait; waking them for every
        // page taken would cost more than reading the page, so they go on
        // every few pages, and whenever the page wanted is not read yet.
        if (readersWaiting_ > 0 && (!slot.done || page - lastWoken_ >= 16)) {
            lastWoken_ = page;
            moreAllowed_.notify_all();
        }
        if (!slot.done) {
            waitedFor_ = page;
            oneDone_.wait(lock, [&] { return slot.done; });
            waitedFor_ = -1;
        }
        return std::exchange(slot, PageOutcome{});
    }

private:
    void stop()
    {
        {
            const std::lock_guard lock(mutex_);
            stopped_ = true;
        }
        moreAllowed_.notify_all();
        roomFreed_.notify_all();
        for (std::thread &thread : threads_)
            if (thread.joinable())
                thread.join();
    }

    void read()
    {
        for (;;) {
            qsizetype page = 0;
            {
                std::unique_lock lock(mutex_);
                const auto allowed = [&] { return stopped_ || next_ < taken_ + ahead_; };
                if (!allowed()) {
                    ++readersWaiting_;
                    moreAllowed_.wait(lock, allowed);
                    --readersWaiting_;
                }
                if (stopped_ || next_ >= pages_.size())
                    return;
                page = next_++;
            }
            PageOutcome outcome = readOne(page);
            bool waitedFor = false;
            {
                const std::lock_guard lock(mutex_);
                outcome.done = true;
                outcomes_[size_t(page % ahead_)] = std::move(outcome);
                waitedFor = waitedFor_ == page;
            }
            if (waitedFor)
                oneDone_.notify_one();
        }
    }

    PageOutcome readOne(qsizetype page)
    {
        PageOutcome outcome;
        // Pages are read only while the bytes held stay within bounds: a
        // site of many large pages is not held whole.
        qint64 held = 0;
        const auto makeRoom = [&](qint64 size) {
            std::unique_lock lock(mutex_);
            const auto room = [&] {
                return stopped_ || bytesHeld_ == 0 || bytesHeld_ + size <= kBytesHeld;
            };
            if (!room()) {
                ++roomWaiters_;
                roomFreed_.wait(lock, room);
                --roomWaiters_;
            }
            bytesHeld_ += size;
            held = size;
        };
        try {
            outcome.description =
                describePage(resolved_.at(page), pages_.at(page), &outcome.title, makeRoom);
        } catch (const platform::PlatformError &error) {
            outcome.failure = error;
        } catch (...) {
            outcome.fault = std::current_exception();
        }
        bool someWaitForRoom = false;
        {
            const std::lock_guard lock(mutex_);
            bytesHeld_ -= held;
            someWaitForRoom = roomWaiters_ > 0;
        }
        if (someWaitForRoom)
            roomFreed_.notify_all();
        return outcome;
    }

    static constexpr qint64 kBytesHeld = 256 * 1024 * 1024;

    const QStringList &pages_;
    QStringList resolved_;
    std::vector<PageOutcome> outcomes_;
    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable moreAllowed_;
    std::condition_variable oneDone_;
    std::condition_variable roomFreed_;
    qint64 bytesHeld_ = 0;
    qsizetype next_ = 0;
    qsizetype taken_ = 0;
    qsizetype lastWoken_ = 0;
    qsizetype waitedFor_ = -1; // the page the taker waits for
    int readersWaiting_ = 0;
    int roomWaiters_ = 0;
    qsizetype ahead_ = 64;
    bool stopped_ = false;
};

} // namespace

AllTitles takeAllTitles(const QStringList &pages, QStringList descriptions,
                        const TitleProgress &progress)
{
    AllTitles result;
    result.descriptions = std::move(descriptions);
    const qsizetype count = pages.size();
    if (count > 0) {
        // The pages are read ahead on other threads; their outcomes are
        // taken here one by one in the list's order, as reading them in
        // turn would give them.
        PageReaders readers(pages);
        for (qsizetype i = 0; i < count; ++i) {
            PageOutcome outcome = readers.take(i);
            if (outcome.fault)
                std::rethrow_exception(outcome.fault);
            if (outcome.failure) {
                result.failure = std::move(outcome.failure);
                return result;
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
        }
    }
    // A description beyond the last page would be paired with no page.
    result.descriptions.resize(std::min(result.descriptions.size(), count));
    return result;
}

} // namespace writers
