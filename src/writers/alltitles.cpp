#include "writers/alltitles.h"

#include "platform/currentdirectory.h"
#include "platform/textencoding.h"
#include "platform/textfile.h"
#include "writers/titlesearch.h"

#include <algorithm>
#include <atomic>
#include <new>
#include <thread>
#include <vector>

namespace writers {

namespace {

// The bytes of the page an entry names; a failure names the entry as the
// list holds it, with the reason where there is one (a page too large).
QByteArray readPage(const QString &entry)
{
    return platform::readFileBytes(platform::absoluteAgainstCurrent(entry), entry);
}

} // namespace

namespace {

// The description a title gives, blank or not; a title found is also handed
// back for the description box.
QString descriptionOfTitle(const QString &title, std::optional<QString> *foundTitle)
{
    if (foundTitle)
        *foundTitle = title;
    return title.isEmpty() ? titleWasEmptyMarker.toString() : title;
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

QString descriptionOfPageBytes(const QByteArray &bytes, std::optional<QString> *foundTitle)
{
    // Most pages are told by their bytes alone: decoding a whole page costs
    // far more than reading it. The title's bytes start and end beside ASCII
    // tags, so they decode on their own as they do inside the page.
    if (const std::optional<TitleSearch> search = searchTitleInBytes(bytes)) {
        if (!search->title)
            return noTitleFoundMarker.toString();
        const QByteArrayView raw =
            QByteArrayView(bytes).sliced(search->title->start, search->title->length());
        // ASCII is the same text in either encoding: the page need not be
        // checked then.
        const bool utf8 =
            isAscii(raw) || platform::encodingOf(bytes) != platform::TextEncoding::Windows1252;
        const QString title = platform::decodedAs(raw, utf8 ? platform::TextEncoding::Utf8
                                                            : platform::TextEncoding::Windows1252);
        return descriptionOfTitle(cleanTitle(title), foundTitle);
    }
    return descriptionOfPageText(platform::decodeText(bytes).text, foundTitle);
}

namespace {

// What reading one page gave: its description and title, or the failure.
struct PageTitle
{
    QString description;
    std::optional<QString> title;
    std::optional<platform::PlatformError> failure;
};

PageTitle titleOfPage(const QString &entry)
{
    PageTitle page;
    try {
        page.description = descriptionOfPageBytes(readPage(entry), &page.title);
    } catch (const platform::PlatformError &error) {
        page.failure = error;
    } catch (const std::bad_alloc &) {
        page.failure = platform::PlatformError(
            QStringLiteral("Cannot open file %1: there is not enough memory to hold it")
                .arg(entry));
    }
    return page;
}

// The command's steps over the pages in order, `pageTitle(i)` reading page i.
AllTitles assembleTitles(qsizetype count, QStringList descriptions,
                         const std::function<PageTitle(qsizetype)> &pageTitle,
                         const TitleProgress &progress)
{
    AllTitles result;
    result.descriptions = std::move(descriptions);
    for (qsizetype i = 0; i < count; ++i) {
        PageTitle page = pageTitle(i);
        if (page.failure) {
            result.failure = std::move(page.failure);
            return result;
        }
        result.lastRead = i;
        if (page.title)
            result.latestTitle = std::move(page.title);
        if (i < result.descriptions.size())
            result.descriptions[i] = std::move(page.description);
        else
            result.descriptions.append(std::move(page.description));
        if (progress)
            progress(i + 1, result);
    }
    // A description beyond the last page would be paired with no page.
    result.descriptions.resize(std::min(result.descriptions.size(), count));
    return result;
}

} // namespace

AllTitles takeAllTitles(const QStringList &pages, QStringList descriptions,
                        const TitleProgress &progress)
{
    return assembleTitles(
        pages.size(), std::move(descriptions), [&](qsizetype i) { return titleOfPage(pages[i]); },
        progress);
}

AllTitles takeAllTitlesInParallel(const QStringList &pages, QStringList descriptions)
{
    const qsizetype count = pages.size();
    std::vector<PageTitle> read(static_cast<size_t>(count));
    std::atomic<qsizetype> next{0};
    // A page past one that cannot be read is not needed.
    std::atomic<qsizetype> firstFailure{count};
    const auto work = [&] {
        for (qsizetype i = next++; i < count && i < firstFailure; i = next++) {
            read[size_t(i)] = titleOfPage(pages[i]);
            if (read[size_t(i)].failure) {
                qsizetype failed = firstFailure;
                while (i < failed && !firstFailure.compare_exchange_weak(failed, i)) {
                }
            }
        }
    };
    const unsigned threads = std::max(1u, std::min({std::thread::hardware_concurrency(), 8u,
                                                    unsigned(std::min<qsizetype>(count, 8))}));
    std::vector<std::thread> workers;
    for (unsigned t = 1; t < threads; ++t)
        workers.emplace_back(work);
    work();
    for (std::thread &worker : workers)
        worker.join();
    return assembleTitles(count, std::move(descriptions),
                          [&](qsizetype i) { return std::move(read[size_t(i)]); }, {});
}

} // namespace writers
