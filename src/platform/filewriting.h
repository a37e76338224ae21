// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The one writer of files: every save of the program comes here.
namespace platform {

// What a save does with a symbolic link at the name it writes.
enum class AtALink {
    // A page the user named: the link is followed and stays a link, and the
    // file it leads to is written.
    WriteWhereItLeads,
    // One of the program's own files (the temporary file, the project files,
    // the feedback mail): the link is replaced by a file of its own and what
    // it leads to is never touched.
    ReplaceTheLink,
};

// Writes the whole file or nothing. Throws "Cannot create file <path>" when it
// cannot be written (a full disk too: the new bytes are flushed and synced
// before the old file is replaced); the file on disk is then untouched.
//
// What is there decides how: a new file, or a regular file of one name, is
// replaced by a file written beside it, with the old one's owner and group
// (where the user may set them) and permission bits. A regular file of more
// than one name (hard links), a device or a FIFO is written in place, so that
// it stays what it was and every name of it sees the new bytes; nothing is
// changed before the bytes are ready and the room for them is reserved.
void writeFileBytes(const QString &path, const QByteArray &bytes);

// One of the program's own files: a link of that name is replaced, never
// followed, and a device or FIFO of that name is refused. A file of that name
// that another user owns is replaced by one of the user's own. Errors name the
// file as `nameInErrors`.
void writeOwnFile(const QString &path, const QByteArray &bytes, const QString &nameInErrors);

// Files that belong together, written all or none: when one cannot be
// written, none of the old files is replaced and nothing is left beside them.
// Errors name the file as `nameInErrors`.
struct FileToWrite
{
    QString path;
    QByteArray bytes;
    QString nameInErrors;
    AtALink atALink = AtALink::WriteWhereItLeads;
};
void writeFilesTogether(const QList<FileToWrite> &files);

} // namespace platform
