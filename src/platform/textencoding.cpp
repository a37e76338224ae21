#include "platform/textencoding.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <array>
#include <memory>

namespace platform {
namespace {

// Bytes 0x80..0x9F of Windows-1252; the unassigned ones map to the C1 control
// of the same value.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

const QByteArray kUtf8Bom("\xEF\xBB\xBF", 3);

std::optional<QString> strictUtf8(QByteArrayView bytes)
{
    // Keep a BOM-like character inside the text as a character; a sequence cut
    // short at the end is an error, not something to wait for.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom |
                                                       QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

QString fromWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        *out++ = (byte >= 0x80 && byte < 0xA0) ? QChar(kWindows1252High[byte - 0x80]) : QChar(byte);
    }
    return text;
}

std::optional<QByteArray> toWindows1252(const QString &text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char *out = bytes.data();
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            *out++ = static_cast<char>(u);
            continue;
        }
        int found = -1;
        for (int i = 0; i < 32; ++i) {
            if (kWindows1252High[static_cast<size_t>(i)] == u) {
                found = i;
                break;
            }
        }
        if (found < 0)
            return std::nullopt;
        *out++ = static_cast<char>(0x80 + found);
    }
    return bytes;
}

std::optional<QByteArray> toUtf8(const QString &text)
{
    QStringEncoder encoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError()) // a lone surrogate
        return std::nullopt;
    return bytes;
}

// Whether the bytes are valid UTF-8 as strictUtf8 takes them, checked a
// piece at a time so that no text of the whole is made. A piece ends before
// a byte that starts a character: valid UTF-8 splits there into valid
// pieces, and pieces that are all valid join into valid UTF-8.
bool isStrictUtf8(QByteArrayView bytes)
{
    qsizetype start = 0;
    while (start < bytes.size() && static_cast<unsigned char>(bytes[start]) < 0x80)
        ++start;
    if (start == bytes.size())
        return true;
    constexpr qsizetype piece = 16 * 1024;
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom |
                                                       QStringConverter::Flag::Stateless);
    // Room for one piece's text, left unset: it is only written.
    const qsizetype room = decoder.requiredSpace(std::min(piece, bytes.size() - start));
    const std::unique_ptr<char16_t[]> scratch(new char16_t[size_t(room)]);
    while (start < bytes.size()) {
        qsizetype end = std::min(bytes.size(), start + piece);
        // Back to the start of a character: at most three bytes continue one.
        for (int back = 0; back < 3 && end < bytes.size() && end > start + 1 &&
                           (static_cast<unsigned char>(bytes[end]) & 0xC0) == 0x80;
             ++back)
            --end;
        decoder.resetState();
        decoder.appendToBuffer(reinterpret_cast<QChar *>(scratch.get()),
                               bytes.sliced(start, end - start));
        if (decoder.hasError())
            return false;
        start = end;
    }
    return true;
}

} // namespace

TextEncoding encodingOf(QByteArrayView bytes)
{
    if (bytes.startsWith(QByteArrayView(kUtf8Bom)))
        return isStrictUtf8(bytes.sliced(3)) ? TextEncoding::Utf8WithBom
                                             : TextEncoding::Windows1252;
    return isStrictUtf8(bytes) ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}

QString decodeAs(QByteArrayView bytes, TextEncoding encoding)
{
    if (encoding == TextEncoding::Windows1252)
        return fromWindows1252(bytes);
    return strictUtf8(bytes).value_or(QString());
}

DecodedText decodeText(const QByteArray &bytes)
{
    if (bytes.startsWith(kUtf8Bom)) {
        if (auto text = strictUtf8(QByteArrayView(bytes).sliced(3)))
            return {*text, TextEncoding::Utf8WithBom};
    } else if (auto text = strictUtf8(bytes)) {
        return {*text, TextEncoding::Utf8};
    }
    return {fromWindows1252(bytes), TextEncoding::Windows1252};
}

std::optional<QByteArray> encodeText(const QString &text, TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Windows1252:
        return toWindows1252(text);
    case TextEncoding::Utf8WithBom:
        if (auto bytes = toUtf8(text))
            return kUtf8Bom + *bytes;
        return std::nullopt;
    case TextEncoding::Utf8:
        break;
    }
    return toUtf8(text);
}

QString encodingName(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Windows1252:
        return QStringLiteral("Windows-1252");
    case TextEncoding::Utf8WithBom:
        return QStringLiteral("UTF-8 with BOM");
    case TextEncoding::Utf8:
        break;
    }
    return QStringLiteral("UTF-8");
}

} // namespace platform
