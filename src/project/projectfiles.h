// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The project saved as two list files in the current directory: l1 holds the
// page list, l2 the description list, line i of one belonging to line i of
// the other.
namespace project {

inline const QString pageListFile = QStringLiteral("l1");
inline const QString descriptionListFile = QStringLiteral("l2");

// Whether the current directory holds a file (not a folder) of that name, or
// a symbolic link, which is never read as a project file but is replaced by
// a save.
bool projectFileExists(const QString &name);
// Whether both project files are there to be loaded.
bool savedProjectExists();

// The entries of a project file; throws "Cannot open file l1" (or l2), with
// the reason when it is a symbolic link.
QStringList readProjectFile(const QString &name);
// Throws that error when either project file is a symbolic link, so that a
// load can refuse the project before it changes anything.
void refuseLinkedProject();
// Replaces both project files, whole or not at all, one entry a line (a line
// break or NUL inside an entry written as a space); neither is replaced when
// one cannot be written. Throws "Cannot create file l1" (or l2).
void writeProject(const QStringList &pages, const QStringList &descriptions);

} // namespace project
