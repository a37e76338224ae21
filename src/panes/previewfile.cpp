// SPDX-License-Identifier: GPL-3.0-or-later
#include "panes/previewfile.h"

#include "platform/currentdirectory.h"

#include <QDir>

namespace panes {

bool entryNamesPaneFile(const QString &entry, const QString &paneFile)
{
    if (entry.isEmpty() || paneFile.isEmpty())
        return false;
    // Cleaning both paths lets different spellings match: "/a/x/../b.htm" becomes "/a/b.htm".
    return QDir::cleanPath(platform::absoluteAgainstCurrent(entry)) == QDir::cleanPath(paneFile);
}

QString fileLabelText(const QString &selectedEntry, const QString &paneFile)
{
    if (paneFile.isEmpty() || entryNamesPaneFile(selectedEntry, paneFile))
        return selectedEntry;
    return QDir::toNativeSeparators(paneFile);
}

QString noPaneFileMessage()
{
    return QStringLiteral("Nothing was saved: the text below was not loaded from a page file. "
                          "Select the page in the list first");
}

} // namespace panes
