// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "help/commandline.h"

#include <QString>
#include <functional>
#include <optional>

namespace help {

class ClassesRoot;

// The program start for a file or address: the program registered for the
// extension, with its own options, and the file or address as one argument
// of its own. Nothing when no program is registered (the program path of
// the lookup is empty) or the registered command cannot be read.
std::optional<Launch> defaultProgramLaunch(const ClassesRoot &root, const QString &extension,
                                           const QString &argument);

// Starts it and goes on at once; a failure to start is not reported.
void openWithDefaultProgram(const ClassesRoot &root, const QString &extension,
                            const QString &argument);

// What the windows' lookup and launch use: the desktop's classes root and a
// detached process start, unless a test hands its own (nullptr / empty: the
// real ones again). The starter returns whether the program started.
using ProgramStarter = std::function<bool(const Launch &)>;
const ClassesRoot &classesRoot();
void useClassesRoot(const ClassesRoot *root);
void useProgramStarter(ProgramStarter starter);
bool startProgram(const Launch &launch);

} // namespace help
