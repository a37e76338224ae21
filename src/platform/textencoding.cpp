#include "platform/textencoding.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <array>
#include <cstring>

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

// Whether the bytes are valid UTF-8 as strictUtf8 takes them, without making
// their text: every character in its shortest form, no surrogate, nothing
// past U+10FFFF, no sequence cut short. Eight ASCII bytes are passed at a
// time, which most of a page is.
bool isStrictUtf8(QByteArrayView bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const unsigned char *const end = p + bytes.size();
    const auto continues = [](unsigned char byte) { return (byte & 0xC0) == 0x80; };
    while (p < end) {
        while (end - p >= 8) {
            quint64 eight;
            std::memcpy(&eight, p, 8);
            if (eight & 0x8080808080808080ULL)
                break;
            p += 8;
        }
        if (p == end)
            break;
        const unsigned char lead = *p;
        if (lead < 0x80) {
            ++p;
        } else if (lead < 0xC2) { // a continuation, or a two-byte form of ASCII
            return false;
        } else if (lead < 0xE0) {
            if (end - p < 2 || !continues(p[1]))
                return false;
            p += 2;
        } else if (lead < 0xF0) {
            if (end - p < 3 || !continues(p[1]) || !continues(p[2]) ||
                (lead == 0xE0 && p[1] < 0xA0) || // shorter form exists
                (lead == 0xED && p[1] >= 0xA0))  // a surrogate
                return false;
            p += 3;
        } else if (lead < 0xF5) {
            if (end - p < 4 || !continues(p[1]) || !continues(p[2]) || !continues(p[3]) ||
                (lead == 0xF0 && p[1] < 0x90) || // shorter form exists
                (lead == 0xF4 && p[1] >= 0x90))  // past U+10FFFF
                return false;
            p += 4;
        } else {
            return false;
        }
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
    // Told first, so that a page that is no UTF-8 is not decoded twice.
    const TextEncoding encoding = encodingOf(bytes);
    const QByteArrayView text =
        encoding == TextEncoding::Utf8WithBom ? QByteArrayView(bytes).sliced(3) : bytes;
    return {decodeAs(text, encoding), encoding};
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
