// SPDX-License-Identifier: GPL-3.0-or-later
// A file's bytes: read and written back unedited they are the same bytes,
// and saved from a text pane they differ only in line breaks, which become
// CR LF. The pane's writer, a part at a time, gives the bytes of the whole.
#include "fuzzinput.h"

#include "platform/textencoding.h"
#include "platform/textfile.h"

namespace {

// The bytes with every line break (CR LF, lone CR, lone LF) as CR LF: both
// are one byte in UTF-8 and Windows-1252 alike, and stand for themselves.
QByteArray withCrLf(const QByteArray &bytes)
{
    QByteArray out;
    out.reserve(bytes.size() * 2);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char byte = bytes[i];
        if (byte == '\r' || byte == '\n') {
            out += "\r\n";
            if (byte == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else {
            out += byte;
        }
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    // The first byte chooses where the pane's text is cut in two.
    const uint8_t cut = data[0];
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const platform::DecodedText decoded = platform::decodeText(bytes);

    const std::optional<QByteArray> again = platform::encodeText(decoded.text, decoded.encoding);
    fuzz::check(again && *again == bytes, "encode(decode(bytes)) is the bytes",
                platform::encodingName(decoded.encoding));

    QString paneText = decoded.text;
    platform::normaliseLineBreaksInPlace(paneText);
    const std::optional<QByteArray> saved = platform::encodeCrLfText(paneText, decoded.encoding);
    fuzz::check(saved && *saved == withCrLf(bytes),
                "a page saved unedited differs only in its line breaks",
                platform::encodingName(decoded.encoding));

    // The writer of the pane's document takes U+2029 as a line break too;
    // a text read from a file holds it only as a character.
    if (!paneText.contains(QChar::ParagraphSeparator)) {
        qsizetype at = paneText.isEmpty() ? 0 : cut % (paneText.size() + 1);
        if (at > 0 && at < paneText.size() && paneText[at - 1].isHighSurrogate() &&
            paneText[at].isLowSurrogate())
            --at;
        QByteArray parts;
        if (decoded.encoding == platform::TextEncoding::Utf8WithBom)
            parts = QByteArray("\xEF\xBB\xBF");
        const bool held = platform::appendEncodedWithCrLf(parts, QStringView(paneText).first(at),
                                                          decoded.encoding) &&
                          platform::appendEncodedWithCrLf(parts, QStringView(paneText).sliced(at),
                                                          decoded.encoding);
        fuzz::check(held && parts == *saved, "the text in two parts gives the bytes of the whole",
                    QString::number(at));
    }
    return 0;
}
