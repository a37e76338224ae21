#include "panes/panetext.h"

#include "platform/errors.h"

#include <QByteArrayView>
#include <algorithm>

namespace panes {

namespace {
bool isParagraphMark(QChar ch)
{
    return ch == QChar::ParagraphSeparator || ch.unicode() == 0xFDD0 || ch.unicode() == 0xFDD1;
}

// A text of 16- or 32-bit units, told by its byte order mark. Taken byte by
// byte, its line breaks would become CR LF bytes in the middle of its
// characters, and saving it would leave a file that no longer reads.
bool isWideText(QByteArrayView bytes)
{
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") ||
           bytes.startsWith(QByteArrayView("\x00\x00\xFE\xFF", 4));
}
} // namespace

bool paneCanHold(const QString &text)
{
    return std::none_of(text.cbegin(), text.cend(), isParagraphMark);
}

QString fromDocumentText(const QString &documentText)
{
    QString text = documentText;
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

platform::PaneText readPaneFile(const QString &path)
{
    const QByteArray bytes = platform::readFileBytes(path);
    if (isWideText(bytes))
        throw platform::PlatformError(
            QStringLiteral("Cannot open file %1: it is a UTF-16 or UTF-32 text, which the text "
                           "pane cannot keep")
                .arg(path));
    const platform::DecodedText decoded = platform::decodeText(bytes);
    platform::PaneText file{platform::normaliseLineBreaks(decoded.text), decoded.encoding};
    if (!paneCanHold(file.text))
        throw platform::PlatformError(
            QStringLiteral(
                "Cannot open file %1: it holds characters that the text pane cannot keep")
                .arg(path));
    return file;
}

} // namespace panes
