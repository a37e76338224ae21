// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "help/commandline.h"

#include <QString>
#include <optional>

namespace platform {
class ClassesRoot;
class ProgramStarter;
} // namespace platform

namespace help {

// The program start for a file or address: the program registered for the
// extension, with its own options, and the file or address as one argument
// of its own. Nothing when no program is registered (the program path of
// the lookup is empty) or the registered command cannot be read.
std::optional<Launch> defaultProgramLaunch(const platform::ClassesRoot &root,
                                           const QString &extension, const QString &argument);

// Starts it and goes on at once; a failure to start is not reported.
void openWithDefaultProgram(const platform::ClassesRoot &root, platform::ProgramStarter &starter,
                            const QString &extension, const QString &argument);

} // namespace help
