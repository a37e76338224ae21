#include "writers/alltitles.h"

#include "platform/currentdirectory.h"
#include "platform/textencoding.h"
#include "platform/textfile.h"
#include "writers/titlesearch.h"

#include <new>

namespace writers {

namespace {

// The text of the page an entry names; a failure names the entry as the
// list holds it.
QString readPage(const QString &entry)
{
    const QByteArray bytes =
        platform::readFileBytes(platform::absoluteAgainstCurrent(entry), entry);
    try {
        return platform::decodeText(bytes).text;
    } catch (const std::bad_alloc &) {
        throw platform::PlatformError(
            QStringLiteral("Cannot open file %1: there is not enough memory to hold it")
                .arg(entry));
    }
}

} // namespace

QString descriptionOfPageText(const QString &text, std::optional<QString> *foundTitle)
{
    const TitleSearch search = searchTitle(text);
    if (!search.title)
        return noTitleFoundMarker.toString();
    const QString title =
        cleanTitle(QStringView(text).sliced(search.title->start, search.title->length()));
    if (foundTitle)
        *foundTitle = title;
    return title.isEmpty() ? titleWasEmptyMarker.toString() : title;
}

AllTitles takeAllTitles(const QStringList &pages, QStringList descriptions,
                        const TitleProgress &progress)
{
    AllTitles result;
    result.descriptions = std::move(descriptions);
    const qsizetype count = pages.size();
    for (qsizetype i = 0; i < count; ++i) {
        QString text;
        try {
            text = readPage(pages[i]);
        } catch (const platform::PlatformError &error) {
            result.failure = error;
            return result;
        }
        result.lastRead = i;
        const QString description = descriptionOfPageText(text, &result.latestTitle);
        if (i < result.descriptions.size())
            result.descriptions[i] = description;
        else
            result.descriptions.append(description);
        if (progress)
            progress(i + 1, result);
    }
    // A description beyond the last page would be paired with no page.
    result.descriptions.resize(std::min(result.descriptions.size(), count));
    return result;
}

} // namespace writers
