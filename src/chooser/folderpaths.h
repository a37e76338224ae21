// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

namespace chooser {

// A file of the chooser's folder as a full path.
QString fileInFolder(const QString &folder, const QString &name);

// The project directory of a folder: no final separator, so the root of the
// file system is held as the empty text (as a drive root is held as "D:").
QString projectDirectoryOf(const QString &folder);

// A folder as the base path: followed by exactly one separator.
QString withTrailingSeparator(const QString &folder);

// The path with its extension (from the last "." of its last name) replaced
// by `extension` (".htm"), or `extension` appended when it has none.
QString withExtension(const QString &path, const QString &extension);

// The folder path shortened for the folder label: folder names after the
// root are put in place by "..." from the first one on, until `fits` agrees;
// the last name always stays.
QString shortenFolderPath(const QString &path, const std::function<bool(const QString &)> &fits);

} // namespace chooser

namespace chooser {

// Renames a file, never replacing one of the new name (a plain rename on
// POSIX would overwrite it silently).
bool renameWithoutReplacing(const QString &from, const QString &to);

} // namespace chooser
