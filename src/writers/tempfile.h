// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "writers/linkpaths.h"

#include <QString>
#include <QStringList>

// The temporary file "1.tmp" in the project directory, through which every
// writer passes its body lines on their way into the output pane. It is never
// deleted; the next writer run overwrites it.
namespace writers {

// "1.tmp" in the project directory. The project directory is held without a
// final separator ("D:" for a drive root, "" for the root of a Posix file
// system); one that has one gets no second.
QString tempFileName(const QString &projectDirectory, PathStyle style);

// Writes each line followed by CR LF, nothing else (no lines: an empty file).
// Throws "Cannot create file <name>" and leaves an existing file as it was.
void writeTempFile(const QString &name, const QStringList &lines);

// The file's text, up to a NUL, line breaks as the file has them
// (splitListText of it gives its lines: every CR LF, lone LF and lone CR
// ends one, and a final line break makes no empty line). Throws "Cannot open
// file <name>".
QString readTempFileText(const QString &name);

// The text that writing the lines to the file and reading it back would give
// (a NUL ends it there), without the file.
QString textAsReadBack(const QStringList &lines);

} // namespace writers
