// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/textencoding.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <array>

namespace platform {
namespace {

// Bytes 0x80..0x9F of Windows-1252; the unassigned ones map to the C1 control
// of the same value.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

const QByteArray kUtf8Bom("\xEF\xBB\xBF", 3);

// The Windows-1252 byte of a character beyond ASCII, or -1 where it has none.
int windows1252Byte(char16_t u)
{
    if (u >= 0xA0 && u <= 0xFF)
        return u;
    const auto *high = std::find(kWindows1252High.begin(), kWindows1252High.end(), u);
    return high == kWindows1252High.end() ? -1 : int(0x80 + (high - kWindows1252High.begin()));
}

// Whether the bytes are UTF-8 as the strict decoder takes it (a sequence cut
// short at the end is an error, not something to wait for). Checking is much
// cheaper than decoding, and Qt's check and its decoder agree on every
// sequence.
bool isStrictUtf8(QByteArrayView bytes)
{
    return bytes.isValidUtf8();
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
        const int byte = u < 0x80 ? int(u) : windows1252Byte(u);
        if (byte < 0)
            return std::nullopt;
        *out++ = static_cast<char>(byte);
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

} // namespace

TextEncoding encodingOf(QByteArrayView bytes)
{
    if (bytes.startsWith(kUtf8Bom))
        return isStrictUtf8(bytes.sliced(3)) ? TextEncoding::Utf8WithBom
                                             : TextEncoding::Windows1252;
    return isStrictUtf8(bytes) ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}

QString decodedAs(QByteArrayView bytes, TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8WithBom:
        bytes = bytes.sliced(3);
        break;
    case TextEncoding::Utf8:
        break;
    case TextEncoding::Windows1252:
        return fromWindows1252(bytes);
    }
    // Keep a BOM-like character inside the text as a character.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom |
                                                       QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

DecodedText decodeText(const QByteArray &bytes)
{
    const TextEncoding encoding = encodingOf(bytes);
    return {decodedAs(bytes, encoding), encoding};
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

bool appendEncodedWithCrLf(QByteArray &out, QStringView text, TextEncoding encoding)
{
    // Written straight into room made for the most a character can take
    // (three bytes a unit), and cut to what was written.
    const qsizetype start = out.size();
    out.resize(start + text.size() * 3);
    auto *to = reinterpret_cast<unsigned char *>(out.data()) + start;
    const auto finish = [&](bool held) {
        out.truncate(to - reinterpret_cast<unsigned char *>(out.data()));
        return held;
    };
    const char16_t *in = text.utf16();
    const char16_t *const end = in + text.size();
    const bool utf8 = encoding != TextEncoding::Windows1252;
    while (in != end) {
        const char16_t u = *in++;
        if (u == u'\n' || u == QChar::ParagraphSeparator) {
            *to++ = '\r';
            *to++ = '\n';
        } else if (u < 0x80) {
            *to++ = static_cast<unsigned char>(u);
        } else if (!utf8) {
            const int byte = windows1252Byte(u);
            if (byte < 0)
                return finish(false);
            *to++ = static_cast<unsigned char>(byte);
        } else if (u < 0x800) {
            *to++ = static_cast<unsigned char>(0xC0 | (u >> 6));
            *to++ = static_cast<unsigned char>(0x80 | (u & 0x3F));
        } else if (!QChar::isSurrogate(u)) {
            *to++ = static_cast<unsigned char>(0xE0 | (u >> 12));
            *to++ = static_cast<unsigned char>(0x80 | ((u >> 6) & 0x3F));
            *to++ = static_cast<unsigned char>(0x80 | (u & 0x3F));
        } else if (QChar::isHighSurrogate(u) && in != end && QChar::isLowSurrogate(*in)) {
            const char32_t c = QChar::surrogateToUcs4(u, *in++);
            *to++ = static_cast<unsigned char>(0xF0 | (c >> 18));
            *to++ = static_cast<unsigned char>(0x80 | ((c >> 12) & 0x3F));
            *to++ = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
            *to++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
        } else {
            return finish(false); // a lone surrogate
        }
    }
    return finish(true);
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
