// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/errors.h"

#include <QString>
#include <new>
#include <utility>

namespace platform {
class Prompter;
}

namespace ui {

// The error box: the one way an error that a command does not handle itself
// reaches the user, through the prompter of the window it happened in.
void showErrorBox(platform::Prompter &prompter, const QString &message);

// Runs a command; a platform error ends it where it happened and is shown in
// the error box. What the command changed before stays changed. So does
// running out of memory: the command ends, the program and its project stay.
template <typename Command> void guarded(platform::Prompter &prompter, Command &&command)
{
    try {
        std::forward<Command>(command)();
    } catch (const platform::PlatformError &error) {
        showErrorBox(prompter, error.message());
    } catch (const std::bad_alloc &) {
        showErrorBox(prompter, QStringLiteral("Out of memory"));
    }
}

// Runs a command and then shows `message` (unless it is empty) in the error
// box however the command ends: a platform error it throws goes on after the
// message, so that what was left undone is told as well.
template <typename Command>
void runThenTell(platform::Prompter &prompter, const QString &message, Command &&command)
{
    try {
        std::forward<Command>(command)();
    } catch (const platform::PlatformError &) {
        if (!message.isEmpty())
            showErrorBox(prompter, message);
        throw;
    }
    if (!message.isEmpty())
        showErrorBox(prompter, message);
}

} // namespace ui
