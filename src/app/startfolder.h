// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A folder given to the program from outside: as its argument or dropped on
// the main window.

// Takes the folder's pages into the project as the directory chooser's OK
// takes them: the chooser opens the folder and OK runs the directory load
// with the chooser's mask. A path that names no readable folder is told in
// the error box, and nothing changes.
void takeFolderIntoProject(const QString &path);

// The program's folder argument: a folder that holds the project files l1
// and l2 is opened in the chooser (so it becomes the current directory and
// the project's folder) and its project is loaded as "Load Project" loads
// it; any other folder is taken in as above.
void openFolderArgument(const QString &path);

// Runs openFolderArgument once the main window is up and the event loop
// runs, so that its messages come over the window.
void openFolderArgumentWhenShown(const QString &path);

// A dropped folder: after the question whether an unsaved project may take
// it (its typed descriptions become paths again), taken in as above.
void takeDroppedFolder(const QString &path);
