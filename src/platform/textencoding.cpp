#include "platform/textencoding.h"

#include <QStringDecoder>
#include <QStringEncoder>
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
