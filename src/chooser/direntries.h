// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the folder listings read a folder's entries by the system's own calls:
// shared by the listing of one folder and the walk of a tree, not part of
// the chooser's interface.

#include <QString>

#include <dirent.h>

namespace chooser {

// A name as the file system holds it, as text, and whether it reads as text
// and back: a name that is not valid UTF-8 comes back changed, so no text
// names its file.
struct DecodedName
{
    QString name;
    bool isText = true;
};

DecodedName decodedName(const char *rawName);

// Whether the entry names a link, or a file of a type the folder does not
// tell: then only its status says what it is.
inline bool typeUntold(const dirent *entry)
{
    return entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN;
}

// Whether the entry is a regular file, or a folder; a link counts as what it
// leads to.
bool isRegularFile(int folderHandle, const dirent *entry);
bool isFolder(int folderHandle, const dirent *entry);

} // namespace chooser
