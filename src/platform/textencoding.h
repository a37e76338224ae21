#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

namespace platform {

// How a file's bytes were read, so that saving writes them back the same way.
enum class TextEncoding { Utf8, Utf8WithBom, Windows1252 };

struct DecodedText
{
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;
};

// Valid UTF-8 (a BOM remembered) is read as UTF-8; anything else as
// Windows-1252, its five unassigned bytes taken as the C1 controls of the same
// number, so that every byte sequence maps to text and back.
DecodedText decodeText(const QByteArray &bytes);

// How decodeText reads the bytes, and the bytes read that way (for UTF-8 with
// a BOM, the BOM skipped).
TextEncoding encodingOf(QByteArrayView bytes);
QString decodedAs(QByteArrayView bytes, TextEncoding encoding);

// The bytes of the text in the encoding, or nothing when the encoding cannot
// hold one of its characters.
std::optional<QByteArray> encodeText(const QString &text, TextEncoding encoding);

QString encodingName(TextEncoding encoding);

} // namespace platform
