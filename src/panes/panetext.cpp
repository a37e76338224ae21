// SPDX-License-Identifier: GPL-3.0-or-later
#include "panes/panetext.h"

#include "panes/longlines.h"
#include "platform/errors.h"

#include <algorithm>

namespace panes {

namespace {
bool isParagraphMark(QChar ch)
{
    return ch == QChar::ParagraphSeparator || ch.unicode() == 0xFDD0 || ch.unicode() == 0xFDD1;
}
} // namespace

bool paneCanHold(const QString &text)
{
    return std::none_of(text.cbegin(), text.cend(), isParagraphMark);
}

QString fromDocumentText(QString documentText)
{
    // In the text's own room when it is the caller's to give: a large page
    // is not held twice.
    documentText.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return documentText;
}

platform::PaneText readPaneFile(const QString &path)
{
    platform::PaneText file = platform::readPaneTextFile(path);
    if (!paneCanHold(file.text))
        throw platform::PlatformError(
            QStringLiteral(
                "Cannot open file %1: it holds characters that the text pane cannot keep")
                .arg(path));
    // Refused before any pane is touched, and told with the file's name.
    if (file.text.size() > kLongestShownLine) {
        const qsizetype longest = longestLine(file.text);
        if (longest > kLongestShownLine)
            throw fileLineTooLong(path, longest);
    }
    return file;
}

} // namespace panes
