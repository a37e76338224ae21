// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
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

// Appends the text's bytes in the encoding to `out`, each '\n' and each U+2029
// (where a text pane's document ends a paragraph) as CR LF, the bytes
// encodeText gives for each other character, and no BOM. False when the
// encoding cannot hold one of its characters; `out` then holds part of it. A
// text taken a part at a time gives the bytes of the whole as long as no part
// ends between the two halves of a surrogate pair.
bool appendEncodedWithCrLf(QByteArray &out, QStringView text, TextEncoding encoding);

QString encodingName(TextEncoding encoding);

} // namespace platform
