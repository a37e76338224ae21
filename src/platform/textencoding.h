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

// How decodeText reads the bytes, without making their text.
TextEncoding encodingOf(QByteArrayView bytes);

// The text of bytes that decodeText reads in `encoding` (its BOM, if any,
// already cut off), or of a part of them that starts and ends between two
// characters; the same as the matching part of decodeText's text.
QString decodeAs(QByteArrayView bytes, TextEncoding encoding);

// The bytes of the text in the encoding, or nothing when the encoding cannot
// hold one of its characters.
std::optional<QByteArray> encodeText(const QString &text, TextEncoding encoding);

QString encodingName(TextEncoding encoding);

} // namespace platform
