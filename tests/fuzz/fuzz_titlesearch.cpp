// SPDX-License-Identifier: GPL-3.0-or-later
// A page's bytes: the title found in the bytes gives the description the
// decoded text gives, and so does the text with its line breaks as a text
// pane holds them.
#include "fuzzinput.h"

#include "platform/textencoding.h"
#include "platform/textfile.h"
#include "writers/alltitles.h"
#include "writers/titlesearch.h"

#include <optional>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = platform::decodeText(bytes).text;

    std::optional<QString> titleOfBytes;
    std::optional<QString> titleOfText;
    const QString ofBytes = writers::descriptionOfPageBytes(bytes, &titleOfBytes);
    const QString ofText = writers::descriptionOfPageText(text, &titleOfText);
    fuzz::check(ofBytes == ofText && titleOfBytes == titleOfText,
                "the bytes and the text give one description",
                fuzz::shown(ofBytes) + QStringLiteral(" from the bytes, ") + fuzz::shown(ofText) +
                    QStringLiteral(" from the text"));

    std::optional<QString> titleOfPane;
    QString paneText = text;
    platform::normaliseLineBreaksInPlace(paneText);
    const QString ofPane = writers::descriptionOfPageText(paneText, &titleOfPane);
    fuzz::check(ofPane == ofText && titleOfPane == titleOfText,
                "a page's line breaks in any form give one description",
                fuzz::shown(ofPane) + QStringLiteral(" in the pane's form, ") +
                    fuzz::shown(ofText) + QStringLiteral(" as read"));

    fuzz::check(platform::isOneLine(ofText), "a description is one line of a project",
                fuzz::shown(ofText));

    const writers::TitleSearch search = writers::searchTitle(text);
    if (search.title)
        fuzz::check(search.title->start >= 0 && search.title->start <= search.title->end &&
                        search.title->end <= text.size(),
                    "the title lies inside the text");
    return 0;
}
