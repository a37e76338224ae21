// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/errors.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// Taking every page's title as its description.
namespace writers {

struct AllTitles
{
    // The descriptions after the command: one per page read, the marker
    // where a page has no usable title; past a page that could not be read
    // they are as they were.
    QStringList descriptions;
    // The index of the last page read, or -1.
    qsizetype lastRead = -1;
    // The last title found, as the description box shows it.
    std::optional<QString> latestTitle;
    // The failure that stopped the command at a page it could not read.
    std::optional<platform::PlatformError> failure;
};

// Called after each page with the number of pages done and the state so far.
using TitleProgress = std::function<void(qsizetype done, const AllTitles &sofar)>;

// Reads each page in turn (an entry resolved against the current directory as
// a click on it is) and makes its title its description: "####No title
// found####" without a title, "####Title was empty####" for a blank one. A
// description past the last page is dropped once every page is read. A page
// that cannot be read stops the command there with "Cannot open file
// <entry>", and the pages before it keep their new descriptions.
// The pages are read and searched on several threads, a bounded number of
// them and of their bytes ahead of the one taken; `progress` is called on the
// caller's thread, page by page in the list's order, and the result is the
// one reading them one by one gives (a page past one that cannot be read may
// be read all the same, but changes nothing). The window's command, the
// wizard and zephrane-make all take their titles here.
AllTitles takeAllTitles(const QStringList &pages, QStringList descriptions,
                        const TitleProgress &progress = {});

// The title of one page's text as the all-pages command takes it.
QString descriptionOfPageText(const QString &text, std::optional<QString> *foundTitle = nullptr);
// The same from a page's bytes as the file holds them: the tags are found in
// the bytes and only the title is made text, with the very result of
// descriptionOfPageText over the decoded page.
QString descriptionOfPageBytes(QByteArrayView bytes, std::optional<QString> *foundTitle = nullptr);

} // namespace writers
