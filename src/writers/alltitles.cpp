#include "writers/alltitles.h"

#include "platform/currentdirectory.h"
#include "platform/textencoding.h"
#include "platform/textfile.h"
#include "writers/titlesearch.h"

namespace writers {

namespace {

// The bytes of the page an entry names; a failure names the entry as the
// list holds it.
QByteArray readPage(const QString &entry)
{
    try {
        return platform::readFileBytes(platform::absoluteAgainstCurrent(entry));
    } catch (const platform::PlatformError &) {
        throw platform::cannotOpenFile(entry);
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
            text = platform::decodeText(readPage(pages[i])).text;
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
