// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/errors.h"
#include "platform/filewriting.h"
#include "platform/textencoding.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>
#include <optional>

namespace platform {

// Line breaks of every kind (CR LF, lone LF, lone CR) become '\n', the form a
// text pane holds them in; in the text's own room.
void normaliseLineBreaksInPlace(QString &text);

// A pane's text as it goes to disk, each '\n' written as CR LF: its bytes in
// the encoding, as encodeText gives them for that text, without making it.
std::optional<QByteArray> encodeCrLfText(const QString &paneText, TextEncoding encoding);

// A file in the pane text form: its text with '\n' line breaks, and how it was
// read.
struct PaneText
{
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;
};

// The largest file the program reads: one page, as text, takes two to four
// times its size in memory, and the preview pane and the editor more again.
inline constexpr qint64 largestFileToRead = qint64(1) << 30;

// Throws "Cannot open file <path>" when the path is not a readable regular
// file, and with the reason when the file is larger than largestFileToRead or
// there is not enough memory to hold it. Errors name the file as
// `nameInErrors` (a page entry as the list holds it, say).
QByteArray readFileBytes(const QString &path);
QByteArray readFileBytes(const QString &path, const QString &nameInErrors);
// The same, telling `sizeKnown` the file's size before a byte is read (to
// wait until there is room for it, say).
QByteArray readFileBytes(const QString &path, const QString &nameInErrors,
                         const std::function<void(qint64 size)> &sizeKnown);
// One of the program's own files (the temporary file, the project files),
// read only as a file of its own: a symbolic link of that name is refused
// with the reason, since whoever planted it chose what would be read.
QByteArray readOwnFileBytes(const QString &path, const QString &nameInErrors);

// A small file of settings (a desktop's association list, a desktop entry):
// nothing when it is not a regular file (a FIFO, a device, a link to one), is
// larger than `largest`, or cannot be read. It is never waited on.
std::optional<QByteArray> readSettingsFile(const QString &path, qint64 largest);

// A file in the pane text form; a UTF-16 or UTF-32 text (told by its byte
// order mark) is refused, since that form would break its bytes.
PaneText readPaneTextFile(const QString &path);

// The error of a save whose text `encoding` cannot hold, naming `path`.
PlatformError cannotStoreText(const QString &path, TextEncoding encoding);

// The bytes a pane's text is saved as; the error names `path`.
QByteArray paneTextFileBytes(const QString &path, const QString &paneText, TextEncoding encoding);
void writePaneTextFile(const QString &path, const QString &paneText, TextEncoding encoding);

// The list text form: every entry followed by CR LF, the last one included.
QString joinListText(const QStringList &entries);
// Splits at CR LF, lone LF and lone CR; a final break adds no empty entry and
// a NUL ends the text.
QStringList splitListText(const QString &text);

// A text as one entry of a list: each line break (CR LF, LF, CR, U+2028 or
// U+2029) and each NUL becomes one space, so that it stays one entry when the
// list is written and read back.
QString flattenedToOneLine(QStringView text);
// Whether the text stays as it is through that: it holds none of them.
bool isOneLine(QStringView text);

// A list file's bytes (UTF-8, a byte order mark only where the first entry
// starts with U+FEFF, which would otherwise be read as one), and the text read
// back from such bytes: up to a NUL, line breaks as the file has them
// (splitListText of it gives the entries).
QByteArray listFileBytes(const QStringList &entries);
QString listTextOfFile(QByteArray bytes);

// A list file, which is always one of the program's own files: read and
// written as a file of its own (see readOwnFileBytes and writeOwnFile).
// Errors name the file as `nameInErrors` ("l1", "1.tmp" with its folder,
// ...).
QStringList readListFile(const QString &path, const QString &nameInErrors);
QString readListText(const QString &path, const QString &nameInErrors);
void writeListFile(const QString &path, const QStringList &entries, const QString &nameInErrors);

} // namespace platform
