// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// Starts a program and goes on at once, each argument passed as it is, with
// no shell in between.
class ProgramStarter
{
public:
    virtual ~ProgramStarter() = default;
    // Whether the program started.
    virtual bool start(const QString &program, const QStringList &arguments) = 0;
};

// The real one: a detached process.
ProgramStarter &detachedProgramStarter();

} // namespace platform
